// The check box: its three states and its painting.

#include <corvane/controls/CheckBox.h>

#include <corvane/platform/Canvas.h>
#include <corvane/theme/StyleController.h>

namespace corvane {

namespace {

// Shared by the fill, the border and GlyphRadius, so that their corners match.
constexpr float BoxRadius = 3;
constexpr float MarkThickness = 2;

} // namespace

const TClassInfo& TCorvaneCheckBox::StaticClassInfo() {
  using C = TCorvaneCheckBox;
  // The lambda keeps the builder in a named variable, so the helpers can add their properties
  // before Build.
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneCheckBox", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false)
        .Property("State", &C::State, &C::SetState, TCorvaneCheckState::csUnchecked)
        .Property("IsChecked", &C::IsChecked, &C::SetIsChecked, false)
        .NeverStored() // written as State
        .Event("OnChange", &C::OnChange, &C::SetOnChange);
    AddCaptionProperty(builder);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneCheckBox::TCorvaneCheckBox(TComponent* AOwner) : TCorvaneToggleControl(AOwner) {}

// Called here while the object is still a complete check box; from a base destructor, virtual
// calls would no longer reach this class's overrides.
TCorvaneCheckBox::~TCorvaneCheckBox() { BeforeDestruction(); }

void TCorvaneCheckBox::SetState(TCorvaneCheckState Value) {
  if (Value == FState) return;
  FState = Value;
  // Loading stores the state but neither repaints nor raises OnChange.
  if (IsLoading()) return;
  RepaintUnlessLoading();
  // Raised last, so a handler that reads State sees the new value.
  FOnChange(this);
}

// False also turns a grayed box to unchecked and raises OnChange, although IsChecked was already
// false.
void TCorvaneCheckBox::SetIsChecked(bool Value) {
  SetState(Value ? TCorvaneCheckState::csChecked : TCorvaneCheckState::csUnchecked);
}

void TCorvaneCheckBox::Activate() {
  using enum TCorvaneCheckState;
  switch (FState) {
  case csUnchecked: SetState(csChecked); break;
  case csChecked: SetState(FAllowGrayed ? csGrayed : csUnchecked); break;
  // Does not ask AllowGrayed, so a grayed state set by code can be clicked away even when clicks
  // cannot reach it.
  case csGrayed: SetState(csUnchecked); break;
  }
}

float TCorvaneCheckBox::GlyphRadius() const { return BoxRadius; }

void TCorvaneCheckBox::PaintGlyph(TCanvas& Canvas, const TRectF& Box, float Opacity) {
  const TCorvaneStyleController& theme = Theme();
  // Grayed counts as marked, so it gets the filled colours and differs from checked only in the
  // mark.
  const bool marked = FState != TCorvaneCheckState::csUnchecked;
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(marked ? theme.GetEffectiveButtonBackgroundColor() : theme.GetEffectiveBackgroundColor());
  Canvas.FillRect(Box, BoxRadius, BoxRadius, AllCorners, Opacity);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  // The hover colour shows only on an unmarked box.
  Canvas.Stroke().SetColor(marked ? theme.GetEffectiveButtonPressedBackgroundColor()
                                  : (IsMouseOver() ? theme.GetEffectiveButtonHoverBackgroundColor()
                                                   : theme.GetEffectiveBorderColor()));
  // Inset by half the stroke's thickness of 1, so the border stays inside Box: at 18 wide, its
  // centre line runs from 0.5 to 17.5.
  Canvas.DrawRect(Box.Inflate(-0.5F, -0.5F), BoxRadius, BoxRadius, AllCorners, Opacity);
  if (!marked) return;
  Canvas.Stroke().SetColor(theme.GetEffectiveButtonTextColor());
  Canvas.Stroke().SetThickness(MarkThickness);
  const float w = Box.Width();
  const float h = Box.Height();
  if (FState == TCorvaneCheckState::csGrayed) {
    // In a box of 18, a bar from x 4.5 to 13.5 at half height.
    Canvas.DrawLine({Box.Left + w * 0.25F, Box.Top + h / 2}, {Box.Left + w * 0.75F, Box.Top + h / 2}, Opacity);
    return;
  }
  // Both strokes share this point, so the mark has no gap. In a box of 18 it runs from (3.96, 9)
  // through (7.56, 12.6) to (14.04, 5.4).
  const TPointF knee{Box.Left + w * 0.42F, Box.Top + h * 0.70F};
  Canvas.DrawLine({Box.Left + w * 0.22F, Box.Top + h * 0.50F}, knee, Opacity);
  Canvas.DrawLine(knee, {Box.Left + w * 0.78F, Box.Top + h * 0.30F}, Opacity);
}

TAlphaColor TCorvaneCheckBox::CaptionColor() const { return Theme().GetEffectiveFontColor(); }

} // namespace corvane
