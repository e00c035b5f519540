#pragma once

// The width at which a contact sheet shows each of the grid's breakpoints. Names and lower
// bounds come from the library's one breakpoint table (CBreakpointBounds); this adds only
// what the host chooses.

#include <corvane/types/BreakpointBounds.h>

#include <array>

namespace corvane::host {

// By rank, "xs" first: inside each breakpoint, a little above its lower bound.
inline constexpr std::array<int, CBreakpointBounds.size()> SheetWidths{400, 700, 900, 1100, 1300, 1500};

static_assert([] {
  for (std::size_t rank = 0; rank < SheetWidths.size(); ++rank)
    if (BreakpointRankForWidth(static_cast<float>(SheetWidths[rank])) != static_cast<int>(rank)) return false;
  return true;
}(), "each contact-sheet width lies inside its own breakpoint");

} // namespace corvane::host
