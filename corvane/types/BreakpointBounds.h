#pragma once

// The grid's six breakpoints by name and lower bound, and the breakpoint of a width: the one
// table of breakpoints. Everything else that knows breakpoints (the column classes, the
// container's BeginNewRow test, the host's contact sheet and explanations) derives from it.

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane {

struct TBreakpointBound {
  std::string_view Name;
  float LowerBound; // a width on the bound belongs to this breakpoint
};

// Smallest first: the index of an entry is its rank.
inline constexpr std::array<TBreakpointBound, 6> CBreakpointBounds{{
    {"xs", 0.0F}, {"sm", 576.0F}, {"md", 768.0F}, {"lg", 992.0F}, {"xl", 1200.0F}, {"xxl", 1400.0F}}};

// The rank of a breakpoint name, "xs" 0 to "xxl" 5; -1 for any other name.
constexpr int BreakpointRank(std::string_view Name) {
  for (std::size_t rank = 0; rank < CBreakpointBounds.size(); ++rank)
    if (CBreakpointBounds[rank].Name == Name) return static_cast<int>(rank);
  return -1;
}

// The rank of the breakpoint a container of this width is at ("xs" for NaN).
constexpr int BreakpointRankForWidth(float Width) {
  for (std::size_t rank = CBreakpointBounds.size(); rank-- > 1;)
    if (Width >= CBreakpointBounds[rank].LowerBound) return static_cast<int>(rank);
  return 0;
}

inline std::string_view BreakpointForWidth(float Width) { return CBreakpointBounds[BreakpointRankForWidth(Width)].Name; }

} // namespace corvane
