/*
 * Picks the window's scale from the first setting that parses, so a rejected value counts as unset
 * and the next source is tried.
 */
#include <corvane/window/internal/DesktopScale.h>

#include <cmath>
#include <cstdlib>

namespace corvane::window {

std::optional<float> ParseDesktopScale(const char* Setting) {
  if (Setting == nullptr || *Setting == '\0') return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(Setting, &end);
  // strtof stops at the first character it cannot use, so "2x" is refused, not read as 2.
  if (*end != '\0' || !std::isfinite(value) || value < MinDesktopScale || value > MaxDesktopScale)
    return std::nullopt;
  return value;
}

float DesktopScale(std::string_view VideoDriver, const char* CorvaneScale, const char* GdkScale) {
  if (const std::optional<float> chosen = ParseDesktopScale(CorvaneScale)) return *chosen;
  if (VideoDriver == "x11") return ParseDesktopScale(GdkScale).value_or(1);
  return 1;
}

} // namespace corvane::window
