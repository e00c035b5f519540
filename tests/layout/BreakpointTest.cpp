// Breakpoints from the container's width, column spans from class strings, the responsive
// gutter, and the design-time synchronisation of the records' breakpoints.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// The widths are compared unrounded: 575.9 is still xs and 1399.99 still xl, while 576 and 1400
// already belong to the next name. One layout serves the whole table, so each name has to follow
// from the latest SetWidth.
TEST(Breakpoints, NamedFromTheWidthWithBoundsBelongingToTheLargerOne) {
  const std::pair<float, const char*> cases[] = {
      {0, "xs"},      {575.9F, "xs"}, {576, "sm"},      {767.9F, "sm"}, {768, "md"},
      {991, "md"},    {992, "lg"},    {1199, "lg"},     {1200, "xl"},   {1399.99F, "xl"},
      {1400, "xxl"},  {5000, "xxl"},
  };
  TCorvaneLayout layout(nullptr);
  for (const auto& [width, name] : cases) {
    layout.SetWidth(width);
    EXPECT_EQ(layout.GetCurrentBreakpoint(), name) << "width " << width;
  }
}

// 1000.5 and 1001.5 are exact in a float, so both are true ties: the first goes down to 1000 and
// the second up to 1002. Rounding halves upwards would print 1001 for the first.
TEST(Breakpoints, InfoTextRoundsHalvesToEven) {
  const std::pair<float, const char*> cases[] = {
      {800, "MD (800px) - Tablet/Small Desktop"},
      {1000.5F, "LG (1000px) - Desktop"},
      {1001.5F, "LG (1002px) - Desktop"},
      {300, "XS (300px) - Mobile/Tablet"},
      {600, "SM (600px) - Mobile/Tablet"},
  };
  TCorvaneLayout layout(nullptr);
  for (const auto& [width, text] : cases) {
    layout.SetWidth(width);
    EXPECT_EQ(layout.CurrentBreakpointInfo(), text);
  }
}

// A breakpoint reaches up to the last width before the next one begins: bpSM holds at 767 and
// fails at 768. bpXXL has no upper end, and bpNever and bpAlways are answered without looking at
// the width.
TEST(Breakpoints, AtOrBelowForNewRows) {
  struct TCase {
    TCorvaneBreakpoint Breakpoint;
    float Width;
    bool Expected;
  };
  const TCase cases[] = {
      {TCorvaneBreakpoint::bpNever, 100, false}, {TCorvaneBreakpoint::bpAlways, 3000, true},
      {TCorvaneBreakpoint::bpXS, 575, true},     {TCorvaneBreakpoint::bpXS, 576, false},
      {TCorvaneBreakpoint::bpSM, 767, true},     {TCorvaneBreakpoint::bpSM, 768, false},
      {TCorvaneBreakpoint::bpMD, 991, true},     {TCorvaneBreakpoint::bpMD, 992, false},
      {TCorvaneBreakpoint::bpLG, 1199, true},    {TCorvaneBreakpoint::bpLG, 1200, false},
      {TCorvaneBreakpoint::bpXL, 1399, true},    {TCorvaneBreakpoint::bpXL, 1400, false},
      {TCorvaneBreakpoint::bpXXL, 9999, true},
  };
  TCorvaneLayout layout(nullptr);
  for (const TCase& c : cases) {
    layout.SetWidth(c.Width);
    EXPECT_EQ(layout.IsAtOrBelowBreakpoint(c.Breakpoint), c.Expected)
        << "breakpoint " << static_cast<int>(c.Breakpoint) << " at " << c.Width;
  }
}

// The second name must stand at or above the first. The test sets no width because only the two
// names count. A name that is not in the table gives false on either side, even against xxl.
TEST(Breakpoints, AtLeastNeedsBothNamesInTheTable) {
  TCorvaneLayout layout(nullptr);
  EXPECT_TRUE(layout.IsBreakpointAtLeast("md", "lg"));
  EXPECT_TRUE(layout.IsBreakpointAtLeast("md", "md"));
  EXPECT_FALSE(layout.IsBreakpointAtLeast("lg", "md"));
  EXPECT_FALSE(layout.IsBreakpointAtLeast("foo", "xxl"));
  EXPECT_FALSE(layout.IsBreakpointAtLeast("xs", "MD")) << "names are lower case";
}

// Width chooses which breakpoint pieces apply and Columns is the largest span a piece may ask for.
// An Expected of -1 is the answer for col-auto, not an error.
struct TSpanCase {
  const char* Classes;
  float Width;
  int Columns;
  int Expected;
};

// The order in the string decides, not the size of the breakpoint: at 1250 both col-lg-3 and
// col-md-6 apply and the later one gives 6.
TEST(ColumnSpans, LastApplicablePieceWins) {
  // A piece that is malformed, out of range or too large for an integer is skipped and reading
  // goes on, so col-2 still counts after the twenty-digit number. With no usable piece the span is
  // 12 even in a grid of 24 columns, as the m-1 p-2 row shows.
  const TSpanCase cases[] = {
      {"", 800, 12, 12},
      {"   ", 800, 12, 12},
      {"col", 800, 12, 12},
      {"col-0", 800, 12, 12},
      {"col-13", 800, 12, 12},
      {"col-foo-3", 800, 12, 12},
      {"col-md-auto", 800, 12, 12},
      {"col-md-6-1", 800, 12, 12},
      {"col-6x", 800, 12, 12},
      {"COL-MD-6", 800, 12, 6},
      {"col-12 col-md-4", 800, 12, 4},
      {"col-12 col-md-4", 700, 12, 12},
      {"col-12 col-md-6", 1000, 12, 6},
      {"col-md-6 col-12", 1000, 12, 12},
      {"col-lg-3 col-md-6", 1250, 12, 6},
      {"col-xxl-4", 1450, 12, 4},
      {"col-xxl-4", 1300, 12, 12},
      {"col-auto", 800, 12, -1},
      {"col-auto col-6", 800, 12, 6},
      {"col-6 col-auto", 800, 12, -1},
      {"col-20", 800, 24, 20},
      {"m-1 p-2", 800, 24, 12},
      {"col-99999999999999999999 col-2", 800, 12, 2},
      {"col--3 col-md--4", 800, 12, 12},
  };
  for (const TSpanCase& c : cases) {
    TCorvaneLayout layout(nullptr);
    layout.SetWidth(c.Width);
    layout.SetGridColumns(c.Columns);
    EXPECT_EQ(layout.GetColumnSpan(c.Classes), c.Expected)
        << "\"" << c.Classes << "\" at " << c.Width << " with " << c.Columns << " columns";
  }
}

TEST(ColumnSpans, HugeClassStringsAreReadWithoutTrouble) {
  std::string classes;
  // The numbers run from 0 to 19999 and the md pieces apply at width 900, but only 1 to 12 fit the
  // grid, so col-md-12 is the last piece that counts. The doubled blanks add empty pieces to skip.
  for (int i = 0; i < 20000; ++i) classes += "col-md-" + std::to_string(i) + " x-" + std::to_string(i) + "  ";
  TCorvaneLayout layout(nullptr);
  layout.SetWidth(900);
  EXPECT_EQ(layout.GetColumnSpan(classes), 12);
}

TEST(ResponsiveGutter, ScalesByBreakpoint) {
  // Measured against the 30 of the wide layouts, xs and sm get 0.6 of it, which is 18, and md gets
  // 0.8, which is 24.
  const std::pair<float, float> cases[] = {{500, 18}, {600, 18}, {800, 24}, {1000, 30}, {1500, 30}};
  TCorvaneLayout layout(nullptr);
  for (const auto& [width, gutter] : cases) {
    layout.SetWidth(width);
    EXPECT_FLOAT_EQ(layout.GetResponsiveGutter(), gutter) << "width " << width;
  }
}

using DesignBreakpoints = LayoutFixture;

TEST_F(DesignBreakpoints, SiblingRecordsFollowTheWidth) {
  TGridItem* item = AddItem("col-6");
  // Design mode has to be on before the width changes, since at run time the records' breakpoints
  // are left alone.
  Owner->SetDesigning(true);
  Layout->SetWidth(767);
  EXPECT_EQ(item->CorvaneCSS().DesignModeBreakpoint(), "sm");

  // The value planted here is wrong for a width of 767, so any rewrite by the next width change
  // would show.
  item->CorvaneCSS().SetDesignModeBreakpointInternal("xs");
  Layout->SetWidth(767.5F); // less than a pixel from the last look: nothing is touched
  EXPECT_EQ(item->CorvaneCSS().DesignModeBreakpoint(), "xs");

  // This is one whole pixel from 767, where the last look was taken. Had the skipped change to
  // 767.5 moved that reference, the step would be only half a pixel and md would be missed.
  Layout->SetWidth(768);
  EXPECT_EQ(item->CorvaneCSS().DesignModeBreakpoint(), "md");
}

TEST(Breakpoints, DesignSynchronisationDoesNothingAtRunTime) {
  TComponent owner(nullptr);
  auto* layout = new TCorvaneLayout(&owner);
  // The item shares the layout's owner but has no parent, so the two are siblings by ownership
  // alone.
  auto* item = new TGridItem(&owner);
  layout->SetWidth(1000);
  layout->UpdateDesignModeBreakpoints();
  EXPECT_EQ(item->CorvaneCSS().DesignModeBreakpoint(), "");
}

} // namespace
} // namespace corvane::testing
