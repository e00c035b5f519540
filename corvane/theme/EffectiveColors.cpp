// The effective-value functions of TCorvaneStyleController: what a control of each kind
// paints with under the current scheme.
//
//   Grid · Panel and progress bar · Progress circle · Button · Switch · Set pass-through

#include <corvane/theme/StyleController.h>

#include <corvane/theme/ColorMath.h>
#include <corvane/theme/SchemeColors.h>

namespace corvane {

namespace {
// Both factors are applied to the button's normal background, so the pressed colour doesn't build
// on the hover colour. Under gcsCustom neither factor is used.
constexpr double ButtonHoverFactor = 0.925;
constexpr double ButtonPressedFactor = 0.85;
} // namespace

// ---- Grid ----

TAlphaColor TCorvaneStyleController::GetEffectiveHeaderBackgroundColor() const {
  // The custom case must return before the lookup: the grid tables hold rows 0 to 8, and
  // gcsCustom, ordinal 9, would make them raise std::out_of_range. Nothing is cached, so a changed
  // scheme shows at the next call.
  if (IsCustom()) return FAdvancedGridColors.HeaderBackgroundColor();
  return GetGridSchemeColors(FColorScheme).HeaderBackgroundColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveHeaderFontColor() const {
  if (IsCustom()) return FAdvancedGridColors.HeaderFontColor();
  return GetGridSchemeColors(FColorScheme).HeaderFontColor;
}

// Under a built-in scheme the grid set isn't consulted, so values stored in it have no effect
// until gcsCustom is chosen. With gcsSuccess the result is 0xFFD1E7DD whatever the set holds.
TAlphaColor TCorvaneStyleController::GetEffectiveBackgroundColor() const {
  if (IsCustom()) return FAdvancedGridColors.BackgroundColor();
  return GetGridSchemeColors(FColorScheme).BackgroundColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveFontColor() const {
  if (IsCustom()) return FAdvancedGridColors.FontColor();
  return GetGridSchemeColors(FColorScheme).FontColor;
}

// The custom value comes from the same set as the header and font colours, but the built-in one
// comes from the separate accent table, as it does for the next three functions.
TAlphaColor TCorvaneStyleController::GetEffectiveBorderColor() const {
  if (IsCustom()) return FAdvancedGridColors.BorderColor();
  return GetGridSchemeAccentColors(FColorScheme).BorderColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveAlternateRowColor() const {
  if (IsCustom()) return FAdvancedGridColors.AlternateRowColor();
  return GetGridSchemeAccentColors(FColorScheme).AlternateRowColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveSelectedRowColor() const {
  if (IsCustom()) return FAdvancedGridColors.SelectedRowColor();
  return GetGridSchemeAccentColors(FColorScheme).SelectedRowColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveHoverColor() const {
  if (IsCustom()) return FAdvancedGridColors.HoverColor();
  return GetGridSchemeAccentColors(FColorScheme).HoverColor;
}

// ---- Panel and progress bar ----

TAlphaColor TCorvaneStyleController::GetEffectivePanelFillColor() const {
  // A panel colour can override a built-in scheme: a value that differs from the default of a
  // fresh value struct wins. A value equal to that default counts as untouched, so under
  // gcsPrimary it gives way to 0xFFF0F8FF. Under gcsCustom the set's value is returned even when
  // it is the default, which also keeps gcsCustom away from the table.
  const TAlphaColor own = FAdvancedPanelStyles.FillColor();
  if (IsCustom() || own != TCorvaneAdvancedPanelStyleValues{}.FillColor) return own;
  return GetPanelAndProgressBarSchemeColors(FColorScheme).PanelFillColor;
}

TAlphaColor TCorvaneStyleController::GetEffectivePanelStrokeColor() const {
  const TAlphaColor own = FAdvancedPanelStyles.StrokeColor();
  // Compared with the stroke default alone, so fill and stroke are overridden independently: one
  // may come from the set while the other follows the scheme.
  if (IsCustom() || own != TCorvaneAdvancedPanelStyleValues{}.StrokeColor) return own;
  return GetPanelAndProgressBarSchemeColors(FColorScheme).PanelStrokeColor;
}

// Unlike the panel colours, the bar's background and progress colours can't be overridden under a
// built-in scheme; the set counts only for gcsCustom.
TAlphaColor TCorvaneStyleController::GetEffectiveProgressBarBackgroundColor() const {
  if (IsCustom()) return FAdvancedProgressBarStyles.BackgroundColor();
  return GetPanelAndProgressBarSchemeColors(FColorScheme).ProgressBarBackgroundColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveProgressBarProgressColor() const {
  if (IsCustom()) return FAdvancedProgressBarStyles.ProgressColor();
  return GetPanelAndProgressBarSchemeColors(FColorScheme).ProgressBarProgressColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveProgressBarTextColor() const {
  // The bar's text follows the panel rule instead: a non-default value wins under every scheme.
  // Left at its default, it becomes 0xFFFFFFFF under gcsDark and 0xFF000000 under the other
  // built-in schemes.
  const TAlphaColor own = FAdvancedProgressBarStyles.TextColor();
  if (IsCustom() || own != TCorvaneAdvancedProgressBarStyleValues{}.TextColor) return own;
  return GetPanelAndProgressBarSchemeColors(FColorScheme).ProgressBarTextColor;
}

// ---- Progress circle ----

TAlphaColor TCorvaneStyleController::GetEffectiveProgressCircleProgressColor() const {
  // All four circle colours switch together between set and table, with no override for a single
  // colour. For gcsWarning the progress colour is 0xFFE0A800.
  if (IsCustom()) return FAdvancedProgressCircleStyles.ProgressColor();
  return GetProgressCircleSchemeColors(FColorScheme).ProgressColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveProgressCircleUnusedColor() const {
  if (IsCustom()) return FAdvancedProgressCircleStyles.UnusedColor();
  return GetProgressCircleSchemeColors(FColorScheme).UnusedColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveProgressCircleIndicatorColor() const {
  if (IsCustom()) return FAdvancedProgressCircleStyles.IndicatorColor();
  return GetProgressCircleSchemeColors(FColorScheme).IndicatorColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveProgressCircleTextColor() const {
  if (IsCustom()) return FAdvancedProgressCircleStyles.TextColor();
  return GetProgressCircleSchemeColors(FColorScheme).TextColor;
}

// ---- Button ----

TAlphaColor TCorvaneStyleController::GetEffectiveButtonBackgroundColor() const {
  if (IsCustom()) return FAdvancedButtonColors.BackgroundColor();
  return GetButtonSchemeColors(FColorScheme).BackgroundColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveButtonTextColor() const {
  if (IsCustom()) return FAdvancedButtonColors.TextColor();
  return GetButtonSchemeColors(FColorScheme).TextColor;
}

TAlphaColor TCorvaneStyleController::GetEffectiveButtonHoverBackgroundColor() const {
  if (IsCustom()) return FAdvancedButtonColors.HoverBackgroundColor();
  // The button table has no hover column, so the colour is derived from the background. This line
  // is reached only for built-in schemes, so the nested call reads the table as well: gcsPrimary
  // passes 0xFF007BFF and 0.925 to DarkenColor.
  return DarkenColor(GetEffectiveButtonBackgroundColor(), ButtonHoverFactor);
}

TAlphaColor TCorvaneStyleController::GetEffectiveButtonPressedBackgroundColor() const {
  if (IsCustom()) return FAdvancedButtonColors.PressedBackgroundColor();
  return DarkenColor(GetEffectiveButtonBackgroundColor(), ButtonPressedFactor);
}

TAlphaColor TCorvaneStyleController::GetEffectiveButtonBorderColor() const {
  if (IsCustom()) return FAdvancedButtonColors.BorderColor();
  // With a built-in scheme the border equals the normal background; it doesn't follow the hover or
  // pressed colour.
  return GetEffectiveButtonBackgroundColor();
}

TAlphaColor TCorvaneStyleController::GetEffectiveButtonGroupSelectedColour() const {
  // No scheme table has a column for this colour, so the set supplies it under every scheme.
  return FAdvancedButtonColors.GroupSelectedColour();
}

// ---- Switch ----

namespace {
// Zero marks a colour as unset, so 0x00000000 can't be chosen as a real value. Any other value
// wins, even a fully transparent one such as 0x00FFFFFF.
TAlphaColor UnlessUnset(TAlphaColor Own, TAlphaColor Fallback) { return Own != 0 ? Own : Fallback; }
} // namespace

TAlphaColor TCorvaneStyleController::GetEffectiveSwitchOnColor() const {
  // No custom test is needed, since a non-zero value wins under every scheme. Both arguments are
  // evaluated before the call, so the table is read even when the set has a colour; that is why it
  // needs a row for gcsCustom. With 0 in the set, gcsCustom yields 0xFF007BFF.
  return UnlessUnset(FAdvancedSwitchColors.OnColor(), GetSwitchSchemeColors(FColorScheme).OnColor);
}

TAlphaColor TCorvaneStyleController::GetEffectiveSwitchOffColor() const {
  // The fallback is one fixed grey for all schemes, so the off state doesn't change with the
  // scheme.
  return UnlessUnset(FAdvancedSwitchColors.OffColor(), 0xFFCCCCCC);
}

TAlphaColor TCorvaneStyleController::GetEffectiveSwitchThumbColor() const {
  return UnlessUnset(FAdvancedSwitchColors.ThumbColor(), 0xFFFFFFFF);
}

TAlphaColor TCorvaneStyleController::GetEffectiveSwitchTextColor() const {
  // The fallback varies by scheme: 0xFFFFFFFF for gcsPrimary, 0xFF000000 for gcsCustom.
  return UnlessUnset(FAdvancedSwitchColors.TextColor(), GetSwitchSchemeColors(FColorScheme).TextColor);
}

TAlphaColor TCorvaneStyleController::GetEffectiveSwitchBorderColor() const {
  // Zero isn't replaced here, so a caller may receive 0 and must be ready for it.
  return FAdvancedSwitchColors.BorderColor();
}

// ---- Set pass-through ----

float TCorvaneStyleController::GetEffectivePanelStrokeThickness() const {
  // From here on the scheme plays no part: the sets' values are returned as stored, with no
  // fallback or range check.
  return FAdvancedPanelStyles.StrokeThickness();
}
TCorners TCorvaneStyleController::GetEffectivePanelCorners() const { return FAdvancedPanelStyles.Corners(); }
TCornerType TCorvaneStyleController::GetEffectivePanelCornerType() const { return FAdvancedPanelStyles.CornerType(); }
float TCorvaneStyleController::GetEffectivePanelXRadius() const { return FAdvancedPanelStyles.XRadius(); }
float TCorvaneStyleController::GetEffectivePanelYRadius() const { return FAdvancedPanelStyles.YRadius(); }
float TCorvaneStyleController::GetEffectivePanelHeaderHeight() const { return FAdvancedPanelStyles.HeaderHeight(); }
float TCorvaneStyleController::GetEffectivePanelFooterHeight() const { return FAdvancedPanelStyles.FooterHeight(); }

// The layout colours have no scheme table, so switching schemes leaves them unchanged.
TAlphaColor TCorvaneStyleController::GetEffectiveLayoutStandardColor() const { return FLayoutColors.StandardColor(); }
TAlphaColor TCorvaneStyleController::GetEffectiveLayoutHoverColor() const { return FLayoutColors.HoverColor(); }
TAlphaColor TCorvaneStyleController::GetEffectiveLayoutClickedColor() const { return FLayoutColors.ClickedColor(); }
TAlphaColor TCorvaneStyleController::GetEffectiveLayoutEvenRowColor() const { return FLayoutColors.EvenRowColor(); }
TAlphaColor TCorvaneStyleController::GetEffectiveLayoutOddRowColor() const { return FLayoutColors.OddRowColor(); }

// The panel's stroke colour has a scheme column but the bar's doesn't, so this one stays the same
// under every scheme.
TAlphaColor TCorvaneStyleController::GetEffectiveProgressBarStrokeColor() const {
  return FAdvancedProgressBarStyles.StrokeColor();
}
float TCorvaneStyleController::GetEffectiveProgressBarStrokeThickness() const {
  return FAdvancedProgressBarStyles.StrokeThickness();
}
float TCorvaneStyleController::GetEffectiveProgressBarXRadius() const { return FAdvancedProgressBarStyles.XRadius(); }
float TCorvaneStyleController::GetEffectiveProgressBarYRadius() const { return FAdvancedProgressBarStyles.YRadius(); }
TCorners TCorvaneStyleController::GetEffectiveProgressBarCorners() const {
  return FAdvancedProgressBarStyles.Corners();
}
TCornerType TCorvaneStyleController::GetEffectiveProgressBarCornerType() const {
  return FAdvancedProgressBarStyles.CornerType();
}

float TCorvaneStyleController::GetEffectiveProgressCircleRingThickness() const {
  return FAdvancedProgressCircleStyles.RingThickness();
}
float TCorvaneStyleController::GetEffectiveProgressCircleIndicatorSize() const {
  return FAdvancedProgressCircleStyles.IndicatorSize();
}

} // namespace corvane
