// The advanced button's marked-up caption: re-wrapped to the text rectangle on every paint
// (ButtonMarkup.h), then drawn line by line as runs of styled text, each line aligned by
// TextAlign and the block centred vertically. Every line is as high as the button font's
// line, whatever sizes its runs have.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/controls/ButtonMarkup.h>
#include <corvane/platform/Canvas.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr float LineHeightFactor = 1.2F;

struct TMarkupLineSetting {
  const TFont& Font;
  TRectF TextRect;
  TAlphaColor TextColor;
  TTextAlign Align;
  float LineHeight;
};

float LineStart(const TMarkupLineSetting& Setting, float LineWidth) {
  const TRectF& r = Setting.TextRect;
  double x = r.Left;
  if (Setting.Align == TTextAlign::Trailing) x = double(r.Right) - LineWidth;
  else if (Setting.Align == TTextAlign::Center) x = r.Left + (double(r.Width()) - LineWidth) / 2;
  return std::trunc(static_cast<float>(std::max(x, double(r.Left))));
}

void DrawMarkupLine(TCanvas& Canvas, const TMarkupLineSetting& Setting, const std::string& Line, float Y) {
  Canvas.Font().Assign(Setting.Font);
  const float baseSize = Canvas.Font().Size();
  float x = LineStart(Setting, MeasureMarkupLine(Canvas, Line));
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Setting.TextColor);
  const float top = std::trunc(Y);
  for (const TMarkupRun& run : MarkupRuns(Line, baseSize)) {
    // Strike-through is a line drawn here, not a font style, so it runs through the
    // middle of the line's height for every size.
    ApplyMarkupFont(Canvas, run.Style, TStrikeInFont::No);
    const float width = Canvas.TextWidth(run.Text);
    const TRectF box{std::trunc(x), top, std::trunc(x) + std::ceil(width), top + std::ceil(Setting.LineHeight)};
    Canvas.FillText(box, run.Text, false, 1, TTextAlign::Leading, TTextAlign::Leading);
    if (run.Style.Strike) {
      Canvas.Stroke().SetKind(TBrushKind::Solid);
      Canvas.Stroke().SetColor(Setting.TextColor);
      Canvas.Stroke().SetThickness(1);
      Canvas.Stroke().SetDash(TStrokeDash::Solid);
      const float middle = Y + Setting.LineHeight / 2;
      Canvas.DrawLine({x, middle}, {x + width, middle}, 1);
    }
    x += width;
  }
}

} // namespace

void TCorvaneAdvancedButton::DrawMarkupText(TCanvas& Canvas, const TRectF& TextRect, TAlphaColor TextColor) const {
  if (!(TextRect.Width() > 0) || !(TextRect.Height() > 0)) return;
  TCanvasStateSaver saver(Canvas);
  Canvas.IntersectClipRect(TextRect);
  Canvas.Font().Assign(FFont);
  const TMarkupLineSetting setting{FFont, TextRect, TextColor, FTextAlign,
                                   Canvas.TextHeight("Ag") * LineHeightFactor};
  const std::vector<std::string> lines = WrapMarkupCaption(FHTMLText, Canvas, TextRect.Width());
  const double top = TextRect.Top + (double(TextRect.Height()) - double(lines.size()) * setting.LineHeight) / 2;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const double y = top + double(k) * setting.LineHeight;
    // Lines wholly outside the rectangle are clipped anyway; a long caption in a small
    // button would otherwise shape thousands of invisible lines.
    if (y + setting.LineHeight < TextRect.Top || y > TextRect.Bottom) continue;
    DrawMarkupLine(Canvas, setting, lines[k], static_cast<float>(y));
  }
}

} // namespace corvane
