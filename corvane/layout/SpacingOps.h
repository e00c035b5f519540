#pragma once

// The margin, padding and centring classes of a class string, read once into the operations
// that class application runs on every realign: a realign of thousands of children then
// sets margins from numbers instead of parsing the same tokens again each time.

#include <corvane/layout/ClassTokens.h>

#include <cstdint>
#include <vector>

namespace corvane {

enum class TSpacingOpKind : std::uint8_t {
  CentreVertically,   // "my-auto", "align-items-center"
  CentreHorizontally, // "mx-auto", "justify-content-center", "center-self"
  AutoTop,            // "mt-auto" .. "mr-auto": the free space beside the opposite margin
  AutoBottom,
  AutoLeft,
  AutoRight,
  MarginStep,  // "m-N", "mt-N" .. "mx-N"
  PaddingStep, // "p-N", "pt-N" .. "px-N"
};

// The sides a step sets; a class for all four ("m-N", "p-N") sets them in one go.
enum TSpacingSide : std::uint8_t {
  SideLeft = 1,
  SideTop = 2,
  SideRight = 4,
  SideBottom = 8,
  SideAll = 15,
};

struct TSpacingOp {
  TSpacingOpKind Kind = TSpacingOpKind::MarginStep;
  std::uint8_t Sides = 0;
  // Steps of the container's spacing unit, 0 to 5.
  int Step = 0;
};

// In the order the tokens come, a token's margin before its padding.
std::vector<TSpacingOp> ReadSpacingOps(const TClassTokens& Tokens);

} // namespace corvane
