// The grid's input: clicks select rows and sort by headers, the pointer shows the row it is
// over, the wheel and the scroll bar scroll, and the keys move the selection.

#include <corvane/controls/Grid.h>

#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Input.h>

#include <algorithm>
#include <optional>

namespace corvane {

void TCorvaneGrid::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // The inherited call can run handlers that free the grid, so no field is touched until the watch
  // has been checked.
  const TDestructionWatch alive(*this);
  TCorvaneThemedControl::MouseDown(Button, Shift, X, Y);
  if (!alive || Button != TMouseButton::mbLeft) return;
  if (HasScrollBar() && X >= Width() - ScrollBarWidth && Y >= FHeaderHeight) {
    const TRectF thumb = ScrollBarThumb();
    if (Y >= thumb.Top && Y < thumb.Bottom) {
      FDraggingThumb = true;
      // With the thumb's top at 100 and a press at 108 the grab is 8, so a later move to 128 puts
      // the top at 120 instead of jumping it to the pointer.
      FThumbGrab = Y - thumb.Top;
    } else {
      // A click on the track pages towards it.
      const float page = static_cast<float>(RowsPerPage()) * FRowHeight;
      SetScrollY(FScrollY + (Y < thumb.Top ? -page : page));
    }
    return;
  }
  const int column = ColumnAt(X);
  if (Y < FHeaderHeight) {
    // A second click on the sorted column flips its direction, while another column starts
    // ascending.
    if (const TCorvaneGridColumn* header = Column(column); header != nullptr && header->Sortable())
      SortByColumn(column, FSortColumn == column ? !FSortAscending : true);
    return;
  }
  if (const int row = RowAt(Y); row >= 0) SelectCell(column, row);
}

void TCorvaneGrid::MouseMove(TShiftState Shift, float X, float Y) {
  TCorvaneThemedControl::MouseMove(Shift, X, Y);
  // A drag takes the whole move, so the hover row stays as it was until the button is released.
  if (FDraggingThumb) {
    const float thumbStart = Y - FThumbGrab - FHeaderHeight;
    // An empty result leaves the scroll position as it is.
    if (const std::optional<float> position = ScrollPositionForThumb(ScrollBarMeasure(), thumbStart))
      SetScrollY(*position);
    return;
  }
  SetHoverRow(X < ContentWidth() ? RowAt(Y) : -1);
}

void TCorvaneGrid::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  FDraggingThumb = false;
  TCorvaneThemedControl::MouseUp(Button, Shift, X, Y);
}

void TCorvaneGrid::DoMouseLeave() {
  TCorvaneThemedControl::DoMouseLeave();
  SetHoverRow(-1);
}

void TCorvaneGrid::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TCorvaneThemedControl::MouseWheel(Shift, WheelDelta, Handled);
  if (Handled || !HasScrollBar()) return;
  const float before = FScrollY;
  // A delta of one WheelNotch at the default row height moves 3 * 30 = 90 pixels, and a positive
  // delta scrolls towards the top. Converting to float before dividing keeps parts of a notch.
  SetScrollY(FScrollY - static_cast<float>(WheelDelta) / WheelNotch * WheelRows * FRowHeight);
  // At either end the turn goes on to the parents, so that the page around scrolls.
  Handled = FScrollY != before;
}

void TCorvaneGrid::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  const TDestructionWatch alive(*this);
  TCorvaneThemedControl::KeyDown(Key, KeyChar, Shift);
  if (!alive || RowCount() == 0) return;
  const int page = RowsPerPage();
  const int current = FSelectedRow;
  int target = current;
  switch (Key) {
  // With nothing selected (-1), Up and Down both go to row 0.
  case vk::Up: target = current < 0 ? 0 : current - 1; break;
  case vk::Down: target = current + 1; break;
  case vk::Prior: target = std::max(0, current - page); break;
  case vk::Next: target = current + page; break;
  case vk::Home: target = 0; break;
  case vk::End: target = RowCount() - 1; break;
  case vk::Left:
  case vk::Right:
    if (ColumnCount() > 0) {
      // From no column (-1) either key lands on column 0. Unlike the row keys, this path bypasses
      // SelectCell.
      FSelectedColumn = std::clamp(FSelectedColumn + (Key == vk::Left ? -1 : 1), 0, ColumnCount() - 1);
      RepaintUnlessLoading();
    }
    Key = 0;
    return;
  default: return;
  }
  // Zeroing the key marks it as used; keys not listed above leave with their value intact.
  Key = 0;
  // Of 5 rows, with row 3 current and a page of 4, Next asks for row 7 and gets row 4.
  target = std::clamp(target, 0, RowCount() - 1);
  SelectCell(std::max(FSelectedColumn, 0), target);
}

} // namespace corvane
