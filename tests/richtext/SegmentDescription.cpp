/*
 * Turns parsed markup segments into compact strings. The list form calls the single-segment form
 * for each element and joins the results with spaces. The single form tests for a line break, then
 * a table, then an image, and otherwise quotes the text and appends its style marks.
 */
#include "SegmentDescription.h"

#include <fmt/format.h>

#include <string_view>

namespace corvane::testing {

namespace {

// The alignment's numeric value is the index here and in the next array, so the names must stay in
// the order of the enumerators.
constexpr std::string_view ImageAlignmentNames[] = {"top", "middle", "bottom", "left", "right", "center"};
constexpr std::string_view TextAlignmentNames[] = {"left", "center", "right"};

std::string Flags(const THTMLTextStyle& Style) {
  std::string flags;
  auto add = [&flags](std::string_view Flag) {
    if (!flags.empty()) flags += ' ';
    flags += Flag;
  };
  if (Style.IsBold) add("bold");
  if (Style.IsItalic) add("italic");
  if (Style.IsUnderline) add("underline");
  if (Style.IsStrikeOut) add("strike");
  // Size 12 goes unmentioned: bold text at 12 gives "(bold)", at 14 "(bold size=14)".
  if (Style.FontSize != 12) add(fmt::format("size={}", Style.FontSize));
  if (Style.Color != 0) add(fmt::format("color=#{:08X}", Style.Color));
  if (Style.BackgroundColor != 0) add(fmt::format("bg=#{:08X}", Style.BackgroundColor));
  if (Style.IsBulletPoint) add("bullet");
  if (Style.IsLink) add(fmt::format("link={}", Style.LinkHref));
  if (Style.HorizontalAlignment != TTextHorizontalAlignment::haLeft)
    add(TextAlignmentNames[static_cast<int>(Style.HorizontalAlignment)]);
  return flags.empty() ? std::string() : "(" + flags + ")";
}

} // namespace

std::string Describe(const THTMLTextSegment& Segment) {
  const THTMLTextStyle& style = Segment.Style;
  if (Segment.IsLineBreak) return style.ClearFloats.empty() ? "<br>" : "<br clear=" + style.ClearFloats + ">";
  if (style.IsTable) {
    // The first row alone gives the column count, so rows of 1 and 3 cells are described as 2x1.
    const std::size_t columns = style.TableData.Rows.empty() ? 0 : style.TableData.Rows.front().Cells.size();
    return fmt::format("[table {}x{}]", style.TableData.Rows.size(), columns);
  }
  if (style.IsImage) {
    return fmt::format("[img {} {}x{} {}]{}", style.ImageName, style.ImageWidth, style.ImageHeight,
                       ImageAlignmentNames[static_cast<int>(style.ImageAlignment)], Segment.Text.empty() ? "" : "'" + Segment.Text + "'");
  }
  return "'" + Segment.Text + "'" + Flags(style);
}

std::string Describe(const std::vector<THTMLTextSegment>& Segments) {
  std::string text;
  for (const THTMLTextSegment& segment : Segments) {
    if (!text.empty()) text += ' ';
    text += Describe(segment);
  }
  return text;
}

} // namespace corvane::testing
