#pragma once

// The row rule of the grid, as a pure function: from what each child asks for (its span at
// the container's breakpoint, whether it starts a row of its own) to its row, first column
// and columns, and why each row began. No framework types and no callbacks: the pass reads
// its rows from here, and tests can run the rule on records alone.

#include <corvane/layout/GridPlacement.h>

#include <cstddef>
#include <span>
#include <vector>

namespace corvane {

// What one child asks of the row rule.
struct TGridRowInput {
  // 1 to Columns from the column classes; -1 for "col-auto".
  int Span = 12;
  // For an automatic span: the first readable "min-w-" width in pixels; 0 or less for none.
  double AutomaticMinWidth = 0;
  // "w-100" or "d-block": the child starts a row of its own and ends it.
  bool OwnRow = false;
  // Its BeginNewRow holds at the container's breakpoint.
  bool BeginsNewRow = false;
};

// Where the rule puts one child; OpenerIndex is the index of the child that opened its row.
struct TGridRowOutput {
  int Row = 1;
  int FirstColumn = 1;
  int Columns = 12;
  TRowBreak Break = TRowBreak::FirstRow;
  int ColumnsTakenBefore = 0;
  std::size_t OpenerIndex = 0;
};

// The columns a width takes: its share of InnerWidth, rounded, between 1 and Columns; one for
// no (positive) width, the whole row in a container without inner width.
int AutomaticSpan(double Width, double InnerWidth, int Columns);

// The row rule one child at a time, in layout order: what AssignGridRows runs, for callers
// that keep their children's outputs elsewhere.
class TGridRowRule {
public:
  TGridRowRule(int Columns, double InnerWidth) : columns_(Columns), innerWidth_(InnerWidth) {}
  TGridRowOutput Place(std::size_t Index, const TGridRowInput& Child);

private:
  int columns_;
  double innerWidth_;
  TGridRowOutput current_; // the row being filled: its number, why it began, its opener
  int used_ = 0;
};

// One output per input, in order.
std::vector<TGridRowOutput> AssignGridRows(std::span<const TGridRowInput> Children, int Columns, double InnerWidth);

} // namespace corvane
