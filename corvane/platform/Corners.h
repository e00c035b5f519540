#pragma once

#include <corvane/platform/Properties.h>
#include <corvane/platform/Set.h>

#include <cstdint>
#include <string_view>

namespace corvane {

// The corners of a rectangle that a rounded or bevelled shape shapes.
enum class TCorner : std::uint8_t {
  TopLeft,     // upper left corner
  TopRight,    // upper right corner
  BottomLeft,  // lower left corner
  BottomRight, // lower right corner
};
using TCorners = TSet<TCorner>;

inline constexpr TCorners AllCorners{TCorner::TopLeft, TCorner::TopRight, TCorner::BottomLeft,
                                     TCorner::BottomRight};

// How a shaped corner is drawn.
enum class TCornerType : std::uint8_t {
  Round,      // a quarter ellipse bulging outwards
  Bevel,      // a straight cut
  InnerRound, // a quarter ellipse cut inwards
  InnerLine,  // two straight cuts meeting inwards
};

template <>
struct TEnumNames<TCorner> {
  static constexpr std::string_view Values[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
};
template <>
struct TEnumNames<TCornerType> {
  static constexpr std::string_view Values[] = {"Round", "Bevel", "InnerRound", "InnerLine"};
};

} // namespace corvane
