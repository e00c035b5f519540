// The geometry a form settles to is a function of its classes and the window, not of the
// sizes a previous save stored: a nested AutoHeight container read with different stored
// heights (or none) places itself and its children the same way, so saving a form twice
// does not change it.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace corvane {
namespace {

// The showcase form whose save changed on the second save: three AutoHeight groups in one
// row of an AutoHeight page with padding, the middle one ("WhenGroup") with a label beside
// an edit. StoredSize is written into that group as a save would have left it.
std::string ShowcaseForm(const std::string& StoredSize) {
  std::ifstream in(std::filesystem::path(CORVANE_SOURCE_DIR) / "fuzz/regressions/FormRoundTripFuzz" /
                   "autoheight-group-height-depends-on-its-stored-height.fmx");
  std::stringstream text;
  text << in.rdbuf();
  std::string form = text.str();
  const std::string group = "object WhenGroup: TCorvaneLayout\n";
  const std::size_t at = form.find(group);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the showcase form has no WhenGroup";
    return form;
  }
  return form.insert(at + group.size(), StoredSize);
}

using TGeometry = std::map<std::string, std::string>;

void CollectGeometry(const TFmxObject& Parent, TGeometry& Geometry) {
  for (const TFmxObject* object : Parent.Children()) {
    if (const auto* control = dynamic_cast<const TControl*>(object)) {
      Geometry[std::string(control->Name())] =
          std::to_string(control->Position().X()) + "," + std::to_string(control->Position().Y()) + " " +
          std::to_string(control->Width()) + "x" + std::to_string(control->Height());
    }
    CollectGeometry(*object, Geometry);
  }
}

TGeometry SettledGeometry(const std::string& Text) {
  const std::unique_ptr<TComponent> form = ReadForm(Text, "stored-height.fmx");
  TGeometry geometry;
  CollectGeometry(*dynamic_cast<TFmxObject*>(form.get()), geometry);
  return geometry;
}

TEST(StoredHeight, NestedAutoHeightContainerSettlesTheSameWhateverHeightWasStored) {
  const TGeometry unstored = SettledGeometry(ShowcaseForm(""));
  ASSERT_FALSE(unstored.empty());
  // The form as a save writes it, every size stored: the group's children were left placed
  // for a width the group had before the page's padding applied, 4 wider each.
  const std::string saved = WriteForm(*ReadForm(ShowcaseForm(""), "showcase.fmx"));
  EXPECT_EQ(SettledGeometry(saved), unstored) << "after a save";
  for (const std::string stored : {"      Size.Width = 358.66666\n      Size.Height = 96\n",
                                   "      Size.Height = 82\n", "      Size.Height = 300\n"}) {
    EXPECT_EQ(SettledGeometry(ShowcaseForm(stored)), unstored) << "stored:\n" << stored;
  }
}

} // namespace
} // namespace corvane
