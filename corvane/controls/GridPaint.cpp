// The grid's painting: the header with its sort mark, the rows in view with their
// alternate, hover and selected colours, the lines between cells and the scroll bar.

#include <corvane/controls/Grid.h>

#include <corvane/controls/Legibility.h>
#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>

namespace corvane {

namespace {

constexpr float CellPadding = 8;
constexpr float CellFontSize = 13;
constexpr float SortMarkSize = 8;

// Sets the kind as well as the colour, so a fill doesn't depend on what was drawn before it.
void UseFill(TCanvas& Canvas, TAlphaColor Color) {
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Color);
}

void UseStroke(TCanvas& Canvas, TAlphaColor Color) {
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetColor(Color);
}

} // namespace

// Paints from back to front: background, rows, header, scroll bar, then the border and focus ring
// on top, so that no fill covers the outline.
void TCorvaneGrid::Paint(TCanvas& Canvas) {
  const TCorvaneStyleController& theme = Theme();
  UseFill(Canvas, theme.GetEffectiveBackgroundColor());
  Canvas.FillRect(LocalRect(), 1);
  Canvas.Font().SetSize(CellFontSize);
  PaintRows(Canvas);
  PaintHeader(Canvas);
  PaintScrollBar(Canvas);
  UseStroke(Canvas, theme.GetEffectiveBorderColor());
  Canvas.DrawRect(LocalRect().Inflate(-0.5F, -0.5F), 1);
  PaintFocusRing(Canvas, LocalRect().Inflate(-3, -3), 0);
}

// Draws with the fill colour and font already on the canvas, so callers set both first. The text
// is clipped to the padded box and cannot run into the next column.
void TCorvaneGrid::PaintCellText(TCanvas& Canvas, const TRectF& Box, const std::string& Text, TTextAlign Align) const {
  if (Text.empty()) return;
  const TRectF inner{Box.Left + CellPadding, Box.Top, Box.Right - CellPadding, Box.Bottom};
  // The padding takes 8 pixels from each side, so a box 16 pixels wide or less shows no text.
  if (inner.Width() <= 0) return;
  // Clips only ever narrow; without restoring the state after each cell, the next cell's clip
  // would intersect this one's and come out empty.
  const TCanvasStateSaver saver(Canvas);
  Canvas.IntersectClipRect(inner);
  Canvas.FillText(inner, Text, false, 1, Align, TTextAlign::Center);
}

void TCorvaneGrid::PaintHeader(TCanvas& Canvas) const {
  const TCorvaneStyleController& theme = Theme();
  const TRectF header{0, 0, Width(), std::min(FHeaderHeight, Height())};
  UseFill(Canvas, theme.GetEffectiveHeaderBackgroundColor());
  Canvas.FillRect(header, 1);
  UseStroke(Canvas, theme.GetEffectiveBorderColor());
  // Half a pixel up, the one-pixel line covers the header's last pixel row exactly instead of
  // straddling two.
  Canvas.DrawLine({0, header.Bottom - 0.5F}, {Width(), header.Bottom - 0.5F}, 1);
  Canvas.Font().SetStyle({TFontStyle::fsBold});
  for (int i = 0; i < ColumnCount(); ++i) {
    const auto [left, right] = ColumnSpan(i);
    if (left >= Width()) break;
    TRectF box{left, 0, right, header.Bottom};
    if (i == FSortColumn) {
      // A small triangle at the right: pointing up for ascending, down for descending.
      const float x = right - CellPadding - SortMarkSize;
      const float y = header.Bottom / 2;
      // Ascending gives a tip of -4: the middle point lies at y - 2 and both ends at y + 2, and y
      // grows downwards.
      const float tip = FSortAscending ? -SortMarkSize / 2 : SortMarkSize / 2;
      UseStroke(Canvas, theme.GetEffectiveHeaderFontColor());
      Canvas.DrawLine({x, y - tip / 2}, {x + SortMarkSize / 2, y + tip / 2}, 1);
      Canvas.DrawLine({x + SortMarkSize / 2, y + tip / 2}, {x + SortMarkSize, y - tip / 2}, 1);
      // Takes 12 pixels off the text box. With a right edge of 100 the box ends at 88 and the
      // padded text at 80, 4 pixels short of the mark.
      box.Right -= SortMarkSize + CellPadding / 2;
    }
    UseFill(Canvas, theme.GetEffectiveHeaderFontColor());
    PaintCellText(Canvas, box, Column(i)->Header(), Column(i)->Alignment());
  }
  // Paint sets only the font size, so a bold style left here could carry over to cell text.
  Canvas.Font().SetStyle({});
}

void TCorvaneGrid::PaintRows(TCanvas& Canvas) const {
  const TCorvaneStyleController& theme = Theme();
  const TRectF rows = RowsRect();
  const TCanvasStateSaver saver(Canvas);
  Canvas.IntersectClipRect(rows);
  const auto [first, last] = RowsInView();
  const TAlphaColor fontColor = theme.GetEffectiveFontColor();
  const TAlphaColor background = theme.GetEffectiveBackgroundColor();
  const TAlphaColor borderColor = theme.GetEffectiveBorderColor();
  for (int row = first; row < last; ++row) {
    // The product and the subtraction are done in double and only the small result is narrowed.
    // Near 3,000,000, where row 100,000 starts at a height of 30, a float moves in steps of 0.25,
    // which would make rows jitter.
    const float top = rows.Top + static_cast<float>(static_cast<double>(row) * FRowHeight - FScrollY);
    const TRectF line{0, top, rows.Right, top + FRowHeight};
    // Zero stands for no fill of its own, so the background painted by Paint shows through.
    // Selection wins over hover, and hover over the alternate colour.
    TAlphaColor fill = 0;
    if (row == FSelectedRow)
      fill = theme.GetEffectiveSelectedRowColor();
    else if (row == FHoverRow)
      fill = theme.GetEffectiveHoverColor();
    else if (row % 2 == 1)
      fill = theme.GetEffectiveAlternateRowColor();
    if (fill != 0) {
      UseFill(Canvas, fill);
      Canvas.FillRect(line, 1);
    }
    // The dark scheme's white text would vanish on its pale selected and hovered rows.
    UseFill(Canvas, LegibleOn(fontColor, fill != 0 ? fill : background, TextContrast));
    for (int i = 0; i < ColumnCount(); ++i) {
      const auto [left, right] = ColumnSpan(i);
      if (left >= rows.Right) break;
      PaintCellText(Canvas, {left, top, std::min(right, rows.Right), top + FRowHeight}, Cell(i, row),
                    Column(i)->Alignment());
    }
    UseStroke(Canvas, borderColor);
    Canvas.DrawLine({0, line.Bottom - 0.5F}, {rows.Right, line.Bottom - 0.5F}, 0.5F);
  }
}

void TCorvaneGrid::PaintScrollBar(TCanvas& Canvas) const {
  if (!HasScrollBar()) return;
  const TCorvaneStyleController& theme = Theme();
  const TRectF thumb = ScrollBarThumb();
  const TAlphaColor track = theme.GetEffectiveAlternateRowColor();
  UseFill(Canvas, track);
  Canvas.FillRect({thumb.Left, FHeaderHeight, thumb.Right, Height()}, 1);
  // In the dark scheme the border and the alternate rows share one grey.
  const TAlphaColor border = theme.GetEffectiveBorderColor();
  // The border colour is used only if it reaches PartContrast against the track; otherwise the
  // thumb takes the ink colour.
  UseFill(Canvas, StandsOut(border, track, PartContrast) ? border : InkColor());
  const float radius = ScrollBarWidth / 2 - 1;
  Canvas.FillRect(thumb.Inflate(-2, -1), radius, radius, AllCorners, 1);
}

} // namespace corvane
