// The progress circle's geometry and painting. The canvas draws no arcs, so the ring's
// filled part is laid down as overlapping discs along the circle: round ends come with it.

#include <corvane/controls/ProgressCircle.h>

#include <corvane/controls/Legibility.h>
#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// Discs along the arc this many pixels apart (a quarter of the ring's thickness at most).
constexpr float DiscSpacing = 1.5F;
// The edge drawn round a ring or dot that would vanish on the page.
constexpr float EdgeWidth = 1;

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

// The ring's first Fraction, Thickness wide, in the canvas's fill colour.
void FillArc(TCanvas& Canvas, const TRectF& Ring, double Fraction, float Thickness, float Opacity) {
  const double length = std::numbers::pi * Ring.Width() * Fraction;
  const int discs = std::max(1, static_cast<int>(std::ceil(length / std::min(DiscSpacing, Thickness / 4))));
  for (int disc = 0; disc <= discs; ++disc)
    Canvas.FillEllipse(DiscAt(PointOnCircle(Ring, Fraction * disc / discs), Thickness), Opacity);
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

  // A progress or indicator colour that would vanish on the page (the dark scheme's are
  // nearly black) is edged in the theme's text colour.
  const TAlphaColor page = PageColor();
  const double fraction = Fraction();
  Canvas.Fill().SetKind(TBrushKind::Solid);
  if (fraction > 0 && thickness > 0) {
    const TAlphaColor progress = theme.GetEffectiveProgressCircleProgressColor();
    if (!StandsOut(progress, page, PartContrast)) {
      Canvas.Fill().SetColor(InkColor());
      FillArc(Canvas, ring, fraction, thickness + 2 * EdgeWidth, opacity);
    }
    Canvas.Fill().SetColor(progress);
    FillArc(Canvas, ring, fraction, thickness, opacity);
  }
  if (const float indicator = theme.GetEffectiveProgressCircleIndicatorSize(); indicator > 0) {
    const TAlphaColor color = theme.GetEffectiveProgressCircleIndicatorColor();
    if (!StandsOut(color, page, PartContrast)) {
      Canvas.Fill().SetColor(InkColor());
      Canvas.FillEllipse(DiscAt(IndicatorCentre(), indicator + 2 * EdgeWidth), opacity);
    }
    Canvas.Fill().SetColor(color);
    Canvas.FillEllipse(DiscAt(IndicatorCentre(), indicator), opacity);
  }
  if (ShowText()) {
    Canvas.Font().SetSize(std::clamp(ring.Width() / 5, 9.0F, 28.0F));
    Canvas.Fill().SetColor(theme.GetEffectiveProgressCircleTextColor());
    Canvas.FillText(ring, DisplayText(), false, opacity, TTextAlign::Center, TTextAlign::Center);
  }
}

} // namespace corvane
