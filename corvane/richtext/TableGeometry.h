#pragma once

// The geometry of a markup table at a given width: column widths (requested widths kept,
// the rest shared by the free columns) and row heights (the tallest wrapped cell text, at
// least one and a half times the font size). Measuring and painting both use it, so a table
// is drawn exactly as tall as it was measured.

#include <corvane/platform/Font.h>
#include <corvane/richtext/MarkupTypes.h>

#include <string>
#include <vector>

namespace corvane {

struct TTableGeometry {
  std::vector<float> ColumnWidths;
  std::vector<float> RowHeights;
  float Height = 0; // rows, spacings between and around them
};

// Lays Table out in Width with cell texts in Font (bold in header cells).
TTableGeometry MeasureTable(const TTableData& Table, float Width, const TFont& Font);

// The text a cell shows: its Content, or its runs with their line breaks.
std::string CellText(const TTableCell& Cell);

} // namespace corvane
