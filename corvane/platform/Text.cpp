/*
 * ASCII-only case and blank handling, plus UTF-8 encoding and length counting. Bytes of 0x80 and
 * above pass through the case and trim helpers unchanged, so UTF-8 sequences stay whole.
 */
#include <corvane/platform/Text.h>

namespace corvane {

std::string LowerCaseAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLowerAscii(c);
  return result;
}

std::string UpperCaseAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}

std::string_view TrimView(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

// The lead byte's high bits give the sequence length, and each following byte carries six more
// bits under 0x80. U+20AC takes the three-byte branch: 0xE0|2, 0x80|2, 0x80|0x2C, giving E2 82 AC.
void AppendUtf8(std::string& Text, char32_t c) {
  if (c < 0x80) {
    Text += static_cast<char>(c);
  } else if (c < 0x800) {
    Text += static_cast<char>(0xC0 | (c >> 6));
    Text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    Text += static_cast<char>(0xE0 | (c >> 12));
    Text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    Text += static_cast<char>(0xF0 | (c >> 18));
    Text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    Text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Counts lead bytes only, without validating. "a" plus a four-byte emoji gives 1 + 2 = 3 units.
std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;   // continuation byte
    units += (c >= 0xF0) ? 2 : 1;       // four-byte sequences are surrogate pairs
  }
  return units;
}

} // namespace corvane
