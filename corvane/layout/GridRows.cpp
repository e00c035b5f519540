#include <corvane/layout/GridRows.h>

#include <algorithm>
#include <cmath>

namespace corvane {

int AutomaticSpan(double Width, double InnerWidth, int Columns) {
  if (!(Width > 0) || Columns < 1) return 1;
  if (!(InnerWidth > 0)) return Columns;
  const double span = std::nearbyint(Width / InnerWidth * Columns);
  return static_cast<int>(std::clamp(span, 1.0, static_cast<double>(Columns)));
}

std::vector<TGridRowOutput> AssignGridRows(std::span<const TGridRowInput> Children, int Columns, double InnerWidth) {
  std::vector<TGridRowOutput> rows;
  rows.reserve(Children.size());
  TGridRowOutput current; // the row being filled: its number, why it began, its opener
  int used = 0;
  for (std::size_t index = 0; index < Children.size(); ++index) {
    const TGridRowInput& child = Children[index];
    const int columns = child.Span == -1 ? AutomaticSpan(child.AutomaticMinWidth, InnerWidth, Columns) : child.Span;
    const bool newRow = child.OwnRow || child.BeginsNewRow;
    const bool overflows = used + columns > Columns;
    if (columns > 0 && (overflows || (newRow && used > 0))) {
      ++current.Row;
      current.Break = overflows ? TRowBreak::ColumnsUsedUp
                      : child.OwnRow ? TRowBreak::OwnRowClass
                                     : TRowBreak::BeginNewRow;
      current.ColumnsTakenBefore = used;
      current.OpenerIndex = index;
      used = 0;
    }
    TGridRowOutput placed = current;
    placed.FirstColumn = used + 1;
    placed.Columns = columns;
    rows.push_back(placed);
    used += columns;
    if (child.OwnRow) used = Columns;
  }
  return rows;
}

} // namespace corvane
