#include <corvane/richtext/TableGeometry.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/TextLayout.h>

#include <algorithm>

namespace corvane {

namespace {

std::size_t ColumnCount(const TTableData& Table) {
  std::size_t columns = 0;
  for (const TTableRow& row : Table.Rows) columns = std::max(columns, row.Cells.size());
  return columns;
}

std::vector<float> ColumnWidths(const TTableData& Table, std::size_t Columns, float Width) {
  std::vector<float> wanted(Columns, 0.0F);
  for (const TTableRow& row : Table.Rows) {
    for (std::size_t c = 0; c < row.Cells.size() && c < Columns; ++c) wanted[c] = std::max(wanted[c], row.Cells[c].Width);
  }
  const double available = static_cast<double>(Width) - 4;
  const double gaps = static_cast<double>(Table.CellSpacing) * static_cast<double>(Columns + 1);
  double fixed = 0;
  std::size_t free = 0;
  for (float w : wanted) {
    if (w > 0) {
      fixed += w;
    } else {
      ++free;
    }
  }
  if (free > 0) {
    const double rest = std::max(available - fixed - gaps, static_cast<double>(free) * 20);
    const auto share = static_cast<float>(rest / static_cast<double>(free));
    for (float& w : wanted) {
      if (!(w > 0)) w = share;
    }
  }
  return wanted;
}

float CellHeight(const TTableCell& Cell, float ColumnWidth, const TTableData& Table, const TFont& Font) {
  const std::string text = CellText(Cell);
  if (text.empty()) return 0;
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().Assign(Font);
  if (Cell.IsHeader) {
    TFontStyles bold = Font.Style();
    bold.insert(TFontStyle::fsBold);
    layout->Font().SetStyle(bold);
  }
  layout->SetText(text);
  layout->SetMaxSize({ColumnWidth - 2 * Table.CellPadding, 10000});
  layout->SetWordWrap(true);
  layout->SetHorizontalAlign(TTextAlign::Leading);
  layout->SetVerticalAlign(TTextAlign::Leading);
  return layout->TextHeight() + Table.CellPadding;
}

} // namespace

std::string CellText(const TTableCell& Cell) {
  if (Cell.Segments.empty()) return Cell.Content;
  std::string text;
  for (const THTMLTextSegmentBase& segment : Cell.Segments) text += segment.IsLineBreak ? "\r\n" : segment.Text;
  return text;
}

TTableGeometry MeasureTable(const TTableData& Table, float Width, const TFont& Font) {
  TTableGeometry geometry;
  const std::size_t columns = ColumnCount(Table);
  if (columns == 0) return geometry;
  geometry.ColumnWidths = ColumnWidths(Table, columns, Width);
  double height = 0;
  for (const TTableRow& row : Table.Rows) {
    float rowHeight = Font.Size() * 1.5F;
    for (std::size_t c = 0; c < row.Cells.size() && c < columns; ++c) {
      rowHeight = std::max(rowHeight, CellHeight(row.Cells[c], geometry.ColumnWidths[c], Table, Font));
    }
    geometry.RowHeights.push_back(rowHeight);
    height += static_cast<double>(rowHeight) + Table.CellSpacing;
  }
  geometry.Height = static_cast<float>(height + Table.CellSpacing);
  return geometry;
}

} // namespace corvane
