/*
 * Computes where the cells of a markup table go and which runs they show. MeasureTable settles the
 * column widths first, because a cell's height depends on the width its text wraps in, and asks
 * the caller's callback for each content height. ForEachCell then walks the finished geometry with
 * the same spacings, so rectangles and total height agree. No state is kept between calls; the
 * geometry passed to ForEachCell must come from the same table.
 */
#include <corvane/richtext/TableGeometry.h>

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
    // The largest width requested in a column wins; 0 stays as the sign of a free column.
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
    // Width 304, spacing 2 and three columns, one asking for 100: 300 - 100 - 8 leaves 192, so 96
    // for each free column. Free columns get at least 20 each, even if the table then passes
    // Width.
    const double rest = std::max(available - fixed - gaps, static_cast<double>(free) * 20);
    const auto share = static_cast<float>(rest / static_cast<double>(free));
    for (float& w : wanted) {
      if (!(w > 0)) w = share;
    }
  }
  return wanted;
}

// A cell's plain content as runs: its text split at its line breaks.
std::vector<THTMLTextSegmentBase> ContentRuns(const std::string& Content) {
  std::vector<THTMLTextSegmentBase> runs;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = Content.find('\n', from);
    std::string line = Content.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty lines give no run, only their break: "a", a blank line and "b" become a run, two
    // breaks and a run.
    if (!line.empty()) runs.push_back({std::move(line), {}, false});
    if (end == std::string::npos) break;
    runs.push_back({{}, {}, true});
    from = end + 1;
  }
  return runs;
}

} // namespace

std::string CellText(const TTableCell& Cell) {
  if (Cell.Segments.empty()) return Cell.Content;
  std::string text;
  for (const THTMLTextSegmentBase& segment : Cell.Segments) text += segment.IsLineBreak ? "\r\n" : segment.Text;
  return text;
}

std::vector<THTMLTextSegment> CellSegments(const TTableCell& Cell, const TTableData& Table, TAlphaColor TextColor) {
  TAlphaColor color = Cell.IsHeader ? Table.HeaderTextColor : 0;
  // The cell's own colour goes before the header colour.
  if (Cell.TextColor != 0) color = Cell.TextColor;
  const std::vector<THTMLTextSegmentBase> runs = Cell.Segments.empty() ? ContentRuns(Cell.Content) : Cell.Segments;
  std::vector<THTMLTextSegment> segments;
  segments.reserve(runs.size());
  for (const THTMLTextSegmentBase& run : runs) {
    THTMLTextSegment segment{run.Text, {}, run.IsLineBreak};
    // Only the base part of the style is filled, so IsTable stays false and a cell's flow never
    // meets a nested table.
    static_cast<THTMLTextStyleBase&>(segment.Style) = run.Style;
    if (Cell.IsHeader) segment.Style.IsBold = true;
    const bool ownColor = segment.Style.Color != 0 && segment.Style.Color != TextColor;
    if (!ownColor && !segment.Style.IsLink && color != 0) segment.Style.Color = color;
    segments.push_back(std::move(segment));
  }
  return segments;
}

TTableGeometry MeasureTable(const TTableData& Table, float Width, float FontSize,
                            const TCellContentHeight& ContentHeight) {
  TTableGeometry geometry;
  const std::size_t columns = ColumnCount(Table);
  if (columns == 0) return geometry;
  geometry.ColumnWidths = ColumnWidths(Table, columns, Width);
  double height = 0;
  for (const TTableRow& row : Table.Rows) {
    // The least height, which empty cells leave as it is: 18 for font size 12.
    float rowHeight = FontSize * 1.5F;
    for (std::size_t c = 0; c < row.Cells.size() && c < columns; ++c) {
      const TTableCell& cell = row.Cells[c];
      // Skipped because a flow run on no segments still answers one line's height.
      if (CellText(cell).empty()) continue;
      const float content = ContentHeight(cell, geometry.ColumnWidths[c] - 2 * Table.CellPadding);
      rowHeight = std::max(rowHeight, content + Table.CellPadding);
    }
    geometry.RowHeights.push_back(rowHeight);
    height += static_cast<double>(rowHeight) + Table.CellSpacing;
  }
  // Each row brought one spacing and this adds the last: rows of 18 and 36 with spacing 2 take 60.
  geometry.Height = static_cast<float>(height + Table.CellSpacing);
  return geometry;
}

void ForEachCell(const TTableData& Table, const TTableGeometry& Geometry, float Top,
                 const std::function<void(const TTableCell& Cell, const TRectF& Rect)>& Visit) {
  float rowTop = Top + Table.CellSpacing;
  for (std::size_t r = 0; r < Table.Rows.size() && r < Geometry.RowHeights.size(); ++r) {
    const TTableRow& row = Table.Rows[r];
    float cellLeft = Table.CellSpacing;
    // A short row is visited only as far as its own cells go. Two columns of 96 with spacing 2
    // start at 2 and 100.
    for (std::size_t c = 0; c < row.Cells.size() && c < Geometry.ColumnWidths.size(); ++c) {
      Visit(row.Cells[c], TRectF::FromSize(cellLeft, rowTop, Geometry.ColumnWidths[c], Geometry.RowHeights[r]));
      cellLeft += Geometry.ColumnWidths[c] + Table.CellSpacing;
    }
    rowTop += Geometry.RowHeights[r] + Table.CellSpacing;
  }
}

TRectF CellContentRect(const TRectF& CellRect, const TTableData& Table) {
  // A cell 100 wide with padding 4 leaves 92, the width MeasureTable measured the content in.
  return {CellRect.Left + Table.CellPadding, CellRect.Top + Table.CellPadding / 2, CellRect.Right - Table.CellPadding,
          CellRect.Bottom};
}

} // namespace corvane
