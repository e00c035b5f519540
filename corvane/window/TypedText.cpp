/*
 * Decodes UTF-8 by taking one code point at a time off the front of a view until it is empty; each
 * step removes at least one byte, so the loop ends on malformed input too.
 */
#include <corvane/window/TypedText.h>

namespace corvane {

namespace {

// Decodes one code point at the start of Text and removes its bytes; a malformed sequence
// gives U+FFFD for its first byte.
char32_t TakeCodePoint(std::string_view& Text) {
  constexpr char32_t Replacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(Text.front());
  std::size_t length = 1;
  char32_t code = lead;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0x80) {
    Text.remove_prefix(1);
    return Replacement;
  }
  if (Text.size() < length) {
    Text.remove_prefix(1);
    return Replacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(Text[i]);
    if ((next & 0xC0U) != 0x80U) {
      Text.remove_prefix(1);
      return Replacement;
    }
    code = (code << 6U) | (next & 0x3FU);
  }
  // These values pass the bit checks above but are not valid UTF-8. E0 80 80 decodes to 0, below
  // 0x800, so only E0 is removed; the two bytes left then give U+FFFD each.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool invalid = overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
  Text.remove_prefix(invalid ? 1 : length);
  return invalid ? Replacement : code;
}

} // namespace

std::u32string CodePointsOf(std::string_view Utf8) {
  std::u32string codes;
  while (!Utf8.empty()) codes += TakeCodePoint(Utf8);
  return codes;
}

} // namespace corvane
