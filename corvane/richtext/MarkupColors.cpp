// Colours in markup: a fixed table of names and the "#RGB" / "#RRGGBB" hex forms.

#include <corvane/richtext/MarkupParser.h>

#include <corvane/platform/Text.h>

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {

namespace {

// ParseColor compares lower-cased input for equality, so names here must be lower case. Every
// entry has alpha FF, which keeps it distinct from the 0 that means "no colour". The array size is
// written out and has to grow with a new entry.
constexpr std::array<std::pair<std::string_view, TAlphaColor>, 30> NamedColors{{
    {"red", 0xFFFF0000},       {"green", 0xFF008000},      {"blue", 0xFF0000FF},
    {"black", 0xFF000000},     {"white", 0xFFFFFFFF},      {"yellow", 0xFFFFFF00},
    {"orange", 0xFFFFA500},    {"purple", 0xFF800080},     {"lime", 0xFF00FF00},
    {"navy", 0xFF000080},      {"aqua", 0xFF00FFFF},       {"cyan", 0xFF00FFFF},
    {"fuchsia", 0xFFFF00FF},   {"magenta", 0xFFFF00FF},    {"gray", 0xFF808080},
    {"silver", 0xFFC0C0C0},    {"maroon", 0xFF800000},     {"olive", 0xFF808000},
    {"teal", 0xFF008080},      {"lightblue", 0xFFADD8E6},  {"lightgreen", 0xFF90EE90},
    {"lightgray", 0xFFD3D3D3}, {"lightgrey", 0xFFD3D3D3},  {"darkblue", 0xFF00008B},
    {"darkgreen", 0xFF006400}, {"darkred", 0xFF8B0000},    {"darkgray", 0xFFA9A9A9},
    {"darkgrey", 0xFFA9A9A9},  {"brown", 0xFFA52A2A},      {"pink", 0xFFFFC0CB},
}};

// Upper-case digits count as invalid here; ParseColor has already lower-cased the value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes the digits without the "#". The short form doubles each digit, so "f80" becomes "ff8800"
// and then 0xFFFF8800. Any other length, or one bad digit, gives 0.
TAlphaColor ParseHexColor(std::string_view Hex) {
  std::string digits;
  if (Hex.size() == 3) {
    for (char c : Hex) digits.append(2, c);
  } else if (Hex.size() == 6) {
    digits = Hex;
  } else {
    return 0;
  }
  TAlphaColor rgb = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return 0;
    rgb = (rgb << 4) | static_cast<TAlphaColor>(digit);
  }
  // The opaque alpha also keeps black apart from a failure: "000000" gives 0xFF000000, not 0.
  return 0xFF000000 | rgb;
}

} // namespace

TAlphaColor THTMLMarkupParser::ParseColor(std::string_view Value) {
  const std::string v = LowerCaseAscii(TrimView(Value));
  // A leading "#" settles the form; a malformed hex value is not looked up as a name.
  if (v.starts_with('#')) return ParseHexColor(std::string_view(v).substr(1));
  const auto named = std::find_if(NamedColors.begin(), NamedColors.end(),
                                  [&v](const auto& entry) { return entry.first == v; });
  return named == NamedColors.end() ? 0 : named->second;
}

} // namespace corvane
