// A program that includes only <corvane/corvane.h> reaches the layout container, the family
// controls, forms, rendering and the grid engine.

#include <corvane/corvane.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Loads a small form from text and plans a one-child grid using library names from the umbrella
// header alone, so a name missing from it stops the build. The first test follows a button from
// the reader to its placement; the second calls the column planner without any controls.
TEST(PublicHeader, ReachesLayoutFamilyControlsFormsAndRendering) {
  std::unique_ptr<corvane::TComponent> form = corvane::ReadForm(
      "object Form1: TForm\n  object Grid: TCorvaneLayout\n    Size.Width = 600\n"
      "    object Ok: TCorvaneButton\n      CorvaneCSS.CSSClasses = 'col-6'\n    end\n  end\nend\n",
      "public.fmx");
  auto* grid = dynamic_cast<corvane::TCorvaneLayout*>(form->FindComponent("Grid"));
  auto* button = dynamic_cast<corvane::TCorvaneButton*>(form->FindComponent("Ok"));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(grid->PlacementOf(*button).has_value());
  EXPECT_EQ(grid->PlacementOf(*button)->Columns, 6);
  EXPECT_NE(dynamic_cast<corvane::TForm*>(form.get()), nullptr);
  // Taking the address checks the exact signature and needs the function at link time, without
  // rendering anything.
  void (*render)(corvane::TForm&, const std::string&, int, int, float) = &corvane::RenderFormToPng;
  EXPECT_NE(render, nullptr);
}

TEST(PublicHeader, ReachesTheGridEngine) {
  corvane::TGridChildInput child;
  child.Placeable = true;
  child.Row.Span = 4;
  // A span of 4 out of 12 columns in a width of 600 gives 600 * 4 / 12 = 200.
  const corvane::TGridColumnPlan plan =
      corvane::PlanGridColumns({600, 0, 0, 12, 30, 4, 8}, std::vector<corvane::TGridChildInput>{child});
  ASSERT_EQ(plan.Children.size(), 1U);
  EXPECT_FLOAT_EQ(plan.Children[0].Width, 200);
}

} // namespace
