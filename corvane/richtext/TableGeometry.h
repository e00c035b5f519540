#pragma once

// The geometry of a markup table at a given width: column widths (requested widths kept,
// the rest shared by the free columns) and row heights (the tallest cell content plus one
// padding, at least one and a half times the font size). Measuring and painting both use it,
// so a table is drawn exactly as tall as it was measured.

#include <corvane/platform/Geometry.h>
#include <corvane/richtext/MarkupTypes.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane {

struct TTableGeometry {
  std::vector<float> ColumnWidths;
  std::vector<float> RowHeights;
  float Height = 0; // rows, spacings between and around them
};

// The height a cell's content takes when laid out ContentWidth wide.
using TCellContentHeight = std::function<float(const TTableCell& Cell, float ContentWidth)>;

// Lays Table out in Width; FontSize sets the rows' minimum height.
TTableGeometry MeasureTable(const TTableData& Table, float Width, float FontSize,
                            const TCellContentHeight& ContentHeight);

// Visits every cell that has a column, with its rectangle for a table whose top is at Top.
void ForEachCell(const TTableData& Table, const TTableGeometry& Geometry, float Top,
                 const std::function<void(const TTableCell& Cell, const TRectF& Rect)>& Visit);

// Where a cell's content goes inside its rectangle: one padding at the sides, half a
// padding above (the row's height adds one padding to the content's, half above, half below).
TRectF CellContentRect(const TRectF& CellRect, const TTableData& Table);

// The text a cell shows: its Content, or its runs with their line breaks.
std::string CellText(const TTableCell& Cell);

// The runs a cell shows, in the styles they are drawn in: a header cell's runs are bold, and
// runs in no colour or in the label's TextColor take the cell's colour (or the header colour);
// links keep theirs, so that they are drawn in the link colour.
std::vector<THTMLTextSegment> CellSegments(const TTableCell& Cell, const TTableData& Table, TAlphaColor TextColor);

} // namespace corvane
