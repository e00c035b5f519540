/*
 * Packs children into rows by a running count of the columns taken, so they must be fed in layout
 * order, with a fresh TGridRowRule for each pass.
 */
#include <corvane/layout/GridRows.h>

#include <algorithm>
#include <cmath>

namespace corvane {

int AutomaticSpan(double Width, double InnerWidth, int Columns) {
  if (!(Width > 0) || Columns < 1) return 1;
  if (!(InnerWidth > 0)) return Columns;
  // Halves round to even in the default rounding mode: a width of 250 in 1200 with 12 columns is
  // 2.5 and gives 2.
  const double span = std::nearbyint(Width / InnerWidth * Columns);
  return static_cast<int>(std::clamp(span, 1.0, static_cast<double>(Columns)));
}

TGridRowOutput TGridRowRule::Place(std::size_t Index, const TGridRowInput& Child) {
  const int columns = Child.Span == -1 ? AutomaticSpan(Child.AutomaticMinWidth, innerWidth_, columns_) : Child.Span;
  const bool newRow = Child.OwnRow || Child.BeginsNewRow;
  const bool overflows = used_ + columns > columns_;
  // With 8 of 12 columns taken, a span of 6 makes 14 and opens a new row at column 1. A child of
  // zero columns never opens one.
  if (columns > 0 && (overflows || (newRow && used_ > 0))) {
    ++current_.Row;
    current_.Break = overflows ? TRowBreak::ColumnsUsedUp
                     : Child.OwnRow ? TRowBreak::OwnRowClass
                                    : TRowBreak::BeginNewRow;
    current_.ColumnsTakenBefore = used_;
    current_.OpenerIndex = Index;
    used_ = 0;
  }
  TGridRowOutput placed = current_;
  placed.FirstColumn = used_ + 1;
  placed.Columns = columns;
  used_ += columns;
  // Marking the row full makes the next child that takes columns overflow into a new row.
  if (Child.OwnRow) used_ = columns_;
  return placed;
}

std::vector<TGridRowOutput> AssignGridRows(std::span<const TGridRowInput> Children, int Columns, double InnerWidth) {
  std::vector<TGridRowOutput> rows;
  rows.reserve(Children.size());
  TGridRowRule rule(Columns, InnerWidth);
  for (std::size_t index = 0; index < Children.size(); ++index) rows.push_back(rule.Place(index, Children[index]));
  return rows;
}

} // namespace corvane
