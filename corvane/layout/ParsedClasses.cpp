/*
 * Splits a class string into tokens and boils them down to flags, column rules and margin figures.
 * The TParsedClasses constructor reads the tokens first, derives the column rules and spacing
 * operations from them, then sets flags from the whole string and from each token.
 * TSharedClassReadings hands one constant reading to the holders of equal strings and remembers it
 * only weakly. ColumnSpanAt runs later, because its answer depends on the breakpoint and column
 * count of the moment.
 */
#include <corvane/layout/ParsedClasses.h>

#include <corvane/platform/Text.h>
#include <corvane/types/BreakpointBounds.h>

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

// "col-md-6" splits at its dash into the rank of "md" and span 6, while "col-6" has no second dash
// and gives {-1, 6}. The automatic span is read only from the bare "col-auto".
std::optional<TColumnRule> ReadColumnRule(std::string_view Lower) {
  if (!Lower.starts_with("col-")) return std::nullopt;
  const std::string_view rest = Lower.substr(4);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) {
    if (rest == "auto") return TColumnRule{-1, -1};
    if (const auto n = ReadClassInteger(rest)) return TColumnRule{-1, *n};
    return std::nullopt;
  }
  const std::string_view number = rest.substr(dash + 1);
  if (number.find('-') != std::string_view::npos) return std::nullopt;
  const int breakpoint = BreakpointRank(rest.substr(0, dash));
  const auto n = ReadClassInteger(number);
  // A negative rank must not get through: -1 in a rule means every breakpoint.
  if (breakpoint < 0 || !n) return std::nullopt;
  return TColumnRule{breakpoint, *n};
}

// Only the prefix counts, so "mt-auto" passes as well as "mt-3". The first-letter test merely
// spares other tokens the list.
bool IsSpacingStepClass(std::string_view Lower) {
  return (Lower.starts_with('p') || Lower.starts_with('m')) &&
         StartsWithAny(Lower, {"p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-", "m-", "mt-", "mb-", "ml-", "mr-", "mx-",
                               "my-"});
}

// Called with written and with lower-cased tokens: "H-50" counts only in the lower-cased reading.
bool IsHeightClass(std::string_view Token) { return StartsWithAny(Token, {"h-", "vh-", "min-vh-", "mh-"}); }

bool IsWidthLimit(std::string_view Lower) {
  return Lower == "mw-100" || Lower.starts_with("min-w-") || Lower.starts_with("max-w-");
}

// Wider than what sets Pull: "clearfix", "center-block" and "float-none" raise the flag but leave
// Pull alone.
bool IsPullClass(std::string_view Lower) {
  return Lower == "pull-left" || Lower == "float-left" || Lower == "pull-right" || Lower == "float-right" ||
         Lower == "center-block" || Lower == "clearfix" || Lower == "float-none";
}

// The margin, padding and centring classes that class application sets margins or
// paddings from.
bool IsSpacingClass(std::string_view Lower) {
  return IsSpacingStepClass(Lower) || Lower == "align-items-center" || Lower == "justify-content-center" ||
         Lower == "center-self";
}

// "my-auto" is not among these; CentresVertically answers for it.
bool IsAutoMargin(std::string_view Lower) {
  return Lower == "mx-auto" || Lower == "mt-auto" || Lower == "mb-auto" || Lower == "ml-auto" || Lower == "mr-auto";
}

// The margin step a token sets on the top and on the bottom ("m-N" and "my-N" set both).
void NoteVerticalMarginStep(std::string_view Lower, TParsedClasses& Parsed) {
  // The length test admits a single character after "m-": "m-3" sets both sides, "m-10" neither.
  const bool both = (Lower.size() == 3 && Lower.starts_with("m-")) || Lower.starts_with("my-");
  const bool top = both || Lower.starts_with("mt-");
  const bool bottom = both || Lower.starts_with("mb-");
  if (!top && !bottom) return;
  const auto step = SpacingStep(Lower);
  if (!step) return;
  // The largest step wins whatever the order: "mt-4 m-2" leaves 4 for the top and 2 for the
  // bottom.
  if (top) Parsed.LargestTopMarginStep = std::max(Parsed.LargestTopMarginStep, *step);
  if (bottom) Parsed.LargestBottomMarginStep = std::max(Parsed.LargestBottomMarginStep, *step);
}

std::optional<TAutoMarginX> AutoMarginXOf(std::string_view Lower) {
  if (Lower == "mx-auto") return TAutoMarginX::Centre;
  if (Lower == "ml-auto") return TAutoMarginX::Left;
  if (Lower == "mr-auto") return TAutoMarginX::Right;
  return std::nullopt;
}

// The integer after Prefix in Piece, a final "px" removed; nothing when Piece does not start
// with Prefix or the rest is no integer.
std::optional<int> PixelsAfter(std::string_view Piece, std::string_view Prefix) {
  if (!Piece.starts_with(Prefix)) return std::nullopt;
  // "max-w-300px" and "max-w-300" both give 300 here, though ReadWidthLimits takes the bare number
  // as a percentage.
  return ReadClassInteger(WithoutPxSuffix(Piece.substr(Prefix.size())));
}

// "min-w-100 min-w-200" leaves 100 as the first minimum and 200 as the last. An unreadable token
// changes neither.
void NoteAutomaticWidth(std::string_view Written, TParsedClasses& Parsed) {
  if (const auto minWidth = PixelsAfter(Written, "min-w-")) {
    if (!Parsed.FirstMinWidthPixels) Parsed.FirstMinWidthPixels = *minWidth;
    Parsed.LastMinWidthPixels = *minWidth;
  }
  if (const auto maxWidth = PixelsAfter(Written, "max-w-")) Parsed.LastMaxWidthPixels = *maxWidth;
}

} // namespace

std::vector<TColumnRule> ReadColumnRules(const TClassTokens& Tokens) {
  std::vector<TColumnRule> rules;
  for (const std::string& lower : Tokens.Lower)
    if (const auto rule = ReadColumnRule(lower)) rules.push_back(*rule);
  return rules;
}

// With "col-12 col-md-6" the span is 12 below "md" and 6 from there up; written the other way
// round it is 12 throughout. A span outside 1 to Columns is passed over, so the earlier result
// stands.
int ColumnSpanAt(const std::vector<TColumnRule>& Rules, int Breakpoint, int Columns) {
  // The last applicable column class in reading order wins, whatever its breakpoint.
  int result = 12;
  for (const TColumnRule& rule : Rules) {
    if (rule.FromBreakpoint > Breakpoint) continue;
    if (rule.Span == -1 && rule.FromBreakpoint == -1) result = -1;
    else if (rule.Span >= 1 && rule.Span <= Columns) result = rule.Span;
  }
  return result;
}

// The caller must keep the returned pointer, since the table alone does not keep a reading alive.
std::shared_ptr<const TParsedClasses> TSharedClassReadings::Read(const std::string& Classes) {
  std::weak_ptr<const TParsedClasses>& kept = readings_[Classes];
  if (std::shared_ptr<const TParsedClasses> reading = kept.lock()) return reading;
  auto reading = std::make_shared<const TParsedClasses>(Classes);
  // Stored before pruning, while the local pointer holds the reading: an entry still expired would
  // be erased and leave the reference dangling.
  kept = reading;
  if (readings_.size() > pruneAt_) {
    std::erase_if(readings_, [](const auto& entry) { return entry.second.expired(); });
    // With 50 readings left the next pruning comes above 100 entries; with 10 left the floor of 64
    // applies.
    pruneAt_ = std::max<std::size_t>(64, 2 * readings_.size());
  }
  return reading;
}

bool IsViewportHeightToken(std::string_view LowerToken) {
  return LowerToken.starts_with("vh-") || LowerToken.starts_with("min-vh-");
}

// Tokens must stay declared ahead of ColumnRules and SpacingOps in the class, because members are
// built in declaration order and both read it.
TParsedClasses::TParsedClasses(std::string_view Classes)
    : Tokens(ReadClassTokens(TrimView(Classes))), ColumnRules(ReadColumnRules(Tokens)),
      SpacingOps(ReadSpacingOps(Tokens)) {
  const std::string_view trimmed = TrimView(Classes);
  Empty = trimmed.empty();
  // These tests search the whole string, so a match may lie inside a longer token, as "w-100" does
  // in "mw-100".
  StartsNewRow = ContainsAny(trimmed, {"w-100", "d-block"});
  KeepsMargins = ContainsAny(trimmed, {"my-auto", "mx-auto", "mt-auto", "mb-auto", "ml-auto", "mr-auto", "m-", "mt-", "mb-",
                                      "ml-", "mr-", "my-", "mx-", "justify-content-center", "center-self",
                                      "align-items-center"});
  CentresInRow = ContainsAny(trimmed, {"mx-auto", "justify-content-center", "center-self"});
  CentresVertically = Contains(trimmed, "my-auto");
  for (const std::string& written : Tokens.Written) {
    HasWrittenHeightClass = HasWrittenHeightClass || IsHeightClass(written);
    HasWrittenColumnClass = HasWrittenColumnClass || written.starts_with("col-");
    NoteAutomaticWidth(written, *this);
  }
  for (const std::string& lower : Tokens.Lower) {
    SetsSpacing = SetsSpacing || IsSpacingStepClass(lower);
    HasViewportHeight = HasViewportHeight || IsViewportHeightToken(lower);
    HasHeightClass = HasHeightClass || IsHeightClass(lower);
    HasWidthLimit = HasWidthLimit || IsWidthLimit(lower);
    HasAutoMargin = HasAutoMargin || IsAutoMargin(lower);
    HasAlignClass = HasAlignClass || lower.starts_with("align-");
    HasPullClass = HasPullClass || IsPullClass(lower);
    HasSpacingClass = HasSpacingClass || IsSpacingClass(lower);
    NoteVerticalMarginStep(lower, *this);
    if (const auto margin = AutoMarginXOf(lower)) AutoMarginsX.push_back(*margin);
    // Left wins in either order: it overwrites a right pull, while right is taken only when
    // nothing is set yet.
    if (lower == "pull-left" || lower == "float-left") Pull = TGridPull::Left;
    if ((lower == "pull-right" || lower == "float-right") && Pull == TGridPull::None) Pull = TGridPull::Right;
  }
}

} // namespace corvane
