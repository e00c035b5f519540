/*
 * Keeps the backend-independent part of a canvas: the scene depth, a stack of saved brush and font
 * settings, and text measuring through layouts. SaveState and RestoreState pair each stack entry
 * with one DoSaveState and one DoRestoreState call, so the backend's own state stays in step.
 */
#include <corvane/platform/Canvas.h>

#include <corvane/platform/Application.h>

#include <algorithm>
#include <cmath>

namespace corvane {

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

bool TCanvas::BeginScene() {
  ++scene_depth_;
  return true;
}

void TCanvas::EndScene() {
  if (scene_depth_ > 0) --scene_depth_;
}

void TCanvas::SaveState() {
  saved_.push_back({fill_.Kind(), fill_.Color(), stroke_.Kind(), stroke_.Color(),
                    stroke_.Thickness(), stroke_.Dash(), font_.Family(), font_.Size(),
                    font_.Style()});
  DoSaveState();
}

void TCanvas::RestoreState() {
  // Returning here also skips DoRestoreState, so the backend is not asked to bring back a state
  // that was never saved.
  if (saved_.empty()) return;
  const TSavedBrushes s = saved_.back();
  saved_.pop_back();
  fill_.SetKind(s.FillKind);
  fill_.SetColor(s.FillColor);
  stroke_.SetKind(s.StrokeKind);
  stroke_.SetColor(s.StrokeColor);
  stroke_.SetThickness(s.StrokeThickness);
  stroke_.SetDash(s.StrokeDash);
  font_.SetFamily(s.FontFamily);
  font_.SetSize(s.FontSize);
  font_.SetStyle(s.FontStyle);
  DoRestoreState();
}

namespace {

std::unique_ptr<TTextLayout> LayoutFor(const TFont& Font, const std::string& Text) {
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().Assign(Font);
  layout->SetText(Text);
  return layout;
}

} // namespace

void TCanvas::MeasureText(TRectF& Rect, const std::string& Text, bool WordWrap,
                          TTextAlign HorzAlign, TTextAlign VertAlign) const {
  auto layout = LayoutFor(font_, Text);
  layout->SetWordWrap(WordWrap);
  layout->SetMaxSize({Rect.Width(), Rect.Height()});
  layout->SetHorizontalAlign(HorzAlign);
  layout->SetVerticalAlign(VertAlign);
  // Left and Top are still the caller's at this point; the measured rectangle is moved to them
  // before it replaces Rect.
  Rect = layout->TextRect().Offset(Rect.Left, Rect.Top);
}

float TCanvas::TextWidth(const std::string& Text) const { return LayoutFor(font_, Text)->TextWidth(); }

float TCanvas::TextHeight(const std::string& Text) const {
  return LayoutFor(font_, Text)->TextHeight();
}

TAlphaColor ApplyOpacity(TAlphaColor Color, float Opacity) {
  // std::clamp would let NaN through, so it becomes 0 first. With Color 0x80FF0000 and Opacity
  // 0.5, alpha 128 becomes 64 and the result is 0x40FF0000.
  const float clamped = std::clamp(std::isnan(Opacity) ? 0.0F : Opacity, 0.0F, 1.0F);
  const auto alpha = static_cast<TAlphaColor>(std::lround(static_cast<float>(Color >> 24) * clamped));
  return (alpha << 24) | (Color & 0x00FFFFFF);
}

} // namespace corvane
