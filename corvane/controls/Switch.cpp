// The switch: its state, the thumb's slide and its painting.

#include <corvane/controls/Switch.h>

#include <corvane/controls/Legibility.h>
#include <corvane/controls/InnerAnimation.h>
#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr float ThumbInset = 3;

} // namespace

const TClassInfo& TCorvaneSwitch::StaticClassInfo() {
  using C = TCorvaneSwitch;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneSwitch", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("IsChecked", &C::IsChecked, &C::SetIsChecked, false)
        .Property("ThumbPosition", &C::ThumbPosition, &C::SetThumbPosition, 0.0F)
        .NeverStored() // follows IsChecked
        .Event("OnSwitch", &C::OnSwitch, &C::SetOnSwitch);
    AddCaptionProperty(builder);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneSwitch::TCorvaneSwitch(TComponent* AOwner) : TCorvaneToggleControl(AOwner) {
  FSlide = AddInnerAnimation(*this, "ThumbPosition");
  FSlide->SetInterpolation(TInterpolationType::Quadratic);
  FSlide->SetAnimationType(TAnimationType::Out);
}

TCorvaneSwitch::~TCorvaneSwitch() { BeforeDestruction(); }

void TCorvaneSwitch::SetIsChecked(bool Value) {
  if (Value == FIsChecked) return;
  FIsChecked = Value;
  if (IsLoading()) {
    FThumbPosition = FIsChecked ? 1.0F : 0.0F;
    return;
  }
  SlideFraction(*FSlide, FThumbPosition, FIsChecked ? 1.0F : 0.0F, SlideSeconds);
  FOnSwitch(this);
}

bool TCorvaneSwitch::IsSliding() const { return FSlide->Running(); }

void TCorvaneSwitch::SetThumbPosition(float Value) {
  const float position = std::isnan(Value) ? 0.0F : std::clamp(Value, 0.0F, 1.0F);
  if (position == FThumbPosition) return;
  FThumbPosition = position;
  RepaintUnlessLoading();
}

// A scheme's on colour may vanish on the page (the light scheme's is nearly white, the dark
// scheme's nearly black) or under the thumb: then the track is outlined and the thumb drawn
// in the theme's text colour as the switch turns on, so that "on" still reads at a glance.
void TCorvaneSwitch::PaintGlyph(TCanvas& Canvas, const TRectF& Track, float Opacity) {
  const TCorvaneStyleController& theme = Theme();
  const TAlphaColor on = theme.GetEffectiveSwitchOnColor();
  const float radius = Track.Height() / 2;
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(BlendColors(theme.GetEffectiveSwitchOffColor(), on, FThumbPosition));
  Canvas.FillRect(Track, radius, radius, AllCorners, Opacity);
  TAlphaColor border = theme.GetEffectiveSwitchBorderColor();
  float borderOpacity = Opacity;
  if (border == 0 && FThumbPosition > 0 && !StandsOut(on, PageColor(), PartContrast)) {
    border = InkColor();
    borderOpacity *= FThumbPosition;
  }
  if (border != 0) {
    Canvas.Stroke().SetKind(TBrushKind::Solid);
    Canvas.Stroke().SetColor(border);
    Canvas.Stroke().SetThickness(1);
    Canvas.DrawRect(Track.Inflate(-0.5F, -0.5F), radius, radius, AllCorners, borderOpacity);
  }
  const TAlphaColor thumb = theme.GetEffectiveSwitchThumbColor();
  const TAlphaColor thumbOn = StandsOut(thumb, on, PartContrast) ? thumb : InkColor();
  const float diameter = Track.Height() - 2 * ThumbInset;
  const float travel = Track.Width() - 2 * ThumbInset - diameter;
  Canvas.Fill().SetColor(BlendColors(thumb, thumbOn, FThumbPosition));
  Canvas.FillEllipse(
      TRectF::FromSize(Track.Left + ThumbInset + travel * FThumbPosition, Track.Top + ThumbInset, diameter, diameter),
      Opacity);
}

TAlphaColor TCorvaneSwitch::CaptionColor() const { return Theme().GetEffectiveSwitchTextColor(); }

} // namespace corvane
