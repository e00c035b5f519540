#pragma once

// The class-string vocabulary: how a class string splits into tokens, how numbers inside
// class names are read, which class names a style-class record accepts, and the validation
// of a whole class string with its three messages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Calls Visit(token) for every token of a class string, in order. The string splits at
// blanks (U+0020) and nowhere else; each piece is trimmed of U+0000..U+0020 at both ends and
// empty pieces are skipped.
template <class F>
void ForEachCSSToken(std::string_view Text, F&& Visit) {
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!Text.empty()) {
    const std::size_t end = Text.find(' ');
    std::string_view piece = Text.substr(0, end);
    Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) Visit(piece);
  }
}

// The integer of a class name: an optional sign, then decimal digits, or hexadecimal digits
// after a "$", "0x" or "0X" prefix; the whole text must be used and the value must fit a
// signed 32-bit integer. Empty text is not an integer.
std::optional<std::int32_t> TryParseCSSInteger(std::string_view Text);

// The 195 names of the known-class list, family by family (buttons, display, spacing
// steps, text, align-items, justify-content, breakpoint columns, pulls, automatic
// margins, "w-"). Built once per process.
const std::vector<std::string>& KnownCSSClasses();
// Whether Name is in the known-class list, ignoring ASCII letter case.
bool IsKnownCSSClass(std::string_view Name);
// Whether the class string setter accepts Token: a height, width or alignment pattern, a
// column class, or a known class.
bool IsValidCSSClass(std::string_view Token);

// Validates a class string and returns its tokens joined by single blanks, in the given
// order and spelling. Raises corvane::Exception, for the first problem in reading order,
// with "Invalid CSS class detected: <token>", "Duplicate CSS class detected: <token>"
// (exact, case-sensitive repeats) or "Only one of pull-left or pull-right is allowed.".
std::string NormalizeCSSClasses(std::string_view Value);

} // namespace corvane
