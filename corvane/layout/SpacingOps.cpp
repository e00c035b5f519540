#include <corvane/layout/SpacingOps.h>

#include <optional>
#include <string_view>

namespace corvane {

namespace {

// The sides of a step class's prefix ("mt-" top, "mx-" left and right, ...), by its letter
// after "m" or "p"; nothing for a prefix that is not a step class.
std::optional<std::uint8_t> SidesOfPrefix(std::string_view Lower, char Property) {
  if (Lower.size() == 3 && Lower[0] == Property && Lower[1] == '-') return SideAll;
  if (Lower.size() < 3 || Lower[0] != Property || Lower[2] != '-') return std::nullopt;
  switch (Lower[1]) {
  case 't': return SideTop;
  case 'b': return SideBottom;
  case 'l': return SideLeft;
  case 'r': return SideRight;
  case 'x': return SideLeft | SideRight;
  case 'y': return SideTop | SideBottom;
  default: return std::nullopt;
  }
}

std::optional<TSpacingOp> MarginOp(std::string_view Lower) {
  using enum TSpacingOpKind;
  if (Lower == "my-auto" || Lower == "align-items-center") return TSpacingOp{CentreVertically};
  if (Lower == "mx-auto" || Lower == "justify-content-center" || Lower == "center-self")
    return TSpacingOp{CentreHorizontally};
  if (Lower == "mt-auto") return TSpacingOp{AutoTop};
  if (Lower == "mb-auto") return TSpacingOp{AutoBottom};
  if (Lower == "ml-auto") return TSpacingOp{AutoLeft};
  if (Lower == "mr-auto") return TSpacingOp{AutoRight};
  const auto sides = SidesOfPrefix(Lower, 'm');
  if (!sides) return std::nullopt;
  const auto step = SpacingStep(Lower);
  if (!step) return std::nullopt;
  return TSpacingOp{MarginStep, *sides, *step};
}

std::optional<TSpacingOp> PaddingOp(std::string_view Lower) {
  const auto sides = SidesOfPrefix(Lower, 'p');
  if (!sides) return std::nullopt;
  const auto step = SpacingStep(Lower);
  if (!step) return std::nullopt;
  return TSpacingOp{TSpacingOpKind::PaddingStep, *sides, *step};
}

} // namespace

std::vector<TSpacingOp> ReadSpacingOps(const TClassTokens& Tokens) {
  std::vector<TSpacingOp> ops;
  for (const std::string& lower : Tokens.Lower) {
    if (lower.starts_with("col-")) continue; // the commonest token, and never a spacing class
    if (const auto op = MarginOp(lower)) ops.push_back(*op);
    if (const auto op = PaddingOp(lower)) ops.push_back(*op);
  }
  return ops;
}

} // namespace corvane
