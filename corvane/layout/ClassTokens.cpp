/*
 * Splits class strings into tokens and reads numbers, prefixes and pieces out of them for the
 * layout's class tests. A class string is split once and kept both as written and lower-cased; the
 * other readers then work on views of single tokens. Unreadable or out-of-range numbers come back
 * as an empty optional, so a caller can tell a malformed class from a zero.
 */
#include <corvane/layout/ClassTokens.h>

#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>

#include <cmath>
#include <limits>

namespace corvane {

TClassTokens ReadClassTokens(std::string_view Classes) { return LowerCasedTokens(SplitClasses(Classes)); }

TClassTokens LowerCasedTokens(std::vector<std::string> Written) {
  TClassTokens tokens;
  tokens.Lower.reserve(Written.size());
  for (const std::string& token : Written) tokens.Lower.push_back(LowerCaseAscii(token));
  // Moved only after the loop has read it. Both vectors keep the same order and length, so one
  // index names the same token in each.
  tokens.Written = std::move(Written);
  return tokens;
}

std::string LowerToken(std::string_view Token) { return LowerCaseAscii(Token); }

bool StartsWithAny(std::string_view Text, std::initializer_list<std::string_view> Prefixes) {
  for (std::string_view prefix : Prefixes) {
    if (Text.starts_with(prefix)) return true;
  }
  return false;
}

bool ContainsAny(std::string_view Text, std::initializer_list<std::string_view> Needles) {
  for (std::string_view needle : Needles) {
    if (Contains(Text, needle)) return true;
  }
  return false;
}

// Counting starts at one, so text without a separator, even empty text, is one piece.
std::size_t CountPieces(std::string_view Text, char Separator) {
  std::size_t pieces = 1;
  for (char c : Text) {
    if (c == Separator) ++pieces;
  }
  return pieces;
}

std::optional<int> ReadClassInteger(std::string_view Text) {
  if (auto value = TryParseCSSInteger(Text)) return static_cast<int>(*value);
  return std::nullopt;
}

std::optional<double> ReadClassDecimal(std::string_view Text) {
  const auto value = ReadDecimal(Text, Application().FormatSettings());
  // Every length a class sets is a Single: a number beyond the largest one is no length.
  if (!value || std::abs(*value) > double{std::numeric_limits<float>::max()}) return std::nullopt;
  return value;
}

std::optional<int> SpacingStep(std::string_view LowerCaseToken) {
  const std::size_t dash = LowerCaseToken.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view rest = LowerCaseToken.substr(dash + 1);
  // A second dash means more than two pieces: "mt-3" leaves "3" and gives 3, while "mt--3" leaves
  // "-3" and is refused.
  if (rest.find('-') != std::string_view::npos) return std::nullopt;
  const auto step = ReadClassInteger(rest);
  if (!step || *step < 0 || *step > 5) return std::nullopt;
  return step;
}

// Removes one lower-case suffix at most: "12px" gives "12", and "px" alone gives empty text.
std::string_view WithoutPxSuffix(std::string_view Text) {
  if (Text.ends_with("px")) Text.remove_suffix(2);
  return Text;
}

} // namespace corvane
