// The attribute readers of the markup parser. Each pattern is compiled once, on first use.
// The patterns are not anchored to attribute boundaries: "color" also finds the colour of
// a bgcolor attribute, as stored markup expects.

#include <corvane/richtext/MarkupParser.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/FontSize.h>
#include <corvane/platform/FormatSettings.h>
#include <corvane/platform/RegexPattern.h>
#include <corvane/platform/Text.h>
#include <corvane/platform/TextLayout.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace corvane {

namespace {

// Group 1 of the first match of Pattern in Tag, or empty.
std::string FirstGroup(const TRegexPattern& Pattern, std::string_view Tag) {
  return Pattern.FirstGroup(Tag).value_or(std::string());
}

// A length is at most a layout's largest size: anything beyond is no drawable length, and
// would turn the sums of a line into infinities.
float ReadMarkupDecimal(std::string_view Text) {
  const auto value = ReadDecimal(Text, Application().FormatSettings());
  if (!value) return 0.0F;
  return static_cast<float>(std::clamp(*value, -double{TTextLayout::MaxLayoutSize}, double{TTextLayout::MaxLayoutSize}));
}

// A width or height value: the first "px" (any case) removed, then read as a decimal.
float ReadLength(const TRegexPattern& Pattern, std::string_view Tag) {
  std::string value = FirstGroup(Pattern, Tag);
  if (value.empty()) return 0;
  if (const auto px = LowerCaseAscii(value).find("px"); px != std::string::npos) value.erase(px, 2);
  return ReadMarkupDecimal(value);
}

std::string AlignValue(std::string_view Tag) {
  static const TRegexPattern pattern(R"(align\s*=\s*["']?([^"'\s>]+))");
  return LowerCaseAscii(FirstGroup(pattern, Tag));
}

} // namespace

float THTMLMarkupParser::ReadFontSize(std::string_view Tag) {
  static const TRegexPattern pattern(R"(size\s*=\s*['"]?(\d+(?:\.\d+)?)['"]?)");
  const std::optional<double> size = ReadDecimal(FirstGroup(pattern, Tag), Application().FormatSettings());
  return size && *size > 0 ? BoundedFontSize(*size) : 0.0F;
}

TAlphaColor THTMLMarkupParser::ReadColor(std::string_view Tag) {
  static const TRegexPattern pattern(R"(color\s*=\s*['"]?([^'">\s]+)['"]?)");
  return ParseColor(FirstGroup(pattern, Tag));
}

TAlphaColor THTMLMarkupParser::ReadBackgroundColor(std::string_view Tag) {
  static const TRegexPattern bgcolor(R"(bgcolor\s*=\s*['"]?([^'">\s]+)['"]?)");
  static const TRegexPattern color(R"(color\s*=\s*['"]?([^'">\s]+)['"]?)");
  // In a <bgcolor ...> tag the colour is written as a plain color attribute.
  const bool bgcolorTag = LowerCaseAscii(Tag).starts_with("bgcolor");
  return ParseColor(FirstGroup(bgcolorTag ? color : bgcolor, Tag));
}

std::string THTMLMarkupParser::ReadHref(std::string_view Tag) {
  static const TRegexPattern pattern(R"(href\s*=\s*['"]?([^'">\s]+)['"]?)");
  return FirstGroup(pattern, Tag);
}

float THTMLMarkupParser::ReadWidth(std::string_view Tag) {
  static const TRegexPattern pattern(R"(width\s*=\s*["']?([^"'\s>]+))");
  return ReadLength(pattern, Tag);
}

float THTMLMarkupParser::ReadHeight(std::string_view Tag) {
  static const TRegexPattern pattern(R"(height\s*=\s*["']?([^"'\s>]+))");
  return ReadLength(pattern, Tag);
}

TImageAlignment THTMLMarkupParser::ReadImageAlignment(std::string_view Tag) {
  const std::string value = AlignValue(Tag);
  if (value == "top") return TImageAlignment::iaTop;
  if (value == "bottom") return TImageAlignment::iaBottom;
  if (value == "left") return TImageAlignment::iaLeft;
  if (value == "right") return TImageAlignment::iaRight;
  if (value == "center") return TImageAlignment::iaCenter;
  return TImageAlignment::iaMiddle;
}

TTextHorizontalAlignment THTMLMarkupParser::ReadTextAlignment(std::string_view Tag) {
  const std::string value = AlignValue(Tag);
  if (value == "center") return TTextHorizontalAlignment::haCenter;
  if (value == "right") return TTextHorizontalAlignment::haRight;
  return TTextHorizontalAlignment::haLeft;
}

std::string THTMLMarkupParser::ReadSource(std::string_view Tag) {
  static const TRegexPattern pattern(R"(src\s*=\s*["']?([^"'\s>]+))");
  return FirstGroup(pattern, Tag);
}

std::string THTMLMarkupParser::ReadClear(std::string_view Tag) {
  static const TRegexPattern pattern(R"(clear\s*=\s*["']?([^"'\s>]+)["']?)");
  const std::string value = LowerCaseAscii(Trim(FirstGroup(pattern, Tag)));
  return value == "left" || value == "right" || value == "both" ? value : std::string();
}

std::string THTMLMarkupParser::ReadAttribute(std::string_view Tag, std::string_view Name) {
  // One compiled pattern per attribute name; the name is taken literally.
  static std::map<std::string, std::unique_ptr<TRegexPattern>, std::less<>> patterns;
  auto found = patterns.find(Name);
  if (found == patterns.end()) {
    auto pattern = std::make_unique<TRegexPattern>("\\Q" + std::string(Name) + R"(\E\s*=\s*["']?([^"'\s>]+)["']?)");
    found = patterns.emplace(std::string(Name), std::move(pattern)).first;
  }
  return Trim(FirstGroup(*found->second, Tag));
}

} // namespace corvane
