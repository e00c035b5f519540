/*
 * Paints diagnostic drawings over a form that is already on the canvas. The layout overlay
 * collects facts for the form's controls and draws each one's margin rectangle, box and span tag;
 * the other entry point draws a single status line. Both set up brush and font first and let a
 * state saver put the canvas back on return, so the helpers rely on settings made by their caller.
 */
#include "ViewerOverlay.h"

#include "LayoutFacts.h"

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Form.h>

#include <fmt/format.h>

#include <algorithm>

namespace corvane::host {

namespace {

constexpr TAlphaColor BoxColor = 0xFF0D6EFD;     // the control's own rectangle
constexpr TAlphaColor MarginColor = 0xFFFD7E14;  // the rectangle its margins make
constexpr TAlphaColor TagColor = 0xE60D6EFD;     // the span tag's background
constexpr TAlphaColor TagTextColor = 0xFFFFFFFF;
constexpr TAlphaColor TargetColor = 0xF0343A40;  // the link target line's background

void PaintSpanTag(TCanvas& Canvas, const TControlFacts& Facts) {
  // A negative span stands for auto: breakpoint md gives "md 6" for a span of 6 and "md auto" for
  // -1.
  const std::string tag = Facts.Span < 0 ? fmt::format("{} auto", Facts.Breakpoint)
                                         : fmt::format("{} {}", Facts.Breakpoint, Facts.Span);
  // The text is centred, so the extra 8 leaves about 4 on either side.
  const float width = Canvas.TextWidth(tag) + 8;
  // At the top right, where a control's own text rarely is.
  const TRectF box = TRectF::FromSize(Facts.Absolute.Right - width, Facts.Absolute.Top, width, 16);
  Canvas.Fill().SetColor(TagColor);
  Canvas.FillRect(box, 1);
  Canvas.Fill().SetColor(TagTextColor);
  Canvas.FillText(box, tag, false, 1, TTextAlign::Center, TTextAlign::Center);
}

void PaintFacts(TCanvas& Canvas, const TControlFacts& Facts) {
  const TRectF& box = Facts.Absolute;
  // Margins grow the box outwards: a left edge at 10 with a left margin of 4 puts the dashed line
  // at 6.
  const TRectF margins{box.Left - Facts.Margins.Left, box.Top - Facts.Margins.Top, box.Right + Facts.Margins.Right,
                       box.Bottom + Facts.Margins.Bottom};
  Canvas.Stroke().SetDash(TStrokeDash::Dash);
  Canvas.Stroke().SetColor(MarginColor);
  Canvas.DrawRect(margins, 0.9F);
  // Dash and colour persist on the shared stroke, so both are set again before the solid box is
  // drawn.
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(BoxColor);
  Canvas.DrawRect(box, 1);
  // Drawn last so that the tag covers the outlines; a control with no breakpoint gets none.
  if (!Facts.Breakpoint.empty()) PaintSpanTag(Canvas, Facts);
}

} // namespace

void PaintLayoutOverlay(TCanvas& Canvas, const TForm& Form) {
  TCanvasStateSaver saver(Canvas);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Font().SetSize(10);
  ForEachFacts(CollectControlFacts(Form), [&Canvas](const TControlFacts& Facts) { PaintFacts(Canvas, Facts); });
}

void PaintPointerTarget(TCanvas& Canvas, const std::string& Target, TSizeF Window) {
  TCanvasStateSaver saver(Canvas);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  // The size must be set before TextWidth below, which measures with the current font.
  Canvas.Font().SetSize(10);
  constexpr float Height = 18;
  // A target longer than the window is cut to the window's width. The 12 added here is the 6 that
  // Inflate takes from each side when the text is drawn.
  const float width = std::min(Canvas.TextWidth(Target) + 12, Window.Width);
  const TRectF line = TRectF::FromSize(0, Window.Height - Height, width, Height);
  Canvas.Fill().SetColor(TargetColor);
  Canvas.FillRect(line, 1);
  Canvas.Fill().SetColor(TagTextColor);
  Canvas.FillText(line.Inflate(-6, 0), Target, false, 1, TTextAlign::Leading, TTextAlign::Center);
}

} // namespace corvane::host
