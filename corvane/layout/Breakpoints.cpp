// Breakpoints and column spans: naming the container's breakpoint from its width, the span
// a class string asks for at that breakpoint, the responsive gutter, and the design-time
// synchronisation of every record's design-mode breakpoint with the container's width.

#include <corvane/layout/Layout.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace corvane {

namespace {

// Lower bounds, largest first; a width on a bound belongs to the larger breakpoint.
constexpr std::pair<std::string_view, float> CBreakpointsDescending[] = {
    {"xxl", 1400.0F}, {"xl", 1200.0F}, {"lg", 992.0F}, {"md", 768.0F}, {"sm", 576.0F}, {"xs", 0.0F}};

std::string_view BreakpointForWidth(float Width) {
  for (const auto& [name, bound] : CBreakpointsDescending)
    if (Width >= bound) return name;
  return "xs";
}

std::string_view DeviceWord(std::string_view Breakpoint) {
  if (Breakpoint == "xs" || Breakpoint == "sm") return "Mobile/Tablet";
  if (Breakpoint == "md") return "Tablet/Small Desktop";
  return "Desktop";
}

// The whole text as a decimal integer, or nothing.
std::optional<int> ParseInteger(std::string_view Text) {
  int value = 0;
  const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
  if (error != std::errc() || end != Text.data() + Text.size() || Text.empty()) return std::nullopt;
  return value;
}

// Calls Piece for every blank-separated, non-empty piece of Text.
template <class F>
void ForEachPiece(std::string_view Text, F&& Piece) {
  std::size_t start = 0;
  while (start < Text.size()) {
    while (start < Text.size() && Text[start] == ' ') ++start;
    std::size_t end = Text.find(' ', start);
    if (end == std::string_view::npos) end = Text.size();
    if (end > start) Piece(Text.substr(start, end - start));
    start = end;
  }
}

} // namespace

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
  const std::string current = GetCurrentBreakpoint();
  const auto inRange = [this](std::optional<int> n) { return n && *n >= 1 && *n <= FGridColumns; };
  int result = 12;
  // The last applicable column class in reading order wins, whatever its breakpoint.
  ForEachPiece(trimmed, [&](std::string_view raw) {
    const std::string piece = LowerCaseAscii(raw);
    if (!piece.starts_with("col-")) return;
    const std::string_view rest = std::string_view(piece).substr(4);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
      if (rest == "auto") result = -1;
      else if (const auto n = ParseInteger(rest); inRange(n)) result = *n;
      return;
    }
    const std::string_view breakpoint = rest.substr(0, dash);
    const std::string_view number = rest.substr(dash + 1);
    if (number.find('-') != std::string_view::npos) return;
    if (const auto n = ParseInteger(number); inRange(n) && IsBreakpointAtLeast(breakpoint, current)) result = *n;
  });
  return result;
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
    const auto* control = dynamic_cast<const TControl*>(component);
    if (control == nullptr || control->IsDestroying()) continue;
    if (TCorvaneCSS* record = PublishedCSSOf(*control); record != nullptr && record->DesignModeBreakpoint() != name)
      record->SetDesignModeBreakpointInternal(name);
  }
}

} // namespace corvane
