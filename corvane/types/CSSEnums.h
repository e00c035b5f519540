#pragma once

// Enumerations of the style-class record and its parsed values.

#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string_view>

namespace corvane {

// A breakpoint of the grid, used as "start a new row at this breakpoint or below".
enum class TCorvaneBreakpoint : std::uint8_t {
  bpNever,  // never start a new row
  bpAlways, // always start a new row
  bpXS,     // extra small, from 0 px
  bpSM,     // small, from 576 px
  bpMD,     // medium, from 768 px
  bpLG,     // large, from 992 px
  bpXL,     // extra large, from 1200 px
  bpXXL,    // extra extra large, from 1400 px
};

// Vertical placement of a control inside its grid row.
enum class TCorvaneVerticalAlign : std::uint8_t {
  vaStretch, // as tall as the row
  vaTop,     // at the top of the row
  vaCenter,  // centred in the row
  vaBottom,  // at the bottom of the row
};

// Horizontal alignment parsed from the class string.
enum class TCorvaneCSSHAlign : std::uint8_t {
  haNone,   // no alignment class
  haLeft,   // "pull-left"
  haCenter, // "mx-auto" or "justify-content-center"
  haRight,  // "pull-right"
};

// Vertical alignment parsed from the class string.
enum class TCorvaneCSSVAlign : std::uint8_t {
  vaAlignNone,   // no alignment class
  vaAlignTop,    // "align-top"
  vaAlignMiddle, // "align-middle"
  vaAlignBottom, // "align-bottom"
};

// How HeightValue is to be read.
enum class TCorvaneCSSHeightMode : std::uint8_t {
  hmDefault,        // no height class
  hmPercentage,     // h-N: N percent of the available height
  hmViewportHeight, // vh-N: N percent of the viewport height
  hmPixels,         // h-Npx: N pixels
};

template <>
struct TEnumNames<TCorvaneBreakpoint> {
  static constexpr std::string_view Values[] = {"bpNever", "bpAlways", "bpXS", "bpSM",
                                                "bpMD",    "bpLG",     "bpXL", "bpXXL"};
};
template <>
struct TEnumNames<TCorvaneVerticalAlign> {
  static constexpr std::string_view Values[] = {"vaStretch", "vaTop", "vaCenter", "vaBottom"};
};
template <>
struct TEnumNames<TCorvaneCSSHAlign> {
  static constexpr std::string_view Values[] = {"haNone", "haLeft", "haCenter", "haRight"};
};
template <>
struct TEnumNames<TCorvaneCSSVAlign> {
  static constexpr std::string_view Values[] = {"vaAlignNone", "vaAlignTop", "vaAlignMiddle",
                                                "vaAlignBottom"};
};
template <>
struct TEnumNames<TCorvaneCSSHeightMode> {
  static constexpr std::string_view Values[] = {"hmDefault", "hmPercentage", "hmViewportHeight",
                                                "hmPixels"};
};

} // namespace corvane
