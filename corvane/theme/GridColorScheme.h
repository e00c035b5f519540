#pragma once

#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string_view>

namespace corvane {

// The colour schemes of a style controller. Every scheme but gcsCustom answers from the
// controller's built-in tables; gcsCustom answers from its colour sets.
enum class TCorvaneGridColorScheme : std::uint8_t {
  gcsDefault,   // neutral grey headers on white
  gcsPrimary,   // blue
  gcsSecondary, // grey
  gcsSuccess,   // green
  gcsDanger,    // red
  gcsWarning,   // amber
  gcsInfo,      // cyan
  gcsLight,     // light greys; the controller's initial scheme
  gcsDark,      // dark greys with light text
  gcsCustom,    // the colour sets' own values
};

inline constexpr int CorvaneGridColorSchemeCount = 10;

template <>
struct TEnumNames<TCorvaneGridColorScheme> {
  static constexpr std::string_view Values[] = {"gcsDefault", "gcsPrimary", "gcsSecondary", "gcsSuccess",
                                                "gcsDanger",  "gcsWarning", "gcsInfo",      "gcsLight",
                                                "gcsDark",    "gcsCustom"};
};

} // namespace corvane
