#pragma once

// Working state of one grid pass (private to the pass files).

#include <corvane/layout/Layout.h>
#include <corvane/layout/GridRows.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/DestructionWatch.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// A list of children walked while their events run. The container blanks a child in every
// such list when the child leaves or is freed, so the walk skips it; the list forgets the
// container when the container itself was freed meanwhile.
class TCorvaneLayout::TWalkedChildren {
public:
  TWalkedChildren(TCorvaneLayout& Container, const TDestructionWatch& ContainerAlive, std::vector<TControl*> List)
      : Children(std::move(List)), container_(Container), alive_(ContainerAlive) {
    container_.FWalkedChildLists.push_back(&Children);
  }
  ~TWalkedChildren() {
    if (alive_) std::erase(container_.FWalkedChildLists, &Children);
  }
  TWalkedChildren(const TWalkedChildren&) = delete;
  TWalkedChildren& operator=(const TWalkedChildren&) = delete;

  std::vector<TControl*> Children;

private:
  TCorvaneLayout& container_;
  const TDestructionWatch& alive_;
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

struct TCorvaneLayout::TGridPassState {
  TGridPassState(TCorvaneLayout& Container, const TDestructionWatch& ContainerAlive)
      : Alive(ContainerAlive), Walked(Container, ContainerAlive, Container.ValidControls()),
        RowWalked(Container, ContainerAlive, {}) {}

  // False once the container was freed by a handler the pass raised: the pass stops at once.
  const TDestructionWatch& Alive;
  // The admitted children in layout order (blanked when one leaves during the pass).
  TWalkedChildren Walked;
  std::vector<TControl*>& Children = Walked.Children;
  // The visible children placed in the current row, in placement order.
  TWalkedChildren RowWalked;
  std::vector<TControl*>& Row = RowWalked.Children;
  // Each child's record, classes and span, read before any child is placed, and the row the
  // row rule (GridRows.h) gives it; by index in Children.
  std::vector<TGridChildPlacement> Placements;
  std::vector<TGridRowOutput> Rows;
  // The number of the row being filled (1-based).
  int RowNumber = 1;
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

} // namespace corvane
