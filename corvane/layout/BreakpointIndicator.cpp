// The design-time breakpoint indicator: a small box at the top right naming the container's
// breakpoint, and, on a container large enough, the breakpoint with its width and the kind of
// device it stands for, faintly in the middle.

#include <corvane/layout/Layout.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Text.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace corvane {

namespace {

constexpr TAlphaColor CIndicatorGrey = 0xFF696969;
constexpr TAlphaColor CDescriptionGrey = 0xFF808080;

std::string_view DeviceDescription(std::string_view Breakpoint) {
  if (Breakpoint == "xs" || Breakpoint == "sm") return "Mobile / Tablet";
  if (Breakpoint == "md") return "Tablet / Small Desktop";
  return "Desktop";
}

// The width as a whole number of pixels, 0 for a width no integer holds.
int RoundedWidth(float Width) {
  const double rounded = std::nearbyint(static_cast<double>(Width));
  if (!std::isfinite(rounded) || std::fabs(rounded) > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(rounded);
}

void SetFont(TCanvas& Canvas, float Size, TFontStyle Style) {
  Canvas.Font().SetFamily("Segoe UI");
  Canvas.Font().SetSize(Size);
  Canvas.Font().SetStyle(TFontStyles{Style});
}

void WriteCentred(TCanvas& Canvas, const TRectF& Rect, const std::string& Text, TAlphaColor Colour, float Opacity) {
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Colour);
  Canvas.FillText(Rect, Text, false, Opacity, TTextAlign::Center, TTextAlign::Center);
}

} // namespace

void TCorvaneLayout::PaintBreakpointIndicator(TCanvas& Canvas) {
  TCanvasStateSaver saved(Canvas);
  const std::string breakpoint = GetCurrentBreakpoint();
  const std::string name = UpperCaseAscii(breakpoint);
  const float width = Width();
  const float height = Height();

  SetFont(Canvas, 10, TFontStyle::fsBold);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetColor(CIndicatorGrey);
  Canvas.Stroke().SetThickness(1);
  const TRectF box{width - 50, 2, width - 2, 16};
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(0xFFFFFFFF);
  Canvas.FillRect(box, 0.8F);
  Canvas.DrawRect(box, 0.9F);
  // Grey first, then black over it: the box reads on light and dark fills alike.
  WriteCentred(Canvas, box, name, CIndicatorGrey, 1);
  WriteCentred(Canvas, box, name, 0xFF000000, 1);

  if (!(width > 200 && height > 100)) return;
  const std::string title = name + " (" + std::to_string(RoundedWidth(width)) + "px)";
  SetFont(Canvas, 18, TFontStyle::fsBold);
  TRectF measured{0, 0, 1000, 100};
  Canvas.MeasureText(measured, title, false, TTextAlign::Leading, TTextAlign::Center);
  const float lineHeight = measured.Height();
  const float top = (height - lineHeight * 2.2F) / 2;
  WriteCentred(Canvas, TRectF{0, top, width, top + lineHeight}, title, CIndicatorGrey, 0.4F);
  SetFont(Canvas, 14, TFontStyle::fsItalic);
  WriteCentred(Canvas, TRectF{0, top + lineHeight * 1.2F, width, top + lineHeight * 2.2F},
               std::string(DeviceDescription(breakpoint)), CDescriptionGrey, 0.35F);
}

} // namespace corvane
