// How many passes the work of a form costs: loading lays a container out once however many
// children it has (also when each child rewrites its classes as it finishes loading, as an
// advanced button adds its style classes), children added or removed inside BeginUpdate/EndUpdate cost one pass, and
// AutoHeight containers nested in each other cost one pass each, on loading and on a width
// change of the outermost one.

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

// The containers of a nested form from the outermost to the innermost.
std::vector<TCorvaneLayout*> LevelsOf(const TComponent& Form, int Depth) {
  std::vector<TCorvaneLayout*> levels;
  for (int level = 1; level <= Depth; ++level)
    levels.push_back(dynamic_cast<TCorvaneLayout*>(Form.FindComponent("Level" + std::to_string(level))));
  return levels;
}

TEST(PassCount, EachNestedAutoHeightContainerRunsOnePassPerLoadAndPerWidthChange) {
  // Class applications made by the innermost container during the width change, per depth:
  // the same at every depth when no level's work reaches into the levels below it.
  std::vector<std::uint64_t> innermostApplications;
  for (const int depth : {1, 2, 5, 12, 40}) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    std::unique_ptr<TComponent> form = ReadForm(NestedAutoHeightForm(depth), "nested.fmx");
    const std::vector<TCorvaneLayout*> levels = LevelsOf(*form, depth);
    for (const TCorvaneLayout* level : levels) {
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->GridLayoutCount(), 1U) << level->Name() << " after loading";
    }
    const std::uint64_t applicationsBefore = levels.back()->ClassApplicationCount();
    levels.front()->SetWidth(700);
    innermostApplications.push_back(levels.back()->ClassApplicationCount() - applicationsBefore);
    for (const TCorvaneLayout* level : levels) {
      EXPECT_EQ(level->GridLayoutCount(), 2U) << level->Name() << " after the width change";
      EXPECT_FLOAT_EQ(level->Width(), 700) << level->Name() << " placed for the new width";
    }
    // Each container is as tall as what it holds: its button above the next level.
    for (std::size_t k = 0; k + 1 < levels.size(); ++k)
      EXPECT_GT(levels[k]->Height(), levels[k + 1]->Height()) << levels[k]->Name();
  }
  for (const std::uint64_t applications : innermostApplications) EXPECT_EQ(applications, innermostApplications.front());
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
