#pragma once

// Small readers for the layout's class tests. The layout reads class strings token by
// token, never through the parsed values of a style-class record; these helpers read one
// token (or one whole class string) without allocating, so that a pass over thousands of
// children stays cheap.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The tokens of a class string as written and lower-cased, side by side: most class tests
// are made on the lower-cased token, a few on the token as written.
struct TClassTokens {
  std::vector<std::string> Written;
  std::vector<std::string> Lower;
};
TClassTokens ReadClassTokens(std::string_view Classes);
TClassTokens LowerCasedTokens(std::vector<std::string> Written);

// A token lower-cased (ASCII; class names are ASCII). Short tokens stay in the string's
// inline buffer.
std::string LowerToken(std::string_view Token);

bool StartsWithAny(std::string_view Text, std::initializer_list<std::string_view> Prefixes);
bool ContainsAny(std::string_view Text, std::initializer_list<std::string_view> Needles);
inline bool Contains(std::string_view Text, std::string_view Needle) {
  return Text.find(Needle) != std::string_view::npos;
}

// The number of pieces Text splits into at Separator, empty pieces kept ("a--b" has 3).
std::size_t CountPieces(std::string_view Text, char Separator);

// The integer of a class-name piece ("12", "-3", "$1F"), or nothing.
std::optional<int> ReadClassInteger(std::string_view Text);

// A decimal number written in a class ("12.5", "-3", "1e2"), with the application's decimal
// separator ('.' unless changed); nothing for unreadable text and for numbers beyond a Single.
std::optional<double> ReadClassDecimal(std::string_view Text);

// The spacing step of a lower-cased token that splits at "-" into exactly two pieces whose
// second piece is an integer from 0 to 5 ("mt-3" gives 3); nothing otherwise.
std::optional<int> SpacingStep(std::string_view LowerCaseToken);

// Text with a final "px" removed.
std::string_view WithoutPxSuffix(std::string_view Text);

} // namespace corvane
