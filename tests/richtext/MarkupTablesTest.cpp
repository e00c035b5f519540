// Tables in markup: rows, cells, headers, the table's attributes and the cells' runs.

#include <corvane/richtext/MarkupParser.h>
#include <corvane/richtext/TableGeometry.h>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The table returned lies inside the segments, which belong to the parser: the parser must be a
// named object that outlives the reference, and a further Parse may replace what it refers to.
// Segments must not be empty, as its first element is taken.
const TTableData& OnlyTable(const std::vector<THTMLTextSegment>& Segments) {
  EXPECT_EQ(Segments.size(), 1u);
  EXPECT_TRUE(!Segments.empty() && Segments.front().Style.IsTable);
  return Segments.front().Style.TableData;
}

TEST(MarkupTables, ARowOfADataCellAndAHeaderCell) {
  THTMLMarkupParser parser(nullptr);
  const TTableData& table = OnlyTable(parser.Parse("<table border=1><tr><td>a</td><th>b</th></tr></table>"));
  ASSERT_EQ(table.Rows.size(), 1u);
  const std::vector<TTableCell>& cells = table.Rows[0].Cells;
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].Content, "a");
  EXPECT_FALSE(cells[0].IsHeader);
  EXPECT_EQ(cells[1].Content, "b");
  EXPECT_TRUE(cells[1].IsHeader);
  EXPECT_EQ(cells[1].ColSpan, 1);
  EXPECT_EQ(cells[1].Align, TTableCellAlign::tcaLeft);
  // Row height, column widths and total width are left at 0 or empty: the parser records what the
  // markup says and does no layout.
  EXPECT_EQ(table.Rows[0].Height, 0);
  EXPECT_TRUE(table.HasBorder);
  EXPECT_EQ(table.BorderColor, 0xFF808080u);
  EXPECT_EQ(table.HeaderBgColor, 0xFFF0F0F0u);
  // Zero stands for a colour not given; the border and the header background have visible defaults
  // instead.
  EXPECT_EQ(table.HeaderTextColor, 0u);
  EXPECT_EQ(table.CellPadding, 4);
  EXPECT_EQ(table.CellSpacing, 2);
  EXPECT_TRUE(table.ColumnWidths.empty());
  EXPECT_EQ(table.TotalWidth, 0);
}

TEST(MarkupTables, TableAndCellAttributes) {
  THTMLMarkupParser parser(nullptr);
  const TTableData& table = OnlyTable(parser.Parse(
      "<table border=0 bordercolor=red headerbg=#eee headercolor=navy><tr><td width=50 color=blue>x</td>"
      "<td width=wide>y</td></tr></table>"));
  // The value counts, not the presence of the attribute.
  EXPECT_FALSE(table.HasBorder);
  EXPECT_EQ(table.BorderColor, 0xFFFF0000u);
  EXPECT_EQ(table.HeaderBgColor, 0xFFEEEEEEu);
  EXPECT_EQ(table.HeaderTextColor, 0xFF000080u);
  ASSERT_EQ(table.Rows.at(0).Cells.size(), 2u);
  EXPECT_EQ(table.Rows[0].Cells[0].Width, 50);
  EXPECT_EQ(table.Rows[0].Cells[0].TextColor, 0xFF0000FFu);
  EXPECT_EQ(table.Rows[0].Cells[1].Width, 0) << "an unreadable width is unset";
}

TEST(MarkupTables, CellRunsKeepTheirStylesAndLineBreaks) {
  THTMLMarkupParser parser(nullptr);
  const TTableData& table =
      OnlyTable(parser.Parse("<table><tr><td>plain <b>bold</b>\nnext<br>last</td></tr></table>"));
  const TTableCell& cell = table.Rows.at(0).Cells.at(0);
  // Four runs and two breaks: the newline and the br tag count alike.
  ASSERT_EQ(cell.Segments.size(), 6u);
  EXPECT_EQ(cell.Segments[1].Text, "bold");
  EXPECT_TRUE(cell.Segments[1].Style.IsBold);
  EXPECT_TRUE(cell.Segments[2].IsLineBreak);
  EXPECT_TRUE(cell.Segments[4].IsLineBreak) << "a br tag in a cell breaks the cell's text";
  // Content joins the runs alone, so words on both sides of a break touch; CellText puts CR LF in
  // place of each break.
  EXPECT_EQ(cell.Content, "plain boldnextlast");
  EXPECT_EQ(CellText(cell), "plain bold\r\nnext\r\nlast");
}

TEST(MarkupTables, BlanksBetweenACellsRunsSeparateThem) {
  THTMLMarkupParser parser(nullptr);
  const TTableData& table =
      OnlyTable(parser.Parse("<table> <tr> <td> <b>a</b> <i>b</i></td> </tr> </table>"));
  const TTableCell& cell = table.Rows.at(0).Cells.at(0);
  // Dropping every blank run between tags would give "ab" and join two words.
  EXPECT_EQ(CellText(cell), "a b") << "the blank before the first run is source layout, the one after it is not";
}

TEST(MarkupTables, RowsAndCellsOutsideTheirParentsAreIgnored) {
  THTMLMarkupParser parser(nullptr);
  const std::vector<THTMLTextSegment>& segments = parser.Parse("<tr><td>x</td></tr>");
  // The row and cell tags are passed over but their text is kept.
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].Text, "x");
  EXPECT_FALSE(segments[0].Style.IsTable);
}

TEST(MarkupTables, HeaderRowsOfSeveralTagsAndAnEmptyTable) {
  THTMLMarkupParser parser(nullptr);
  const TTableData& empty = OnlyTable(parser.Parse("<table></table>"));
  EXPECT_TRUE(empty.Rows.empty());
  // The reference named empty is not used past this point, since the same parser now parses again.
  // The indentation between the tags must not add rows, cells or text.
  const TTableData& table = OnlyTable(parser.Parse("<table>\n  <tr>\n    <th>H</th>\n  </tr>\n</table>"));
  ASSERT_EQ(table.Rows.size(), 1u);
  ASSERT_EQ(table.Rows[0].Cells.size(), 1u);
  EXPECT_EQ(table.Rows[0].Cells[0].Content, "H");
}

} // namespace
} // namespace corvane
