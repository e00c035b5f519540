#pragma once

// Where a pass placed one child: its row, its columns and why its row began where it did.
// Plain data; `corvane explain` and the tests read it through
// TCorvaneLayout::PlacementOf.

#include <cstdint>

namespace corvane {

class TControl;

enum class TRowBreak : std::uint8_t {
  FirstRow,      // the container's first row
  ColumnsUsedUp, // the row before had no room left for the opening child's columns
  OwnRowClass,   // the opening child's classes ("w-100", "d-block") start a row of their own
  BeginNewRow,   // the opening child's BeginNewRow holds at the container's breakpoint
};

struct TGridPlacement {
  int Row = 0;         // 1-based
  int FirstColumn = 0; // 1-based
  int Columns = 0;     // the columns the child takes in its row
  // Why the child's row began, the same for every member of the row; with the columns the
  // row before had taken then and the control that opened the row.
  TRowBreak Break = TRowBreak::FirstRow;
  int ColumnsTakenBefore = 0;
  const TControl* OpenedBy = nullptr;
};

} // namespace corvane
