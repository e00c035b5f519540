// The grid pass between rows: each row of the plan finished top to bottom, the spacing
// between rows, the row rectangles for row colouring, and the tab order that finished rows
// owe.

#include <corvane/layout/GridEngine.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>

#include <algorithm>

namespace corvane {

// Rows go down one after the other: each starts below the last one's finished height, its
// bottom margin and the spacing (GridEngine.h). The last row adds neither, and its rectangle
// reaches the container's bottom padding.
void TCorvaneLayout::FinishGridRows(TGridPassState& State) {
  const bool colouring = FEvenRowColour != 0 || FOddRowColour != 0;
  float top = Padding().Top();
  const std::vector<TGridPlannedRow>& rows = State.Plan.Rows;
  for (std::size_t row = 0; row < rows.size() && State.Alive; ++row) {
    const bool last = row + 1 == rows.size();
    // A member freed or moved away by a handler since is blanked in the pass's list.
    const std::span<const std::size_t> members = State.Plan.MembersOf(rows[row]);
    const bool anyMember =
        std::any_of(members.begin(), members.end(), [&](std::size_t index) { return State.Children[index] != nullptr; });
    if (last && !anyMember) return;
    const float height = FinishRow(State, rows[row], top);
    if (!State.Alive) return;
    if (last) {
      if (colouring) AddRowRect(top, Height() - Padding().Bottom());
      return;
    }
    if (colouring) AddRowRect(top, top + height + FRowSpacing - 2);
    const TGridRowSeparation separation = SeparationAfterRow(State.Container, State.Inputs, members);
    top = static_cast<float>(static_cast<double>(top) + height + separation.BottomMargin + separation.Gap);
  }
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
