// The grid pass between rows: each row of the plan written and finished top to bottom, the
// spacing between rows, the row rectangles for row colouring, and the tab order that
// finished rows owe.

#include <corvane/layout/GridEngine.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>

#include <algorithm>
#include <limits>

namespace corvane {

// The plan goes to the children row by row: a row's children are written (GridPass.cpp),
// then the row is finished while they are still at hand. Writing every child before
// finishing any row visited each child twice from memory, which at many children cost more
// than the work itself.
//
// Rows go down one after the other: each starts below the last one's finished height, its
// bottom margin and the spacing (GridEngine.h). The last row adds neither, and its rectangle
// reaches the container's bottom padding.
void TCorvaneLayout::PlaceGridRows(TGridPassState& State) {
  const bool colouring = FEvenRowColour != 0 || FOddRowColour != 0;
  float top = Padding().Top();
  std::size_t written = 0;
  const std::vector<TGridPlannedRow>& rows = State.Plan.Rows;
  // The tab order follows the positions: the engine read every child's tab order before
  // anything moved, so one sort at the end of the pass does for every row. None is owed
  // when no child can take the focus and every child is one of the pass's.
  FSequentialTabOrderOwed =
      !rows.empty() && (State.AnyFocusable || State.Children.size() != static_cast<std::size_t>(ChildrenCount()));
  for (std::size_t row = 0; row < rows.size() && State.Alive; ++row) {
    written = WriteGridChildrenUpTo(State, written, rows[row].Number);
    if (!State.Alive) return;
    const bool last = row + 1 == rows.size();
    // A member freed or moved away by a handler since is blanked in the pass's list.
    const std::span<const std::size_t> members = State.Plan.MembersOf(rows[row]);
    const bool anyMember =
        std::any_of(members.begin(), members.end(), [&](std::size_t index) { return State.Children[index] != nullptr; });
    if (last && !anyMember) break;
    const float height = FinishRow(State, rows[row], top);
    if (!State.Alive) return;
    if (colouring) AddRowRect(RowBand(State.Container, top, height, last, Height() - Padding().Bottom()));
    if (last) break;
    top = NextRowTop(top, height, SeparationAfterRow(State.Container, State.Inputs, members));
  }
  written = WriteGridChildrenUpTo(State, written, std::numeric_limits<int>::max());
  // A child that left or was freed meanwhile, or one the pass does not place, leaves the
  // closing repaint to visit every child.
  State.EveryChildRepainted = written == State.Children.size() &&
                              State.Children.size() == static_cast<std::size_t>(ChildrenCount()) &&
                              std::none_of(State.Children.begin(), State.Children.end(),
                                           [](const TControl* Child) { return Child == nullptr; });
}

void TCorvaneLayout::AddRowRect(const TGridRowBand& Band) {
  FRowRects.push_back(TRectF{Padding().Left(), Band.Top, Width() - Padding().Right(), Band.Bottom});
}

void TCorvaneLayout::SettleSequentialTabOrder() {
  if (!FSequentialTabOrderOwed) return;
  FSequentialTabOrderOwed = false;
  SetSequentialTabOrder();
}

} // namespace corvane
