// A plain look for the advanced button until its full painting arrives: a rounded body in
// the style's colour (an outline style draws only its border) and the caption centred in
// the padded rectangle.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <array>
#include <cmath>

namespace corvane {

namespace {

struct TPlainColours {
  TAlphaColor Body;
  TAlphaColor Text;
};

// By colour word, in the order of the plain styles (primary .. link).
constexpr std::array<TPlainColours, 9> PlainColours{{
    {0xFF0D6EFD, 0xFFFFFFFF}, // primary
    {0xFF6C757D, 0xFFFFFFFF}, // secondary
    {0xFF198754, 0xFFFFFFFF}, // success
    {0xFFDC3545, 0xFFFFFFFF}, // danger
    {0xFFFFC107, 0xFF000000}, // warning
    {0xFF0DCAF0, 0xFF000000}, // info
    {0xFFF8F9FA, 0xFF000000}, // light
    {0xFF212529, 0xFFFFFFFF}, // dark
    {0x00000000, 0xFF0D6EFD}, // link
}};

constexpr int FirstOutline = static_cast<int>(TCorvaneButtonStyle::bsOutlinePrimary);
constexpr int LastOutline = static_cast<int>(TCorvaneButtonStyle::bsOutlineDark);

float FiniteOrZero(float Value) { return std::isfinite(Value) ? Value : 0.0F; }

} // namespace

void TCorvaneAdvancedButton::Paint(TCanvas& Canvas) {
  const int style = static_cast<int>(FButtonStyle);
  TAlphaColor body = 0;
  TAlphaColor border = 0;
  TAlphaColor text = 0xFF000000;
  if (style >= FirstOutline && style <= LastOutline) {
    border = PlainColours[static_cast<std::size_t>(style - FirstOutline)].Body;
    text = border;
  } else if (FButtonStyle == TCorvaneButtonStyle::bsColorScheme && FStyleController != nullptr) {
    body = FStyleController->GetEffectiveButtonBackgroundColor();
    text = FStyleController->GetEffectiveButtonTextColor();
  } else if (FButtonStyle == TCorvaneButtonStyle::bsCustomColour ||
             FButtonStyle == TCorvaneButtonStyle::bsColorScheme) {
    body = FCustomFillColor;
    border = FCustomStrokeColor;
    text = FCustomFontColor != 0 ? FCustomFontColor : text;
  } else {
    body = PlainColours[static_cast<std::size_t>(style)].Body;
    text = PlainColours[static_cast<std::size_t>(style)].Text;
  }
  const TRectF bodyRect = LocalRect().Inflate(-0.5F, -0.5F);
  const float rx = FiniteOrZero(FRadiusX);
  const float ry = FiniteOrZero(FRadiusY);
  {
    TCanvasStateSaver saver(Canvas);
    if (body != 0) {
      Canvas.Fill().SetKind(TBrushKind::Solid);
      Canvas.Fill().SetColor(body);
      Canvas.FillRect(bodyRect, rx, ry, AllCorners, 1);
    }
    if (border != 0) {
      Canvas.Stroke().SetKind(TBrushKind::Solid);
      Canvas.Stroke().SetThickness(1);
      Canvas.Stroke().SetColor(border);
      Canvas.DrawRect(bodyRect, rx, ry, AllCorners, 1);
    }
  }
  const std::string& caption = FUseHTMLText ? FHTMLText : FText;
  if (caption.empty() || FButtonLayout == TCorvaneButtonLayout::blImageOnly) return;
  TCanvasStateSaver saver(Canvas);
  Canvas.Font().Assign(FFont);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(text);
  const TRectF textRect{Padding().Left() + FiniteOrZero(FTextOffset->Left()),
                        Padding().Top() + FiniteOrZero(FTextOffset->Top()),
                        Width() - Padding().Right() - FiniteOrZero(FTextOffset->Right()),
                        Height() - Padding().Bottom() - FiniteOrZero(FTextOffset->Bottom())};
  Canvas.FillText(textRect, caption, FButtonSize == TCorvaneButtonSize::bsManual, 1, FTextAlign, FVertTextAlign);
}

} // namespace corvane
