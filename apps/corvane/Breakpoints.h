#pragma once

// The grid's breakpoints as the host names and labels them: the lower bound of each and a
// width that shows it in a contact sheet.

#include <array>
#include <string_view>

namespace corvane::host {

struct TBreakpointWidth {
  std::string_view Name;
  int LowerBound; // in pixels; a width on the bound belongs to this breakpoint
  int SheetWidth; // the width a contact sheet shows it at
};

inline constexpr std::array<TBreakpointWidth, 6> Breakpoints{{
    {"xs", 0, 400},
    {"sm", 576, 700},
    {"md", 768, 900},
    {"lg", 992, 1100},
    {"xl", 1200, 1300},
    {"xxl", 1400, 1500},
}};

// The breakpoint a container of this width is at.
inline std::string_view BreakpointOfWidth(float Width) {
  std::string_view name = Breakpoints.front().Name;
  for (const auto& breakpoint : Breakpoints)
    if (Width >= static_cast<float>(breakpoint.LowerBound)) name = breakpoint.Name;
  return name;
}

} // namespace corvane::host
