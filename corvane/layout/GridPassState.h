#pragma once

// Working state of one grid pass (private to the pass files).

#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

struct TCorvaneLayout::TGridPassState {
  // The admitted children in layout order.
  std::vector<TControl*> Children;
  // The visible children placed in the current row, in placement order.
  std::vector<TControl*> Row;
  // Index in Children of the row's last member; meaningful while Row is not empty.
  std::size_t LastRowMemberIndex = 0;
  int ColsUsed = 0;
  // Horizontal cursor: left edge of the next child's margin box.
  float X = 0;
  // Top of the current row.
  float Y = 0;
  // Tallest Height (margins excluded) placed in the current row so far.
  float RowMaxHeight = 0;
  // Width less the container's left and right padding.
  float Inner = 0;
};

struct TCorvaneLayout::TGridChildPlacement {
  TCorvaneCSS* Record = nullptr;
  // The record's class string as read; held, since applying classes may rewrite the record.
  std::shared_ptr<const TParsedClasses> Classes;
  // Span used for centring: from the column classes, or estimated from the width.
  int Span = 12;
  // Columns the child takes in its row.
  int RowSpan = 12;
  bool NewRow = false;
};

} // namespace corvane
