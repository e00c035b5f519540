// Tables in markup: <table> collects rows, <tr> collects cells, <td>/<th> collect the cell's
// plain text and its styled runs; </table> adds the whole table as one segment.

#include <corvane/richtext/MarkupParser.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/FormatSettings.h>
#include <corvane/platform/Text.h>

namespace corvane {

namespace {

constexpr TAlphaColor DefaultBorderColor = 0xFF808080;
constexpr TAlphaColor DefaultHeaderBackground = 0xFFF0F0F0;

// Every "<br>" (any case) of a cell's text as a line break.
std::string WithLineBreaks(const std::string& CellText) {
  // Positions found in the lower-cased copy are used on the original, which works because ASCII
  // lowering keeps the length. For "a<BR>b" the match is at 1 and copying resumes at 5, giving
  // "a\r\nb".
  std::string result;
  const std::string lower = LowerCaseAscii(CellText);
  std::size_t from = 0;
  for (std::size_t at = lower.find("<br>"); at != std::string::npos; at = lower.find("<br>", from)) {
    result.append(CellText, from, at - from);
    result += "\r\n";
    from = at + 4;
  }
  result.append(CellText, from);
  return result;
}

} // namespace

void THTMLMarkupParser::OpenTable(const std::string& Tag) {
  FInTable = true;
  const std::string border = ReadAttribute(Tag, "border");
  // A missing border attribute or exactly "0" means no border; any other value turns it on, and
  // its number is not kept.
  FTableHasBorder = !border.empty() && border != "0";
  FTableBorderColor = ParseColor(ReadAttribute(Tag, "bordercolor"));
  FTableHeaderBg = ParseColor(ReadAttribute(Tag, "headerbg"));
  FTableHeaderText = ParseColor(ReadAttribute(Tag, "headercolor"));
  FRows.clear();
}

void THTMLMarkupParser::CloseTable() {
  if (FInTable) {
    THTMLTextSegment segment;
    segment.Style = FCurrent;
    segment.Style.IsTable = true;
    TTableData& table = segment.Style.TableData;
    // The style was copied from FCurrent, so its table data is reset before being filled.
    table = TTableData{};
    table.Rows = std::move(FRows);
    table.HasBorder = FTableHasBorder;
    table.BorderColor = FTableBorderColor != 0 ? FTableBorderColor : DefaultBorderColor;
    table.HeaderBgColor = FTableHeaderBg != 0 ? FTableHeaderBg : DefaultHeaderBackground;
    // Unlike the two colours above, this one gets no default: 0 is passed on as "not set".
    table.HeaderTextColor = FTableHeaderText;
    FSegments.push_back(std::move(segment));
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before reuse.
    FRows.clear();
  }
  FInTable = false;
  Pop();
}

void THTMLMarkupParser::OpenRow() {
  // A row outside a table is ignored, and so are its cells, since OpenCell requires FInRow.
  if (!FInTable) return;
  FInRow = true;
  FCells.clear();
}

void THTMLMarkupParser::CloseRow() {
  if (FInRow) {
    // A row joins the table only here, with the cells that CloseCell has collected since OpenRow.
    FRows.push_back({std::move(FCells), 0});
    FCells.clear();
  }
  FInRow = false;
}

void THTMLMarkupParser::OpenCell(const std::string& Tag, bool IsHeader) {
  if (!FInRow) return;
  FInCell = true;
  FCellIsHeader = IsHeader;
  FCellText.clear();
  FCellSegments.clear();
  // Image fields still set in FCurrent would make EmitText store the cell's text as an image run.
  ClearImageFields();
  FCellTextColor = ParseColor(ReadAttribute(Tag, "color"));
  const std::string width = ReadAttribute(Tag, "width");
  // A missing or unreadable width becomes 0.
  FCellWidth = static_cast<float>(ReadDecimal(width, Application().FormatSettings()).value_or(0));
}

void THTMLMarkupParser::CloseCell() {
  if (FInCell) {
    TTableCell cell;
    if (FCellSegments.empty()) {
      cell.Content = Trim(WithLineBreaks(FCellText));
    } else {
      // Must run before the segments are moved away. Breaks carry no text, so runs "a" and "b"
      // around a break give the content "ab", and the break itself survives only in Segments.
      for (const THTMLTextSegmentBase& segment : FCellSegments) cell.Content += segment.Text;
      cell.Segments = std::move(FCellSegments);
    }
    FCellSegments.clear();
    cell.IsHeader = FCellIsHeader;
    cell.TextColor = FCellTextColor;
    cell.Width = FCellWidth;
    FCells.push_back(std::move(cell));
    FCellText.clear();
  }
  // From here until the next cell, Parse and NewLine drop text between the table's tags.
  FInCell = false;
}

} // namespace corvane
