// The progress circle's geometry and painting. The canvas draws no arcs, so the ring's
// filled part is laid down as overlapping discs along the circle: round ends come with it.

#include <corvane/controls/ProgressCircle.h>

#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// Discs along the arc this many pixels apart (a quarter of the ring's thickness at most).
constexpr float DiscSpacing = 1.5F;

TPointF PointOnCircle(const TRectF& Square, double Fraction) {
  // Clockwise from twelve o'clock.
  const double angle = 2 * std::numbers::pi * Fraction - std::numbers::pi / 2;
  const TPointF centre = Square.CenterPoint();
  const double radius = Square.Width() / 2.0;
  return {static_cast<float>(centre.X + radius * std::cos(angle)),
          static_cast<float>(centre.Y + radius * std::sin(angle))};
}

TRectF DiscAt(TPointF Centre, float Diameter) {
  return TRectF::FromSize(Centre.X - Diameter / 2, Centre.Y - Diameter / 2, Diameter, Diameter);
}

} // namespace

const TClassInfo& TCorvaneProgressCircle::StaticClassInfo() {
  using C = TCorvaneProgressCircle;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneProgressCircle", &TControl::StaticClassInfo());
    builder.Creatable();
    AddRangeProperties(builder, true);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneProgressCircle::TCorvaneProgressCircle(TComponent* AOwner) : TCorvaneRangeControl(AOwner) {
  SetBounds(0, 0, 120, 120);
  SetCanFocus(false);
  SetShowText(true);
}

TCorvaneProgressCircle::~TCorvaneProgressCircle() { BeforeDestruction(); }

float TCorvaneProgressCircle::Inset() const {
  const TCorvaneStyleController& theme = Theme();
  return std::max(theme.GetEffectiveProgressCircleRingThickness(), theme.GetEffectiveProgressCircleIndicatorSize()) / 2 +
         1;
}

TRectF TCorvaneProgressCircle::RingRect() const {
  const float side = std::max(0.0F, std::min(Width(), Height()) - 2 * Inset());
  return TRectF::FromSize((Width() - side) / 2, (Height() - side) / 2, side, side);
}

TPointF TCorvaneProgressCircle::IndicatorCentre() const { return PointOnCircle(RingRect(), Fraction()); }

void TCorvaneProgressCircle::Paint(TCanvas& Canvas) {
  const TCorvaneStyleController& theme = Theme();
  const float opacity = Enabled() ? 1.0F : DisabledPaintOpacity;
  const TRectF ring = RingRect();
  if (ring.Width() <= 0) return;
  const float thickness = theme.GetEffectiveProgressCircleRingThickness();
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(theme.GetEffectiveProgressCircleUnusedColor());
  Canvas.Stroke().SetThickness(thickness);
  Canvas.DrawEllipse(ring, opacity);

  const double fraction = Fraction();
  Canvas.Fill().SetKind(TBrushKind::Solid);
  if (fraction > 0 && thickness > 0) {
    Canvas.Fill().SetColor(theme.GetEffectiveProgressCircleProgressColor());
    const double length = std::numbers::pi * ring.Width() * fraction;
    const int discs = std::max(1, static_cast<int>(std::ceil(length / std::min(DiscSpacing, thickness / 4))));
    for (int disc = 0; disc <= discs; ++disc)
      Canvas.FillEllipse(DiscAt(PointOnCircle(ring, fraction * disc / discs), thickness), opacity);
  }
  if (const float indicator = theme.GetEffectiveProgressCircleIndicatorSize(); indicator > 0) {
    Canvas.Fill().SetColor(theme.GetEffectiveProgressCircleIndicatorColor());
    Canvas.FillEllipse(DiscAt(IndicatorCentre(), indicator), opacity);
  }
  if (ShowText()) {
    Canvas.Font().SetSize(std::clamp(ring.Width() / 5, 9.0F, 28.0F));
    Canvas.Fill().SetColor(theme.GetEffectiveProgressCircleTextColor());
    Canvas.FillText(ring, DisplayText(), false, opacity, TTextAlign::Center, TTextAlign::Center);
  }
}

} // namespace corvane
