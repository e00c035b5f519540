// Breakpoints and column spans: naming the container's breakpoint from its width, the span
// a class string asks for at that breakpoint, the responsive gutter, and the design-time
// synchronisation of every record's design-mode breakpoint with the container's width.

#include <corvane/layout/Layout.h>

#include <corvane/layout/ParsedClasses.h>
#include <corvane/types/BreakpointBounds.h>

#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <cmath>
#include <limits>

namespace corvane {

namespace {

std::string_view DeviceWord(std::string_view Breakpoint) {
  if (Breakpoint == "xs" || Breakpoint == "sm") return "Mobile/Tablet";
  if (Breakpoint == "md") return "Tablet/Small Desktop";
  return "Desktop";
}

} // namespace

std::string TCorvaneLayout::GetCurrentBreakpoint() const { return std::string(BreakpointForWidth(Width())); }

std::string TCorvaneLayout::CurrentBreakpointInfo() const {
  const std::string name = GetCurrentBreakpoint();
  const double rounded = std::nearbyint(static_cast<double>(Width()));
  // NaN, infinity and widths beyond the range of int stop here, because casting such a double to
  // int is undefined.
  if (!std::isfinite(rounded) || std::fabs(rounded) > std::numeric_limits<int>::max()) return "Unknown";
  // DeviceWord gets the name before it is upper-cased: it compares with lower-case names, so "MD"
  // would fall through to "Desktop".
  return UpperCaseAscii(name) + " (" + std::to_string(static_cast<int>(rounded)) + "px) - " +
         std::string(DeviceWord(name));
}

// Compares positions, not names. A negative rank on either side gives false, so two unranked names
// are not "at least" each other even when equal.
bool TCorvaneLayout::IsBreakpointAtLeast(std::string_view Breakpoint, std::string_view Current) const {
  const int breakpoint = BreakpointRank(Breakpoint);
  const int current = BreakpointRank(Current);
  return breakpoint >= 0 && current >= 0 && current >= breakpoint;
}

bool TCorvaneLayout::IsAtOrBelowBreakpoint(TCorvaneBreakpoint Breakpoint) const {
  switch (Breakpoint) {
    case TCorvaneBreakpoint::bpNever: return false;
    case TCorvaneBreakpoint::bpAlways: return true;
    default: break;
  }
  // bpXS to bpXXL follow the table's order.
  static_assert(static_cast<int>(TCorvaneBreakpoint::bpXXL) - static_cast<int>(TCorvaneBreakpoint::bpXS) + 1 ==
                static_cast<int>(CBreakpointBounds.size()));
  // Makes bpXS rank 0, bpXXL the last rank. bpNever and bpAlways must have returned by now, as
  // they stand for no row of the table.
  const int rank = static_cast<int>(Breakpoint) - static_cast<int>(TCorvaneBreakpoint::bpXS);
  return BreakpointRankForWidth(Width()) <= rank;
}

int TCorvaneLayout::GetColumnSpan(std::string_view Classes) const {
  const std::string_view trimmed = TrimView(Classes);
  // A blank class string gives 12 whatever FGridColumns is; the grid's own column count matters
  // only once there are classes to read.
  if (trimmed.empty()) return 12;
  return ColumnSpanAt(ReadColumnRules(ReadClassTokens(trimmed)), BreakpointRankForWidth(Width()), FGridColumns);
}

// With FGutterWidth at 20 the result is 12 at xs and sm, 16 at md and 20 at wider breakpoints.
float TCorvaneLayout::GetResponsiveGutter() const {
  const std::string_view name = BreakpointForWidth(Width());
  double factor = 1.0;
  if (name == "xs" || name == "sm") factor = 0.6;
  else if (name == "md") factor = 0.8;
  return static_cast<float>(FGutterWidth * factor);
}

void TCorvaneLayout::UpdateDesignModeBreakpoints() {
  if (!IsDesigning()) return;
  const float width = Width();
  // The comparison is with the last width acted on, which this return leaves unchanged, so small
  // steps add up: from 800, 800.6 is skipped but 801.2 goes through.
  if (std::fabs(width - FLastFormWidth) < 1) return;
  FLastFormWidth = width;
  const std::string name(BreakpointForWidth(width));
  if (Owner() == nullptr) return;
  for (TComponent* component : Owner()->Components()) {
    const auto* control = ClassCast<TControl>(component);
    if (control == nullptr || control->IsDestroying()) continue;
    // The loop covers the owner's components, not just this container's children. Records that
    // already hold the name are left alone, so the setter runs only for a real change.
    if (TCorvaneCSS* record = PublishedCSSOf(*control); record != nullptr && record->DesignModeBreakpoint() != name)
      record->SetDesignModeBreakpointInternal(name);
  }
}

} // namespace corvane
