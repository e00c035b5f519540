// Where a shown toast stays: at its corner, edge or centre of the parent through later
// resizes of the form or of a parent control, and inside a parent narrower than the toast.

#include <corvane/controls/Toast.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Taken from the toast itself, so the expected places follow a change of the constant. It is the
// distance to the parent's edges and also the space between stacked toasts.
constexpr float Gap = TCorvaneToast::EdgeGap;

struct TSizeCase {
  float Width;
  float Height;
};

// Where each position puts a toast of Size in a parent of Room.
TPointF ExpectedPlace(TToastPosition Position, TSizeCase Room, TSizeF Size) {
  // Relies on the positions being numbered row by row from the top left: the value 5 gives column
  // 5 % 3 = 2 and row 5 / 3 = 1, the right end of the middle row.
  const int column = static_cast<int>(Position) % 3;
  const int row = static_cast<int>(Position) / 3;
  // One rule serves both axes: step 0 is the near edge, 1 the centre, anything else the far edge.
  // In a room 430 wide a toast of 350 is centred at (430 - 350) / 2 = 40.
  const auto along = [](int Step, float Room, float Length) {
    return Step == 0 ? Gap : Step == 1 ? (Room - Length) / 2 : Room - Length - Gap;
  };
  return {along(column, Room.Width, Size.Width), along(row, Room.Height, Size.Height)};
}

class ToastPlacement : public ::testing::TestWithParam<TToastPosition> {
protected:
  // Fixture members are built before the test body runs and destroyed after it, so the metrics and
  // the clock outlive the form and its toast.
  TFixedTextMetrics metrics;
  TScopedVirtualClock clock;
};

TEST_P(ToastPlacement, KeepsItsPlaceWhenTheFormIsResized) {
  TForm form(nullptr);
  form.SetSize(800, 600);
  TCorvaneToast* toast = TCorvaneToast::ShowToast(&form, "Saved", "kept in place", GetParam());
  ASSERT_NE(toast, nullptr);
  // The last size is the one the form started with, so a place that drifted with each resize would
  // show up there.
  for (const TSizeCase room : {TSizeCase{430, 600}, TSizeCase{400, 300}, TSizeCase{1280, 800}, TSizeCase{800, 600}}) {
    SCOPED_TRACE(::testing::Message() << room.Width << " x " << room.Height);
    form.SetSize(static_cast<int>(room.Width), static_cast<int>(room.Height));
    // The toast's size is read after the resize, so only the place is under test here, whatever
    // the resize did to the width or height.
    const TPointF expected = ExpectedPlace(GetParam(), room, {toast->Width(), toast->Height()});
    EXPECT_FLOAT_EQ(toast->Position().X(), expected.X);
    EXPECT_FLOAT_EQ(toast->Position().Y(), expected.Y);
  }
}

TEST_P(ToastPlacement, KeepsItsPlaceWhenTheParentControlIsResized) {
  TForm form(nullptr);
  form.SetSize(800, 600);
  auto* panel = new TLayout(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 700, 500);
  TCorvaneToast* toast = TCorvaneToast::ShowToast(panel, "Saved", "kept in place", GetParam());
  ASSERT_NE(toast, nullptr);
  // The form stays at 800 x 600 throughout. The second size is larger than the form, so a toast
  // placed by the form's size instead of its parent's would miss the expected point.
  for (const TSizeCase room : {TSizeCase{380, 420}, TSizeCase{900, 640}}) {
    SCOPED_TRACE(::testing::Message() << room.Width << " x " << room.Height);
    panel->SetBounds(0, 0, room.Width, room.Height);
    const TPointF expected = ExpectedPlace(GetParam(), room, {toast->Width(), toast->Height()});
    EXPECT_FLOAT_EQ(toast->Position().X(), expected.X);
    EXPECT_FLOAT_EQ(toast->Position().Y(), expected.Y);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, ToastPlacement,
                         ::testing::Values(TToastPosition::tpTopLeft, TToastPosition::tpTopCenter,
                                           TToastPosition::tpTopRight, TToastPosition::tpMiddleLeft,
                                           TToastPosition::tpMiddleCenter, TToastPosition::tpMiddleRight,
                                           TToastPosition::tpBottomLeft, TToastPosition::tpBottomCenter,
                                           TToastPosition::tpBottomRight),
                         [](const ::testing::TestParamInfo<TToastPosition>& Info) {
                           // GoogleTest needs a distinct suffix of letters, digits and underscores
                           // for each parameter, which the enumerator's name provides.
                           return std::string(TEnumNames<TToastPosition>::Values[static_cast<int>(Info.param)]);
                         });

TEST(ToastPlacementInANarrowParent, NarrowsToKeepItsGapsOnBothSides) {
  TFixedTextMetrics metrics;
  TScopedVirtualClock clock;
  TForm form(nullptr);
  form.SetSize(300, 500);
  TCorvaneToast* toast = TCorvaneToast::ShowToast(&form, "Narrow", "a small window", TToastPosition::tpTopRight);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->Width(), 300 - 2 * Gap);
  // A toast of 300 - 2 * Gap placed at the right starts at 300 - Gap - width, which is Gap again,
  // so both sides keep the same space.
  EXPECT_FLOAT_EQ(toast->Position().X(), Gap);
}

TEST(ToastPlacementInANarrowParent, ToastsStackedAtOneCornerStayStacked) {
  TFixedTextMetrics metrics;
  TScopedVirtualClock clock;
  TForm form(nullptr);
  form.SetSize(800, 600);
  TCorvaneToast* first = TCorvaneToast::ShowToast(&form, "First", "one", TToastPosition::tpBottomRight);
  TCorvaneToast* second = TCorvaneToast::ShowToast(&form, "Second", "two", TToastPosition::tpBottomRight);
  form.SetSize(500, 400);
  EXPECT_FLOAT_EQ(first->Position().Y(), 400 - Gap - first->Height());
  // The stack grows away from the corner: the first toast stays at the bottom and the second keeps
  // one gap above it after the resize.
  EXPECT_FLOAT_EQ(second->Position().Y(), first->Position().Y() - Gap - second->Height());
  EXPECT_FLOAT_EQ(second->Position().X(), 500 - Gap - second->Width());
}

} // namespace
} // namespace corvane::testing
