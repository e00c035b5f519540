// How many passes the work of a form costs: loading lays a container out once however many
// children it has (also when each child rewrites its classes as it finishes loading, as an
// advanced button adds its style classes), children added or removed inside BeginUpdate/EndUpdate cost one pass, and
// AutoHeight containers nested in each other cost passes in proportion to their depth.

#include "ModelTestSupport.h"

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ControlData.h>
#include <corvane/platform/FormReader.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

std::string FlatForm(int Children, const std::string& ChildClass = "TCorvaneRectangle") {
  std::string text = "object Form1: TForm\n  ClientWidth = 1400\n  ClientHeight = 900\n"
                     "  object Grid: TCorvaneLayout\n    Size.Width = 1000\n    Size.Height = 600\n";
  for (int k = 1; k <= Children; ++k)
    text += "    object Child" + std::to_string(k) +
            ": " + ChildClass + "\n      CorvaneCSS.CSSClasses = 'col-12 col-md-6'\n    end\n";
  return text + "  end\nend\n";
}

std::string NestedAutoHeightForm(int Depth) {
  std::string text = "object Form1: TForm\n  ClientWidth = 1400\n  ClientHeight = 900\n";
  for (int level = 1; level <= Depth; ++level) {
    text += "object Level" + std::to_string(level) +
            ": TCorvaneLayout\nSize.Width = 1000\nSize.Height = 100\nAutoHeight = True\n"
            "CorvaneCSS.CSSClasses = 'col-12'\n";
    text += "object Button" + std::to_string(level) + ": TCorvaneButton\nCorvaneCSS.CSSClasses = 'col-12'\nend\n";
  }
  for (int level = 0; level <= Depth; ++level) text += "end\n";
  return text;
}

std::uint64_t PassesUnder(const TFmxObject& Parent) {
  std::uint64_t passes = 0;
  for (const TFmxObject* child : Parent.Children()) {
    if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child)) passes += layout->GridLayoutCount();
    passes += PassesUnder(*child);
  }
  return passes;
}

std::uint64_t PassesToLoad(const std::string& Text) {
  std::unique_ptr<TComponent> form = ReadForm(Text, "passes.fmx");
  return PassesUnder(*dynamic_cast<TFmxObject*>(form.get()));
}

TEST(PassCount, LoadingLaysAContainerOutOnceWhateverItsChildren) {
  for (const char* childClass : {"TCorvaneRectangle", "TCorvaneAdvancedButton"}) {
    SCOPED_TRACE(childClass);
    const std::uint64_t few = PassesToLoad(FlatForm(3, childClass));
    EXPECT_GE(few, 1U);
    EXPECT_EQ(PassesToLoad(FlatForm(60, childClass)), few);
  }
}

TEST(PassCount, NestedAutoHeightContainersCostPassesInProportionToTheirDepth) {
  const std::uint64_t shallow = PassesToLoad(NestedAutoHeightForm(8));
  const std::uint64_t deep = PassesToLoad(NestedAutoHeightForm(16));
  // Twice as deep: at most a little more than twice the passes (each level used to double).
  EXPECT_LE(deep, 2 * shallow + 8) << "depth 8: " << shallow << " passes, depth 16: " << deep;
}

class BulkChange : public LayoutFixture {};

TEST_F(BulkChange, AddingAndRemovingInsideOneUpdateBracketCostsOnePassEach) {
  AddItem("col-6");
  std::uint64_t before = Layout->GridLayoutCount();
  Layout->BeginUpdate();
  std::vector<TGridItem*> added;
  for (int k = 0; k < 50; ++k) added.push_back(AddItem("col-6"));
  EXPECT_EQ(Layout->GridLayoutCount(), before) << "no pass inside the bracket";
  Layout->EndUpdate();
  EXPECT_EQ(Layout->GridLayoutCount() - before, 1U);
  // Indices as one addition after another would have given them, and every child placed.
  ASSERT_EQ(Layout->ValidControls().size(), 51U);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(GetControlLayoutIndex(added[k]), k + 1);
  EXPECT_FLOAT_EQ(added[48]->Position().Y(), added[47]->Position().Y());
  EXPECT_GT(added[48]->Position().X(), added[47]->Position().X());
  EXPECT_GT(added[49]->Position().Y(), added[48]->Position().Y());

  before = Layout->GridLayoutCount();
  Layout->BeginUpdate();
  for (auto it = added.rbegin() + 1; it != added.rend(); ++it) delete *it;
  Layout->EndUpdate();
  EXPECT_EQ(Layout->GridLayoutCount() - before, 1U);
  ASSERT_EQ(Layout->ValidControls().size(), 2U);
  EXPECT_FLOAT_EQ(added.back()->Position().Y(), Layout->ValidControls().front()->Position().Y());
}

} // namespace
} // namespace corvane::testing
