// "Did you mean" for a refused class: the closest name among the known classes and the
// pattern classes' usual spellings, by edit distance; among equally close names the one
// whose number is nearest wins ("m-6" suggests "m-5", "col-md-13" suggests "col-md-12").

#include "ClassStringCheck.h"

#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace corvane::host {

namespace {

const std::vector<std::string>& SuggestionCandidates() {
  static const std::vector<std::string> candidates = [] {
    std::vector<std::string> names;
    for (const std::string& known : KnownCSSClasses()) names.push_back(LowerCaseAscii(known));
    for (const char* pattern : {"col", "col-auto", "h-auto", "h-100", "w-100", "mw-100", "vh-100", "align-top",
                                "align-middle", "align-bottom", "align-baseline"})
      names.emplace_back(pattern);
    for (int span = 1; span <= 12; ++span) names.push_back("col-" + std::to_string(span));
    return names;
  }();
  return candidates;
}

std::size_t EditDistance(std::string_view A, std::string_view B) {
  std::vector<std::size_t> row(B.size() + 1);
  for (std::size_t j = 0; j <= B.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= A.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= B.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (A[i - 1] == B[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[B.size()];
}

// The number a class name ends with, if any.
std::optional<long> TrailingNumber(std::string_view Name) {
  std::size_t start = Name.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(Name[start - 1])) != 0) --start;
  if (start == Name.size()) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(Name.data() + start, Name.data() + Name.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

long NumberGap(std::string_view Token, std::string_view Candidate) {
  const auto a = TrailingNumber(Token);
  const auto b = TrailingNumber(Candidate);
  if (!a || !b) return std::numeric_limits<long>::max();
  return std::labs(*a - *b);
}

} // namespace

std::optional<std::string> SuggestClass(std::string_view Token) {
  const std::string lower = LowerCaseAscii(Token);
  // A pattern class in the wrong case ("H-100"): the lower-case spelling is the fix.
  if (lower != Token && IsValidCSSClass(lower)) return lower;
  const std::size_t limit = std::max<std::size_t>(2, lower.size() / 3);
  const std::string* best = nullptr;
  std::size_t bestDistance = limit + 1;
  long bestGap = std::numeric_limits<long>::max();
  for (const std::string& candidate : SuggestionCandidates()) {
    const std::size_t distance = EditDistance(lower, candidate);
    const long gap = NumberGap(lower, candidate);
    if (distance < bestDistance || (distance == bestDistance && gap < bestGap)) {
      best = &candidate;
      bestDistance = distance;
      bestGap = gap;
    }
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

} // namespace corvane::host
