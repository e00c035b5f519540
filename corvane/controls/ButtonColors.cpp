// The colour rules of the advanced button, in three steps: the base fill of the style, the
// base text colour, then the state (disabled, selected in a group, pressed, hovered), the
// first state that applies deciding. The border follows from the result.

#include <corvane/controls/ButtonColors.h>

#include <corvane/theme/GridColorScheme.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane {

namespace {

using TStyle = TCorvaneButtonStyle;
using TScheme = TCorvaneGridColorScheme;

// The style colour of the solid styles, in ordinal order; an outline style uses the entry
// of its solid twin.
constexpr std::array<TAlphaColor, 8> SolidStyleColors{
    ButtonPalette::Primary, ButtonPalette::Secondary, ButtonPalette::Success, ButtonPalette::Danger,
    ButtonPalette::Warning, ButtonPalette::Info,      ButtonPalette::Light,   ButtonPalette::Dark};

constexpr auto FirstOutline = static_cast<int>(TStyle::bsOutlinePrimary);
constexpr auto LastOutline = static_cast<int>(TStyle::bsOutlineDark);

// How far hover and press darken a body, and how strongly they tint an outline button.
struct TStateShade {
  double Factor;
  TAlphaColor OutlineAlpha;
};
constexpr TStateShade PressedShade{0.85, 0x40};
constexpr TStateShade HoveredShade{0.925, 0x26};
constexpr double SelectedFactor = 0.8;

constexpr TAlphaColor WithAlpha(TAlphaColor Color, TAlphaColor Alpha) { return (Color & 0x00FFFFFF) | (Alpha << 24); }

int Channel(TAlphaColor Color, int Shift) { return static_cast<int>((Color >> Shift) & 0xFF); }

TAlphaColor FromChannels(TAlphaColor Alpha, int Red, int Green, int Blue) {
  return (Alpha << 24) | (static_cast<TAlphaColor>(Red) << 16) | (static_cast<TAlphaColor>(Green) << 8) |
         static_cast<TAlphaColor>(Blue);
}

int RoundedChannel(double Value) { return static_cast<int>(std::clamp(std::nearbyint(Value), 0.0, 255.0)); }

// A disabled body: washed out towards white, fully opaque.
TAlphaColor WashedOut(TAlphaColor Color) {
  auto wash = [](int c) { return RoundedChannel(c * 0.6 + 102); };
  return FromChannels(0xFF, wash(Channel(Color, 16)), wash(Channel(Color, 8)), wash(Channel(Color, 0)));
}

bool UsesCustomScheme(const TButtonColorInput& Input) {
  return Input.Style == TStyle::bsColorScheme && Input.Controller != nullptr &&
         Input.Controller->ColorScheme() == TScheme::gcsCustom;
}

TAlphaColor SchemeFill(const TCorvaneStyleController& Controller) {
  switch (Controller.ColorScheme()) {
  case TScheme::gcsSecondary: return ButtonPalette::Secondary;
  case TScheme::gcsSuccess: return ButtonPalette::Success;
  case TScheme::gcsDanger: return ButtonPalette::Danger;
  case TScheme::gcsWarning: return ButtonPalette::Warning;
  case TScheme::gcsInfo: return ButtonPalette::Info;
  case TScheme::gcsLight: return ButtonPalette::Light;
  case TScheme::gcsDark: return ButtonPalette::Dark;
  case TScheme::gcsCustom: return Controller.GetEffectiveButtonBackgroundColor();
  case TScheme::gcsDefault:
  case TScheme::gcsPrimary: return ButtonPalette::Primary;
  }
  return ButtonPalette::Primary;
}

TAlphaColor BaseFill(const TButtonColorInput& Input) {
  if (Input.Style == TStyle::bsLink || IsOutlineStyle(Input.Style)) return 0;
  if (Input.Style == TStyle::bsColorScheme)
    return Input.Controller != nullptr ? SchemeFill(*Input.Controller) : ButtonPalette::Primary;
  if (Input.Style == TStyle::bsCustomColour)
    return Input.CustomFillColor != 0 ? Input.CustomFillColor : ButtonPalette::Primary;
  return StyleColor(Input.Style);
}

TAlphaColor BaseText(const TButtonColorInput& Input, TAlphaColor Fill) {
  if (IsOutlineStyle(Input.Style)) return StyleColor(Input.Style);
  if (Input.Style == TStyle::bsLink) return ButtonPalette::Primary;
  if (UsesCustomScheme(Input)) return Input.Controller->GetEffectiveButtonTextColor();
  if (Input.Style == TStyle::bsCustomColour && Input.CustomFontColor != 0) return Input.CustomFontColor;
  return ContrastTextColor(Fill);
}

TButtonColors Filled(TAlphaColor Fill) { return {Fill, 0, ContrastTextColor(Fill)}; }

TButtonColors Disabled(const TButtonColorInput& Input, TAlphaColor Base) {
  if (Input.Style == TStyle::bsLink) return {0, 0, ButtonPalette::Secondary};
  if (IsOutlineStyle(Input.Style) || Base == 0) return Filled(ButtonPalette::Light);
  return Filled(WashedOut(Base));
}

TButtonColors SelectedInGroup(const TButtonColorInput& Input, TButtonColors Colors) {
  if (Input.StaysDown)
    Colors = Filled(IsOutlineStyle(Input.Style) ? StyleColor(Input.Style) : ScaleColor(Colors.Fill, SelectedFactor));
  if (Input.GroupSelectedColour != 0) return Filled(Input.GroupSelectedColour);
  if (Input.Controller != nullptr)
    if (const TAlphaColor themed = Input.Controller->GetEffectiveButtonGroupSelectedColour(); themed != 0)
      return Filled(themed);
  return Colors;
}

// Pressed or hovered, with the theme's colour for that state when the scheme is custom.
TButtonColors Shaded(const TButtonColorInput& Input, TButtonColors Colors, const TStateShade& Shade,
                     TAlphaColor (TCorvaneStyleController::*ThemeColor)() const) {
  if (UsesCustomScheme(Input)) return Filled((Input.Controller->*ThemeColor)());
  if (Colors.Fill != 0) return Filled(ScaleColor(Colors.Fill, Shade.Factor));
  if (IsOutlineStyle(Input.Style)) return {WithAlpha(Colors.TextColor, Shade.OutlineAlpha), 0, Colors.TextColor};
  return Colors;
}

TButtonColors StateColors(const TButtonColorInput& Input) {
  const TAlphaColor base = BaseFill(Input);
  const TButtonColors plain{base, 0, BaseText(Input, base)};
  if (!Input.Enabled) return Disabled(Input, base);
  if (Input.SelectedInGroup) return SelectedInGroup(Input, plain);
  if (Input.Pressed && Input.HoverEffect)
    return Shaded(Input, plain, PressedShade, &TCorvaneStyleController::GetEffectiveButtonPressedBackgroundColor);
  if (Input.Hovered && Input.HoverEffect)
    return Shaded(Input, plain, HoveredShade, &TCorvaneStyleController::GetEffectiveButtonHoverBackgroundColor);
  return plain;
}

// An outline button's border is its text colour, or its style colour while a hover or a
// press tints its body; a custom button draws its own stroke colour when it has one.
TAlphaColor StrokeColor(const TButtonColorInput& Input, const TButtonColors& Colors) {
  if (IsOutlineStyle(Input.Style))
    return (Input.Pressed || Input.Hovered) && Colors.Fill != 0 ? StyleColor(Input.Style) : Colors.TextColor;
  if (Input.Style == TStyle::bsCustomColour) return Input.CustomStrokeColor;
  return 0;
}

} // namespace

bool IsOutlineStyle(TCorvaneButtonStyle Style) {
  const auto ordinal = static_cast<int>(Style);
  return ordinal >= FirstOutline && ordinal <= LastOutline;
}

TAlphaColor StyleColor(TCorvaneButtonStyle Style) {
  auto ordinal = static_cast<int>(Style);
  if (IsOutlineStyle(Style)) ordinal -= FirstOutline;
  return ordinal < static_cast<int>(SolidStyleColors.size()) ? SolidStyleColors[static_cast<std::size_t>(ordinal)] : 0;
}

TAlphaColor ContrastTextColor(TAlphaColor Color) {
  if (Color == 0 || (Color >> 24) < 128) return ButtonPalette::DarkText;
  const double luminance =
      (0.2126 * Channel(Color, 16) + 0.7152 * Channel(Color, 8) + 0.0722 * Channel(Color, 0)) / 255.0;
  return luminance > 0.5 ? ButtonPalette::DarkText : ButtonPalette::White;
}

TAlphaColor ScaleColor(TAlphaColor Color, double Factor) {
  auto scale = [Factor](int c) { return RoundedChannel(c * Factor); };
  return FromChannels(Color >> 24, scale(Channel(Color, 16)), scale(Channel(Color, 8)), scale(Channel(Color, 0)));
}

TButtonColors ResolveButtonColors(const TButtonColorInput& Input) {
  TButtonColors colors = StateColors(Input);
  colors.Stroke = StrokeColor(Input, colors);
  return colors;
}

} // namespace corvane
