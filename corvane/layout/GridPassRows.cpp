// The grid pass between rows: closing a row, the row-spacing collapse, the last row,
// the row rectangles for row colouring, and the tab order that finished rows owe.

#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>

namespace corvane {

namespace {

// The pixels of a largest margin step (-1: none); a negative unit sets no gap.
float MarginStepPixels(int Step, float SpacingUnit) {
  return Step < 0 ? 0.0F : std::max(0.0F, static_cast<float>(Step * SpacingUnit));
}

} // namespace

// Closes the current row.
void TCorvaneLayout::BreakGridRow(TGridPassState& State) {
  const float rowHeight = FinishRow(State.Row, State.Y, State.RowMaxHeight);
  if (!State.Alive) return;
  if (FEvenRowColour != 0 || FOddRowColour != 0) AddRowRect(State.Y, State.Y + rowHeight + FRowSpacing - 2);
  float bottomMargin = 0;
  const float gap = CollapsedRowGap(State, bottomMargin);
  State.Y = static_cast<float>(static_cast<double>(State.Y) + rowHeight + bottomMargin + gap);
  State.ColsUsed = 0;
  State.X = Padding().Left();
  State.RowMaxHeight = 0;
  for (TControl* member : State.Row) {
    if (member != nullptr && FPullRightControls.contains(member)) SubscribeToChildResize(member);
  }
  State.Row.clear();
}

// The row spacing collapses when the row's largest bottom margin and the next row's
// top margin add up to 20 pixels or more. Returns the spacing; BottomMargin receives the
// row's bottom margin, which the next row's top always includes.
float TCorvaneLayout::CollapsedRowGap(const TGridPassState& State, float& BottomMargin) {
  BottomMargin = 0;
  if (State.Row.empty()) return FRowSpacing;
  for (TControl* member : State.Row) {
    if (member == nullptr) continue;
    if (TCorvaneCSS* record = CachedControlCSS(member)) {
      const int step = ParsedClassesOf(member, *record)->LargestBottomMarginStep;
      BottomMargin = std::max(BottomMargin, MarginStepPixels(step, FSpacingUnit));
    }
  }
  // The child that opens the next row: the first visible one after the row's last member.
  float topMargin = 0;
  for (std::size_t index = State.LastRowMemberIndex + 1; index < State.Children.size(); ++index) {
    TControl* next = State.Children[index];
    if (next == nullptr || !next->Visible()) continue;
    if (TCorvaneCSS* record = CachedControlCSS(next))
      topMargin = MarginStepPixels(ParsedClassesOf(next, *record)->LargestTopMarginStep, FSpacingUnit);
    break;
  }
  return BottomMargin + topMargin >= 20 ? 0.0F : FRowSpacing;
}

// The last row adds no bottom margin or spacing; its rectangle reaches the container's
// bottom padding.
void TCorvaneLayout::FinishLastGridRow(TGridPassState& State) {
  if (State.Row.empty()) return;
  FinishRow(State.Row, State.Y, State.RowMaxHeight);
  if (!State.Alive) return;
  if (FEvenRowColour != 0 || FOddRowColour != 0) AddRowRect(State.Y, Height() - Padding().Bottom());
}

void TCorvaneLayout::AddRowRect(float Top, float Bottom) {
  FRowRects.push_back(TRectF{Padding().Left(), Top, Width() - Padding().Right(), Bottom});
}

void TCorvaneLayout::SettleSequentialTabOrder() {
  if (!FSequentialTabOrderOwed) return;
  FSequentialTabOrderOwed = false;
  SetSequentialTabOrder();
}

} // namespace corvane
