#pragma once

// String helpers shared by the whole library. Class names and property names compare
// ASCII case-insensitively; lengths that the behaviour counts in characters are UTF-16
// code units.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// Inline: it runs for every character of every class string in every layout pass.
inline char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerCaseAscii(std::string_view text);
std::string UpperCaseAscii(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);
// Removes blanks and control characters (code points <= ' ') at both ends.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
// Appends the UTF-8 bytes of one code point (the caller passes valid code points).
void AppendUtf8(std::string& Text, char32_t c);
// The number of UTF-16 code units of a UTF-8 string.
std::size_t Utf16Length(std::string_view utf8);

} // namespace corvane
