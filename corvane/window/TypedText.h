#pragma once

// Typed text as the form receives it: one character (code point) after another.

#include <string>
#include <string_view>

namespace corvane {

// The code points of UTF-8 text; each malformed byte gives U+FFFD, so that nothing typed is
// silently lost.
std::u32string CodePointsOf(std::string_view Utf8);

} // namespace corvane
