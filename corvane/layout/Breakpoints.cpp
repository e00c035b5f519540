// Breakpoints and column spans: naming the container's breakpoint from its width, the span
// a class string asks for at that breakpoint, the responsive gutter, and the design-time
// synchronisation of every record's design-mode breakpoint with the container's width.

#include <corvane/layout/Layout.h>

#include <corvane/layout/BreakpointNames.h>
#include <corvane/layout/ParsedClasses.h>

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

int BreakpointRank(std::string_view Name) {
  for (std::size_t rank = 0; rank < CBreakpointBounds.size(); ++rank)
    if (CBreakpointBounds[rank].Name == Name) return static_cast<int>(rank);
  return -1;
}

int BreakpointRankForWidth(float Width) {
  for (std::size_t rank = CBreakpointBounds.size(); rank-- > 1;)
    if (Width >= CBreakpointBounds[rank].LowerBound) return static_cast<int>(rank);
  return 0;
}

std::string TCorvaneLayout::GetCurrentBreakpoint() const { return std::string(BreakpointForWidth(Width())); }

std::string TCorvaneLayout::CurrentBreakpointInfo() const {
  const std::string name = GetCurrentBreakpoint();
  const double rounded = std::nearbyint(static_cast<double>(Width()));
  if (!std::isfinite(rounded) || std::fabs(rounded) > std::numeric_limits<int>::max()) return "Unknown";
  return UpperCaseAscii(name) + " (" + std::to_string(static_cast<int>(rounded)) + "px) - " +
         std::string(DeviceWord(name));
}

bool TCorvaneLayout::IsBreakpointAtLeast(std::string_view Breakpoint, std::string_view Current) const {
  const auto breakpoint = FBreakpoints.find(std::string(Breakpoint));
  const auto current = FBreakpoints.find(std::string(Current));
  if (breakpoint == FBreakpoints.end() || current == FBreakpoints.end()) return false;
  return current->second >= breakpoint->second;
}

bool TCorvaneLayout::IsAtOrBelowBreakpoint(TCorvaneBreakpoint Breakpoint) const {
  const float width = Width();
  switch (Breakpoint) {
    case TCorvaneBreakpoint::bpNever: return false;
    case TCorvaneBreakpoint::bpAlways: return true;
    case TCorvaneBreakpoint::bpXS: return width < 576;
    case TCorvaneBreakpoint::bpSM: return width < 768;
    case TCorvaneBreakpoint::bpMD: return width < 992;
    case TCorvaneBreakpoint::bpLG: return width < 1200;
    case TCorvaneBreakpoint::bpXL: return width < 1400;
    case TCorvaneBreakpoint::bpXXL: return true;
  }
  return false;
}

int TCorvaneLayout::GetColumnSpan(std::string_view Classes) const {
  const std::string_view trimmed = TrimView(Classes);
  if (trimmed.empty()) return 12;
  return ColumnSpanAt(ReadColumnRules(ReadClassTokens(trimmed)), BreakpointRankForWidth(Width()), FGridColumns);
}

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
  if (std::fabs(width - FLastFormWidth) < 1) return;
  FLastFormWidth = width;
  const std::string name(BreakpointForWidth(width));
  if (Owner() == nullptr) return;
  for (TComponent* component : Owner()->Components()) {
    const auto* control = ClassCast<TControl>(component);
    if (control == nullptr || control->IsDestroying()) continue;
    if (TCorvaneCSS* record = PublishedCSSOf(*control); record != nullptr && record->DesignModeBreakpoint() != name)
      record->SetDesignModeBreakpointInternal(name);
  }
}

} // namespace corvane
