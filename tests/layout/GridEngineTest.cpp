// The grid engine on records alone: widths from cells and margins, the minimum width and the
// classes' limits, hidden children, centring, pulls, automatic spans and margins, and the
// spacing between rows.

#include <corvane/layout/GridEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// A 600-wide container without padding: one column is 50 pixels.
const TGridContainerInput CContainer{600, 0, 0, 12, 30, 4, 8};

// A default record is not placeable, so this base for the other builders has to set the flag.
// Margins run left, top, right, bottom. They come out of the cell's width either way, and
// KeepsMargins decides whether the left one also offsets the child: 10 on each side of a 300 cell
// gives 280 at 0 when dropped, and 4 on each side gives 292 at 4 when kept. CurrentWidth of 100
// matters for an automatic span without a minimum, which starts from it.
TGridChildInput Child(int Span, TGridEdges Margins = {}, bool KeepsMargins = false) {
  TGridChildInput child;
  child.Placeable = true;
  child.Row.Span = Span;
  child.Margins = Margins;
  child.KeepsMargins = KeepsMargins;
  child.CurrentWidth = 100;
  return child;
}

// The side margins add up to 10, so whatever follows in the same row starts 10 further right. The
// span still uses up columns, which is why Hidden(12) fills a row by itself.
TGridChildInput Hidden(int Span) {
  TGridChildInput child = Child(Span, {5, 0, 5, 0});
  child.Visible = false;
  return child;
}

// The flag works on the child that opens a row: 200 wide in 600 gives (600 - 200) / 2 = 200. Later
// in a row it changes nothing.
TGridChildInput Centred(int Span) {
  TGridChildInput child = Child(Span);
  child.CentresInRow = true;
  return child;
}

// A left pull puts the child at 0 and moves the plain members before it by its width, so two at 0
// and 150 go to 150 and 300. The focus arguments are for the exception: behind an earlier
// focusable member with a lower tab order, the pulled child stays at 150. Right pulls count from
// the far edge in child order, first 600 - 150 = 450, then 300.
TGridChildInput Pulled(int Span, TGridPull Pull, bool CanFocus = false, std::int16_t TabOrder = 0) {
  TGridChildInput child = Child(Span);
  child.Pull = Pull;
  child.CanFocus = CanFocus;
  child.TabOrder = TabOrder;
  return child;
}

// A limit of 0 or less counts as not set, because the two flags are derived from the sign. With a
// minimum of 400 against a maximum of 250, the 300 cell ends at 250, and the next child starts at
// 250 and not at the cell's edge.
TGridChildInput Limited(int Span, double Min, double Max) {
  TGridChildInput child = Child(Span);
  child.Limits = {Min, Max, Min > 0, Max > 0};
  return child;
}

// A span of -1 stands for an automatic one. The minimum goes into two fields, and a change here
// must keep them equal: one belongs to the row data, the other to the cell's limits. Zero means no
// limit. With 120 the child is 120 wide; with no minimum and a maximum of 80, its current width of
// 100 is cut to 80.
TGridChildInput Automatic(int MinWidth, int MaxWidth) {
  TGridChildInput child = Child(-1);
  child.Row.AutomaticMinWidth = MinWidth;
  child.CellMinWidth = MinWidth;
  child.CellMaxWidth = MaxWidth;
  return child;
}

// These arrays live at namespace scope because AutoMargin takes a span over them, and the case
// table built from it lasts for the whole run. A temporary list would leave such a span dangling.
const TAutoMarginX CCentre[] = {TAutoMarginX::Centre};
const TAutoMarginX CLeft[] = {TAutoMarginX::Left};

// The margins are kept, so a 300 cell leaves 292 for the child and 8 to share out. Centring puts
// half of it on the left, giving 4. An automatic left margin takes all 8, so in the second cell
// the child starts at 308 and ends flush with the cell at 600.
TGridChildInput AutoMargin(int Span, std::span<const TAutoMarginX> Margins) {
  TGridChildInput child = Child(Span, {4, 0, 4, 0}, true);
  child.AutoMargins = Margins;
  return child;
}

// Left at its defaults, the record is not placeable: it gets no row entry, uses no columns and
// does not shift the child after it.
TGridChildInput Unreadable() { return TGridChildInput{}; }

// Row counts from 1, unlike the zero-based indices into the plan's own Rows. Left is measured from
// the container's edge and so includes any padding.
struct TPlaced {
  int Row;
  float Width;
  float Left;
};

// Expected is shorter than Children when a case holds hidden or unplaceable records, so the two
// lists can't be walked with one index. Name becomes part of the test's name and must be unique,
// with letters, digits or underscores only.
struct TEngineCase {
  const char* Name;
  std::vector<TGridChildInput> Children;
  // Per placed visible child, in order.
  std::vector<TPlaced> Expected;
};

// The numbers follow from 50 pixels a column. Spans 6 and 6 fill the twelve columns, so a
// following 4 opens row 2 at 0 with a width of 200. A span of 1 with margins of 20 on each side
// would be 10 wide and is raised to the container's minimum of 30. Two kept margins of 4 put the
// second child at 300 + 4 = 304.
const TEngineCase CEngineCases[] = {
    {"CellsFillARowThenBreak", {Child(6), Child(6), Child(4)}, {{1, 300, 0}, {1, 300, 300}, {2, 200, 0}}},
    {"KeptMarginsNarrowTheChildAndOffsetIt",
     {Child(6, {4, 4, 4, 4}, true), Child(6, {4, 4, 4, 4}, true)},
     {{1, 292, 4}, {1, 292, 304}}},
    // Dropped margins still come out of the width: the cell was measured with them.
    {"DroppedMarginsStillNarrowTheChild", {Child(6, {10, 0, 10, 0}), Child(6)}, {{1, 280, 0}, {1, 300, 300}}},
    {"NoChildNarrowerThanTheMinimum", {Child(1, {20, 0, 20, 0}, true)}, {{1, 30, 20}}},
    {"AMaximumWinsOverAConflictingMinimum", {Limited(6, 400, 250), Child(6)}, {{1, 250, 0}, {1, 300, 250}}},
    {"AHiddenChildTakesItsColumnsAndItsMarginsButNoWidth",
     {Hidden(6), Child(6)},
     {{1, 300, 10}}},
    {"AnUnreadableChildTakesNothing", {Child(6), Unreadable(), Child(6)}, {{1, 300, 0}, {1, 300, 300}}},
    {"TheFirstChildOfARowIsCentred", {Centred(4), Child(4)}, {{1, 200, 200}, {1, 200, 200}}},
    {"OnlyTheFirstChildOfARowIsCentred", {Child(4), Centred(4)}, {{1, 200, 0}, {1, 200, 200}}},
    {"APullLeftChildPushesThePlainMembersRight",
     {Child(3), Child(3), Pulled(3, TGridPull::Left)},
     {{1, 150, 150}, {1, 150, 300}, {1, 150, 0}}},
    {"APullLeftChildYieldsToAnEarlierFocusableMember",
     {Pulled(3, TGridPull::None, true, 1), Pulled(3, TGridPull::Left, false, 2)},
     {{1, 150, 0}, {1, 150, 150}}},
    {"PullRightChildrenStackFromTheRightEdge",
     {Pulled(3, TGridPull::Right), Pulled(3, TGridPull::Right), Child(3)},
     {{1, 150, 450}, {1, 150, 300}, {1, 150, 300}}},
    {"AnAutomaticSpanIsAsWideAsItsMinimum",
     {Child(6), Automatic(120, 0)},
     {{1, 300, 0}, {1, 120, 300}}},
    {"AnAutomaticSpanWithoutMinimumKeepsItsWidthUpToItsMaximum",
     {Automatic(0, 80)},
     {{1, 80, 0}}},
    {"AutomaticMarginsCentreOrPushWithinTheCell",
     {AutoMargin(6, CCentre), AutoMargin(6, CLeft)},
     {{1, 292, 4}, {1, 292, 304 - 4 + 8}}},
};

class GridEngine : public ::testing::TestWithParam<TEngineCase> {};

TEST_P(GridEngine, PlacesEachChild) {
  const TEngineCase& engineCase = GetParam();
  const TGridColumnPlan plan = PlanGridColumns(CContainer, engineCase.Children);
  // Outputs are matched to inputs by position, so a plan of another size has to stop the test
  // before the loop indexes both.
  ASSERT_EQ(plan.Children.size(), engineCase.Children.size());
  // A separate cursor into Expected, moved on only for children that are both placed and visible.
  std::size_t expected = 0;
  for (std::size_t index = 0; index < plan.Children.size(); ++index) {
    const TGridChildOutput& out = plan.Children[index];
    EXPECT_EQ(out.Placed, engineCase.Children[index].Placeable) << "child " << index;
    // A hidden child has passed the Placed check by now but has no expected geometry, so it is
    // skipped without using up an entry.
    if (!out.Placed || !engineCase.Children[index].Visible) continue;
    // Fatal, since the next line would otherwise read past the end of Expected.
    ASSERT_LT(expected, engineCase.Expected.size()) << "more children placed than expected";
    const TPlaced& placed = engineCase.Expected[expected++];
    EXPECT_EQ(out.Row.Row, placed.Row) << "child " << index;
    EXPECT_FLOAT_EQ(out.Width, placed.Width) << "child " << index;
    EXPECT_FLOAT_EQ(out.Left, placed.Left) << "child " << index;
  }
  // Catches the opposite case: fewer children placed than the table lists.
  EXPECT_EQ(expected, engineCase.Expected.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, GridEngine, ::testing::ValuesIn(CEngineCases),
                         [](const ::testing::TestParamInfo<TEngineCase>& info) { return std::string(info.param.Name); });

TEST(GridEngineRows, EveryRowListsItsVisibleMembersEvenWhenNoneIs) {
  // Each span of 12 fills a row, so the hidden child has the middle row to itself. The children
  // are a temporary, gone by the time the members are read, so the plan has to stand without them.
  const TGridColumnPlan plan = PlanGridColumns(CContainer, std::vector{Child(12), Hidden(12), Child(12)});
  ASSERT_EQ(plan.Rows.size(), 3U);
  // Copies the run into a vector because std::span has no equality operator.
  const auto members = [&](std::size_t Row) {
    const std::span<const std::size_t> run = plan.MembersOf(plan.Rows[Row]);
    return std::vector<std::size_t>(run.begin(), run.end());
  };
  EXPECT_EQ(members(0), std::vector<std::size_t>{0});
  EXPECT_TRUE(members(1).empty());
  // Members are indices into the children as passed in, hidden ones counted: the last child is 2,
  // not 1.
  EXPECT_EQ(members(2), std::vector<std::size_t>{2});
}

// A container keeps one plan from pass to pass: nothing of a larger, different plan may
// leak into the next one.
TEST(GridEngineRows, AReusedPlanEqualsAFreshOne) {
  // Seven children in four rows: 4+4+4, 12, 6+6 and 3. The pull on the second adds a shifted
  // position that could be left behind.
  std::vector<TGridChildInput> before{Child(4), Child(4), Child(4), Child(12), Hidden(6), Child(6), Child(3)};
  before[1].Pull = TGridPull::Right;
  // Four children in three rows: 6, 12 and 8+4. Both the child list and the row list have to
  // shrink.
  const std::vector<TGridChildInput> after{Child(6), Hidden(12), Child(8), Child(4)};
  TGridColumnPlan reused = PlanGridColumns(CContainer, before);
  // This overload writes into a plan that already holds results, while the two-argument form
  // returns a new one.
  PlanGridColumns(CContainer, after, reused);
  const TGridColumnPlan fresh = PlanGridColumns(CContainer, after);
  ASSERT_EQ(reused.Children.size(), fresh.Children.size());
  for (std::size_t index = 0; index < fresh.Children.size(); ++index) {
    EXPECT_EQ(reused.Children[index].Row.Row, fresh.Children[index].Row.Row) << "child " << index;
    EXPECT_EQ(reused.Children[index].Placed, fresh.Children[index].Placed) << "child " << index;
    EXPECT_FLOAT_EQ(reused.Children[index].Width, fresh.Children[index].Width) << "child " << index;
    EXPECT_FLOAT_EQ(reused.Children[index].Left, fresh.Children[index].Left) << "child " << index;
  }
  ASSERT_EQ(reused.Rows.size(), fresh.Rows.size());
  for (std::size_t row = 0; row < fresh.Rows.size(); ++row) {
    const auto reusedMembers = reused.MembersOf(reused.Rows[row]);
    const auto freshMembers = fresh.MembersOf(fresh.Rows[row]);
    // The form of std::equal with four iterators also compares the lengths, so a leftover member
    // at the end of a run would fail here.
    EXPECT_TRUE(std::equal(reusedMembers.begin(), reusedMembers.end(), freshMembers.begin(), freshMembers.end()))
        << "row " << row;
  }
}

TEST(GridEngineRows, ANewRowStartsAtThePaddingWhateverTheRowBeforeTook) {
  // The padding of 10 on each side leaves 600 for the columns. The first child takes 8 of 12, so
  // the second does not fit and wraps; it must return to 10 and not carry on from 410.
  const TGridContainerInput padded{620, 10, 10, 12, 30, 4, 8};
  const TGridColumnPlan plan = PlanGridColumns(padded, std::vector{Child(8), Child(8)});
  EXPECT_FLOAT_EQ(plan.Children[0].Left, 10);
  EXPECT_FLOAT_EQ(plan.Children[1].Left, 10);
}

// A step of -1 means that no margin class is set. Expected holds the bottom margin first, then the
// gap.
struct TSeparationCase {
  const char* Name;
  int BottomStep;
  int NextTopStep;
  bool NextHidden;
  TGridRowSeparation Expected;
};

// One step is 4 pixels: the spacing collapses once the two margins reach 20 pixels.
const TSeparationCase CSeparationCases[] = {
    {"NoMarginsKeepTheSpacing", -1, -1, false, {0, 8}},
    {"MarginsUnderTwentyKeepTheSpacing", 2, 2, false, {8, 8}},
    {"MarginsOfTwentyCollapseIt", 3, 2, false, {12, 0}},
    {"AHiddenNextChildDoesNotOpenTheRow", 2, 5, true, {8, 8}},
};

class RowSeparation : public ::testing::TestWithParam<TSeparationCase> {};

// Each child spans the full width, so child 0 is the only member of the first row and child 1
// opens the next. Steps 3 and 2 make 12 + 8 = 20, which drops the gap but keeps the bottom margin
// of 12; steps 2 and 2 make 16 and leave the gap at 8. A hidden next child's top margin is not
// counted, so 8 + 20 does not collapse it.
TEST_P(RowSeparation, CollapsesOnLargeMargins) {
  const TSeparationCase& separationCase = GetParam();
  std::vector<TGridChildInput> children{Child(12), Child(12), Child(12)};
  children[0].BottomMarginStep = separationCase.BottomStep;
  children[1].TopMarginStep = separationCase.NextTopStep;
  children[1].Visible = !separationCase.NextHidden;
  const TGridColumnPlan plan = PlanGridColumns(CContainer, children);
  // All the children are passed along with the row's members because the result also depends on
  // the child that opens the following row.
  const TGridRowSeparation separation = SeparationAfterRow(CContainer, children, plan.MembersOf(plan.Rows[0]));
  EXPECT_FLOAT_EQ(separation.BottomMargin, separationCase.Expected.BottomMargin);
  EXPECT_FLOAT_EQ(separation.Gap, separationCase.Expected.Gap);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowSeparation, ::testing::ValuesIn(CSeparationCases),
                         [](const ::testing::TestParamInfo<TSeparationCase>& info) {
                           return std::string(info.param.Name);
                         });

// Where a member sits in a row 100 high starting at 10: margins 4 above and 6 below.
TEST(GridEngineRows, AMemberSitsInItsRowByItsAlignment) {
  // Top is 10 + 4 = 14. Centred, the member shares what is left after both margins: 14 + (100 - 10
  // - 40) / 2 = 39. At the bottom it is 110 - 6 - 40 = 64. Self-centring halves the space without
  // taking the margins off first: 14 + (100 - 40) / 2 = 44. For a height of 95 the bottom formula
  // gives 9, above the top margin, so 14 stands.
  struct {
    const char* Name;
    float Height;
    TGridRowAlign Align;
    float Top;
    float SelfCentredTop;
  } const cases[] = {
      {"StretchedStaysBelowItsMargin", 40, TGridRowAlign::Stretch, 14, 44},
      {"TopStaysBelowItsMargin", 40, TGridRowAlign::Top, 14, 44},
      {"CentredSharesWhatTheMarginsLeave", 40, TGridRowAlign::Centre, 39, 44},
      {"BottomTakesWhatTheMarginsLeave", 40, TGridRowAlign::Bottom, 64, 44},
      {"AsTallAsTheRowIsNotMoved", 100, TGridRowAlign::Bottom, 14, 14},
      {"TallerThanTheMarginsLeaveIsNotMovedUp", 95, TGridRowAlign::Bottom, 14, 16.5F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TGridRowMember member{c.Height, 4, 6, c.Align};
    EXPECT_FLOAT_EQ(MemberTopInRow(member, 10, 100), c.Top);
    EXPECT_FLOAT_EQ(SelfCentredMemberTop(member, 10, 100), c.SelfCentredTop);
  }
}

TEST(GridEngineRows, RowsStackAndColourTheirBands) {
  // The next top is the row's top, its height, the bottom margin and the gap added up: 10 + 40 + 8
  // + 8. With the gap collapsed it is 10 + 40 + 12.
  EXPECT_FLOAT_EQ(NextRowTop(10, 40, {8, 8}), 66);
  EXPECT_FLOAT_EQ(NextRowTop(10, 40, {12, 0}), 62);
  // The band uses the container's row spacing: 10 + 40 + 8 - 2 = 56. The content's bottom of 500
  // matters only when the flag marks the last row.
  const TGridRowBand middle = RowBand(CContainer, 10, 40, false, 500);
  EXPECT_FLOAT_EQ(middle.Top, 10);
  EXPECT_FLOAT_EQ(middle.Bottom, 56) << "down to the spacing below, less two pixels";
  const TGridRowBand last = RowBand(CContainer, 10, 40, true, 500);
  EXPECT_FLOAT_EQ(last.Bottom, 500) << "the last row reaches the content's bottom";
}

// A member evened up in a row starting at 0: what height it ends with, by its rule, the row's
// height and the other member beside it (none when NoOther).
TEST(GridEngineRows, SettlingEvensUpHeightsByEachMembersRule) {
  constexpr float NoOther = -1;
  // The member starts 30 high with a resting height of 24, so the result tells which rule ran: 30
  // is untouched, 24 is at rest, anything else is the row's height. A label compares its resting
  // height with the others: 24 against 20 stays at 24, against 23.5 it is within a pixel and
  // stretches to 60.
  struct {
    const char* Name;
    TGridEqualising Equalising;
    TGridRowAlign Align;
    bool WrittenHeightClass;
    float RowHeight;
    float Other;
    float Height;
  } const cases[] = {
      {"KeepingIgnoresTheRow", TGridEqualising::None, TGridRowAlign::Stretch, false, 60, 60, 30},
      {"StretchingTakesTheRowsHeight", TGridEqualising::Stretch, TGridRowAlign::Stretch, false, 60, 60, 60},
      {"OnlyAStretchedMemberStretches", TGridEqualising::Stretch, TGridRowAlign::Centre, false, 60, 60, 30},
      {"InARowOver100ItRestsInstead", TGridEqualising::Stretch, TGridRowAlign::Stretch, false, 150, 150, 24},
      {"AWrittenHeightClassStretchesAnyRow", TGridEqualising::Stretch, TGridRowAlign::Stretch, true, 150, 150, 150},
      {"AFixedMemberRestsWhateverTheRow", TGridEqualising::Fixed, TGridRowAlign::Centre, true, 60, 60, 24},
      {"ALabelAloneTakesItsOwnHeight", TGridEqualising::Label, TGridRowAlign::Stretch, false, 60, NoOther, 24},
      {"ALabelTallerThanTheOthersKeepsItsOwn", TGridEqualising::Label, TGridRowAlign::Stretch, false, 60, 20, 24},
      {"ALabelWithinAPixelIsStretched", TGridEqualising::Label, TGridRowAlign::Stretch, false, 60, 23.5F, 60},
      {"ALabelBesideATallerOneStretches", TGridEqualising::Label, TGridRowAlign::Stretch, false, 60, 60, 60},
      {"ALabelThatDoesNotStretchKeepsItsHeight", TGridEqualising::Label, TGridRowAlign::Top, false, 60, 60, 30},
      {"ALabelInARowOver100TakesItsOwn", TGridEqualising::Label, TGridRowAlign::Stretch, false, 150, 150, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TGridSettlingMember> row(1);
    row[0].Box = {30, 0, 0, c.Align};
    row[0].Equalising = c.Equalising;
    row[0].HasWrittenHeightClass = c.WrittenHeightClass;
    row[0].RestingHeight = 24;
    // The companion is added only when the case has one, so that a label can be tried with nothing
    // to compare itself to.
    if (c.Other != NoOther) row.push_back({.Box = {c.Other, 0, 0, TGridRowAlign::Stretch}});
    SettleGridRow(row, 0, c.RowHeight);
    EXPECT_FLOAT_EQ(row[0].Box.Height, c.Height);
  }
}

// Members are settled in order: each is placed with the height it has at its turn and then
// evened up, and a label compares itself with the others as they stand by then.
TEST(GridEngineRows, SettlingPlacesEachMemberBeforeEveningItUp) {
  // The row starts at 10 and is 80 high, under the limit of 100, so stretching applies. The third
  // member is aligned to the bottom and also centres itself, which shows which of the two wins: 10
  // + (80 - 40) / 2 = 30.
  std::vector<TGridSettlingMember> row(3);
  row[0] = {.Box = {20, 0, 0, TGridRowAlign::Stretch}, .Equalising = TGridEqualising::Stretch};
  row[1] = {.Box = {20, 0, 0, TGridRowAlign::Stretch}, .Equalising = TGridEqualising::Label, .RestingHeight = 30};
  row[2] = {.Box = {40, 0, 0, TGridRowAlign::Bottom}, .CentresItself = true};
  SettleGridRow(row, 10, 80);
  EXPECT_FLOAT_EQ(row[0].Box.Height, 80) << "stretched to the row";
  EXPECT_FLOAT_EQ(row[1].Box.Height, 80) << "the first member was already as tall as the row";
  EXPECT_FLOAT_EQ(row[2].Top, 30) << "centred in the row";
  // Marking switches off the self-centring, and the bottom alignment gives 10 + 80 - 40 = 50. The
  // row is settled a second time with the heights the first call left.
  row[2].Marked = true;
  SettleGridRow(row, 10, 80);
  EXPECT_FLOAT_EQ(row[2].Top, 50) << "a marked member is placed by its alignment";
}

// Stops given as (top, left) in child order; the order expected, by child.
TEST(GridEngineTabOrder, StopsAreReadRowByRowLeftToRight) {
  // A row takes in tops within five pixels of its topmost stop, not of the stop before. With tops
  // 0, 4 and 8, the second joins the first and is read before it, being further left, while 8
  // opens a new row although it is only 4 below its neighbour.
  struct {
    const char* Name;
    std::vector<std::pair<float, float>> Stops;
    std::vector<std::size_t> Order;
  } const cases[] = {
      {"OneRowReadsLeftToRight", {{10, 200}, {10, 0}, {10, 100}}, {1, 2, 0}},
      {"RowsReadTopToBottom", {{50, 0}, {10, 100}, {10, 0}}, {2, 1, 0}},
      {"TopsWithinFivePixelsShareARow", {{14, 0}, {10, 100}}, {0, 1}},
      {"ARowIsMeasuredFromItsTopmostStop", {{0, 100}, {4, 50}, {8, 0}}, {1, 0, 2}},
      {"EqualPlacesKeepTheChildOrder", {{10, 0}, {10, 0}}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TGridTabStop> stops;
    // The size before the push is the child's own index. It travels with the stop, so the order
    // can be read back after sorting.
    for (const auto& [top, left] : c.Stops) stops.push_back({top, left, stops.size()});
    OrderTabStops(stops);
    std::vector<std::size_t> order;
    for (const TGridTabStop& stop : stops) order.push_back(stop.Index);
    EXPECT_EQ(order, c.Order);
  }
}

// A member 40 high at 100 in a container 500 high with a row spacing of 8, beside one sibling
// (none when its height is NoSibling).
TEST(GridEngineViewport, TheSpaceBelowAMemberEndsAtTheNextSiblingDown) {
  constexpr float NoSibling = -1;
  // The space runs from the member's top: 500 - 100 = 400 when alone, 300 - 100 - 8 = 192 above a
  // sibling. A sibling at 145 is within ten pixels of the member's bottom at 140 and is ignored.
  // One at 151 would leave 43, under 50, so the container's bottom counts instead. From 495 only 5
  // are left, raised to 10.
  struct {
    const char* Name;
    float MemberTop;
    TGridBox Sibling;
    float Space;
  } const cases[] = {
      {"AloneItReachesTheBottom", 100, {0, NoSibling}, 400},
      {"ASiblingBelowEndsItLessTheSpacing", 100, {300, 20}, 192},
      {"ASiblingWithinTenPixelsIsPassedOver", 100, {145, 20}, 400},
      {"LessThan50LeftReachesTheBottomInstead", 100, {151, 20}, 400},
      {"NeverLessThan10", 495, {0, NoSibling}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TGridBox> siblings;
    if (c.Sibling.Height != NoSibling) siblings.push_back(c.Sibling);
    EXPECT_FLOAT_EQ(ViewportSpace({c.MemberTop, 40, 0, 0}, {siblings, 500, 8}), c.Space);
  }
}

// A member with a top margin of 4 whose box starts at 100 (its top at 104).
TEST(GridEngineViewport, AMemberMovesJustBelowWhatEndsAboveIt) {
  // The new top adds the sibling's bottom, its bottom margin, the spacing and the member's own top
  // margin: 20 + 36 + 4 + 8 + 4 = 72. A sibling ending at 101.5 is within two pixels of the box's
  // start at 100 and still counts as above, giving 101.5 + 8 + 4.
  struct {
    const char* Name;
    TGridBox Sibling;
    float Top;
  } const cases[] = {
      {"NothingAboveTakesTheTop", {200, 40, 0, 0}, 4},
      {"BelowASiblingAndItsMarginWithTheSpacing", {20, 36, 0, 4}, 72},
      {"ASiblingEndingWithinTwoPixelsBelowCounts", {61.5F, 40, 0, 0}, 113.5F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TGridBox> siblings{c.Sibling};
    EXPECT_FLOAT_EQ(ViewportTop({104, 40, 4, 0}, {siblings, 500, 8}), c.Top);
  }
}

// Three children 20, 30 and 40 high with layout indices 1, 3 and 2, with the row spacing of 8
// between them: the highest index lowest.
TEST(GridEngineRows, BottomAlignedChildrenStackUpFromTheBottom) {
  const auto stackIn = [](float ContainerHeight) {
    // Index remembers the child, because StackAtBottom reorders the list by layout index. The
    // middle child has margins of 2 above and 4 below, so both have to show up in the positions.
    std::vector<TGridStackedChild> stack{{.Box = {0, 20, 0, 0}, .LayoutIndex = 1, .Index = 0},
                                         {.Box = {0, 30, 2, 4}, .LayoutIndex = 3, .Index = 1},
                                         {.Box = {0, 40, 0, 0}, .LayoutIndex = 2, .Index = 2}};
    StackAtBottom(stack, ContainerHeight, 8);
    std::vector<std::pair<std::size_t, float>> tops;
    for (const TGridStackedChild& child : stack) tops.emplace_back(child.Index, child.Top);
    return tops;
  };
  using TTops = std::vector<std::pair<std::size_t, float>>;
  // From 200 up: 200 - 4 - 30 = 166, then 166 - 2 - 8 - 40 = 116, then 116 - 8 - 20 = 88. The
  // parentheses around the braced list keep the macro from splitting it at its commas.
  EXPECT_EQ(stackIn(200), (TTops{{1, 166}, {2, 116}, {0, 88}}));
  EXPECT_EQ(stackIn(60), (TTops{{1, 26}, {2, 0}, {0, 0}})) << "what would rise above the top stays at 0";
}

} // namespace
} // namespace corvane
