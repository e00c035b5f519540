// The progress bar: its indeterminate sweep and its painting.

#include <corvane/controls/ProgressBar.h>

#include <corvane/controls/Legibility.h>
#include <corvane/controls/InnerAnimation.h>
#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>

namespace corvane {

const TClassInfo& TCorvaneProgressBar::StaticClassInfo() {
  using C = TCorvaneProgressBar;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneProgressBar", &TControl::StaticClassInfo());
    builder.Creatable();
    AddRangeProperties(builder, false)
        .Property("Indeterminate", &C::Indeterminate, &C::SetIndeterminate, false)
        .Property("SweepPosition", &C::SweepPosition, &C::SetSweepPosition, 0.0F)
        .NeverStored(); // moved by the sweep
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneProgressBar::TCorvaneProgressBar(TComponent* AOwner) : TCorvaneRangeControl(AOwner) {
  SetBounds(0, 0, 200, 20);
  SetCanFocus(false);
  FSweep = AddInnerAnimation(*this, "SweepPosition");
  FSweep->SetStartValue(0);
  FSweep->SetStopValue(1);
  FSweep->SetDuration(SweepSeconds);
  FSweep->SetLoop(true);
}

TCorvaneProgressBar::~TCorvaneProgressBar() { BeforeDestruction(); }

void TCorvaneProgressBar::Loaded() {
  TCorvaneRangeControl::Loaded();
  UpdateSweep();
}

void TCorvaneProgressBar::SetIndeterminate(bool Value) {
  if (Value == FIndeterminate) return;
  FIndeterminate = Value;
  UpdateSweep();
  RepaintUnlessLoading();
}

// The sweep runs only while it can be seen, so that a hidden bar costs no frames.
void TCorvaneProgressBar::UpdateSweep() {
  const bool wanted = FIndeterminate && Visible() && !IsLoading() && !IsDestroying();
  if (wanted && !FSweep->Running()) {
    FSweep->Start();
  } else if (!wanted && FSweep->Running()) {
    FSweep->StopAtCurrent();
  }
}

void TCorvaneProgressBar::VisibleChanged() {
  TCorvaneRangeControl::VisibleChanged();
  UpdateSweep();
}

bool TCorvaneProgressBar::IsSweeping() const { return FSweep->Running(); }

void TCorvaneProgressBar::SetSweepPosition(float Value) {
  const float position = std::isnan(Value) ? 0.0F : std::clamp(Value, 0.0F, 1.0F);
  if (position == FSweepPosition) return;
  FSweepPosition = position;
  RepaintUnlessLoading();
}

TRectF TCorvaneProgressBar::FilledRect() const {
  const float width = Width();
  if (!FIndeterminate) return {0, 0, static_cast<float>(width * Fraction()), Height()};
  // The segment enters at the left edge and leaves at the right one.
  const float segment = width * SweepShare;
  const float left = -segment + (width + segment) * FSweepPosition;
  return {std::max(0.0F, left), 0, std::min(width, left + segment), Height()};
}

void TCorvaneProgressBar::Paint(TCanvas& Canvas) {
  const TCorvaneStyleController& theme = Theme();
  const float opacity = Enabled() ? 1.0F : DisabledPaintOpacity;
  const TRectF bounds = LocalRect();
  const float rx = theme.GetEffectiveProgressBarXRadius();
  const float ry = theme.GetEffectiveProgressBarYRadius();
  const TCorners corners = theme.GetEffectiveProgressBarCorners();
  const TCornerType cornerType = theme.GetEffectiveProgressBarCornerType();
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(theme.GetEffectiveProgressBarBackgroundColor());
  Canvas.FillRect(bounds, rx, ry, corners, opacity, cornerType);
  if (const TRectF filled = FilledRect(); filled.Width() > 0) {
    const TCanvasStateSaver saver(Canvas);
    // Clipped rather than drawn with its own corners, so that a short fill keeps the bar's
    // rounded left end instead of becoming a sliver with two round ends.
    Canvas.IntersectClipRect(filled);
    Canvas.Fill().SetColor(theme.GetEffectiveProgressBarProgressColor());
    Canvas.FillRect(bounds, rx, ry, corners, opacity, cornerType);
  }
  if (const float stroke = theme.GetEffectiveProgressBarStrokeThickness(); stroke > 0) {
    Canvas.Stroke().SetKind(TBrushKind::Solid);
    Canvas.Stroke().SetColor(theme.GetEffectiveProgressBarStrokeColor());
    Canvas.Stroke().SetThickness(stroke);
    Canvas.DrawRect(bounds.Inflate(-stroke / 2, -stroke / 2), rx, ry, corners, opacity, cornerType);
  }
  if (ShowText() && !FIndeterminate) PaintText(Canvas, opacity);
}

// The text crosses the edge of the fill: each side is written in the scheme's text colour
// where that reads on it (the dark scheme's white text would vanish on its pale track),
// else in black or white.
void TCorvaneProgressBar::PaintText(TCanvas& Canvas, float Opacity) const {
  const TCorvaneStyleController& theme = Theme();
  const TRectF bounds = LocalRect();
  const TRectF filled = FilledRect();
  const TAlphaColor text = theme.GetEffectiveProgressBarTextColor();
  const struct {
    TRectF Part;
    TAlphaColor Behind;
  } sides[] = {{{0, 0, filled.Right, bounds.Bottom}, theme.GetEffectiveProgressBarProgressColor()},
               {{filled.Right, 0, bounds.Right, bounds.Bottom}, theme.GetEffectiveProgressBarBackgroundColor()}};
  Canvas.Font().SetSize(std::clamp(Height() * 0.6F, 9.0F, 14.0F));
  for (const auto& [part, behind] : sides) {
    if (part.Width() <= 0) continue;
    const TCanvasStateSaver saver(Canvas);
    Canvas.IntersectClipRect(part);
    Canvas.Fill().SetColor(LegibleOn(text, behind, TextContrast));
    Canvas.FillText(bounds, DisplayText(), false, Opacity, TTextAlign::Center, TTextAlign::Center);
  }
}

} // namespace corvane
