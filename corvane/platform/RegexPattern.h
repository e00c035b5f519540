#pragma once

// TRegexPattern: a PCRE2 regular expression compiled once, matching UTF-8 text without
// regard to case. Matching is bounded (match and depth limits), so that a pattern that
// would backtrack catastrophically on some text fails to match instead of hanging.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class TRegexPattern {
public:
  // Throws corvane::Exception with PCRE2's message when Pattern does not compile.
  explicit TRegexPattern(std::string_view Pattern);
  ~TRegexPattern();
  TRegexPattern(const TRegexPattern&) = delete;
  TRegexPattern& operator=(const TRegexPattern&) = delete;

  // Capture group 1 of the first match in Subject, or nothing when there is no match (or
  // the match limits are reached). Invalid UTF-8 in Subject never matches.
  [[nodiscard]] std::optional<std::string> FirstGroup(std::string_view Subject) const;

private:
  struct TCompiled;
  std::unique_ptr<TCompiled> compiled_;
};

} // namespace corvane
