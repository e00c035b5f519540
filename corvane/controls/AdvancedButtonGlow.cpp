// The advanced button's glow: a soft halo that the render layer draws around the button
// while it is hovered, pressed or focused (with HoverEffect on) or selected in a group. Its
// colour follows the button's colours; a selected group member glows tighter and white, or
// in its outline colour.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/controls/ButtonColors.h>
#include <corvane/platform/Effects.h>

namespace corvane {

namespace {

struct TGlowLook {
  float Softness;
  float Opacity;
};
constexpr TGlowLook OutlineGlow{0.5F, 0.7F};
constexpr TGlowLook SolidGlow{0.7F, 0.9F};
constexpr TGlowLook SelectionGlow{0.4F, 1.0F};

// On a designer a selected member glows only under the pointer, so that it does not hide
// the design surface's own selection marks.
constexpr const char* DesignerSelectionTrigger = "IsMouseOver=true";

} // namespace

void TCorvaneAdvancedButton::UpdateGlowEffect() {
  if (FGlowEffect == nullptr || IsDestroying()) return;
  const bool selectedInGroup = FIsSelected && !FGroupName.empty();
  const bool active = selectedInGroup || (FHoverEffect && (FIsPressed || FIsHovered || IsFocused()));
  if (!active) {
    FGlowEffect->SetEnabled(false);
    return;
  }
  const TButtonColors colors = GetStateColors();
  const bool outline = IsOutlineStyle(FButtonStyle);
  TAlphaColor color = outline ? StyleColor(FButtonStyle) : (colors.Fill != 0 ? colors.Fill : colors.TextColor);
  TGlowLook look = outline ? OutlineGlow : SolidGlow;
  if (selectedInGroup) {
    look = SelectionGlow;
    if (!outline) color = ButtonPalette::White;
  }
  FGlowEffect->SetSoftness(look.Softness);
  FGlowEffect->SetOpacity(look.Opacity);
  FGlowEffect->SetGlowColor(color);
  FGlowEffect->SetEnabled(true);
}

// The glow of a selected group member, whatever hover and focus say.
void TCorvaneAdvancedButton::ShowSelectionGlow() {
  if (FGlowEffect == nullptr || !FIsSelected || FGroupName.empty()) return;
  FGlowEffect->SetEnabled(true);
  if (FGlowEffect->Parent() != this) FGlowEffect->SetParent(this);
  FGlowEffect->SetGlowColor(IsOutlineStyle(FButtonStyle) ? StyleColor(FButtonStyle) : ButtonPalette::White);
  FGlowEffect->SetSoftness(SelectionGlow.Softness);
  FGlowEffect->SetOpacity(SelectionGlow.Opacity);
  if (IsDesigning()) FGlowEffect->SetTrigger(DesignerSelectionTrigger);
}

void TCorvaneAdvancedButton::ForceGlowEffectUpdate() {
  if (FGlowEffect != nullptr) {
    UpdateGlowEffect();
    ShowSelectionGlow();
  }
  Repaint();
}

} // namespace corvane
