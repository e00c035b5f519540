#pragma once

// The advanced button's colours: the palette, the style colour of every style, and how a
// style and the button's state flags turn into the fill, the border and the text colour it
// paints. Everything here is a pure function of its inputs, so that the colour rules can be
// checked style by style and state by state without painting.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/AlphaColor.h>

namespace corvane {

class TCorvaneStyleController;

// The button palette (ARGB).
namespace ButtonPalette {
inline constexpr TAlphaColor Primary = 0xFF007BFF;
inline constexpr TAlphaColor Secondary = 0xFF6C757D;
inline constexpr TAlphaColor Success = 0xFF28A745;
inline constexpr TAlphaColor Danger = 0xFFDC3545;
inline constexpr TAlphaColor Warning = 0xFFFFC107;
inline constexpr TAlphaColor Info = 0xFF17A2B8;
inline constexpr TAlphaColor Light = 0xFFF8F9FA;
inline constexpr TAlphaColor Dark = 0xFF343A40;
inline constexpr TAlphaColor DarkText = 0xFF212529;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
} // namespace ButtonPalette

// What the colours depend on: the style, the theme and custom colours, and the state.
struct TButtonColorInput {
  TCorvaneButtonStyle Style = TCorvaneButtonStyle::bsPrimary;
  const TCorvaneStyleController* Controller = nullptr; // the theme, if any
  TAlphaColor CustomFillColor = 0;
  TAlphaColor CustomStrokeColor = 0;
  TAlphaColor CustomFontColor = 0;
  TAlphaColor GroupSelectedColour = 0;
  bool Enabled = true;
  bool SelectedInGroup = false; // selected and with a group name
  bool StaysDown = false;
  bool Pressed = false;
  bool Hovered = false;
  bool HoverEffect = true;
};

struct TButtonColors {
  TAlphaColor Fill = 0;      // the body; 0 paints no body
  TAlphaColor Stroke = 0;    // the border; 0 draws none
  TAlphaColor TextColor = 0; // the caption
  bool operator==(const TButtonColors&) const = default;
};

// True for the eight outline styles.
[[nodiscard]] bool IsOutlineStyle(TCorvaneButtonStyle Style);

// The palette colour a solid style and its outline twin share; 0 for the link, scheme and
// custom styles.
[[nodiscard]] TAlphaColor StyleColor(TCorvaneButtonStyle Style);

// Dark text on light colours (and on nothing or mostly transparent), white on dark ones.
[[nodiscard]] TAlphaColor ContrastTextColor(TAlphaColor Color);

// Red, green and blue multiplied by Factor and rounded halves to even; alpha kept.
[[nodiscard]] TAlphaColor ScaleColor(TAlphaColor Color, double Factor);

// Fill, border and text colour for a style in a state.
[[nodiscard]] TButtonColors ResolveButtonColors(const TButtonColorInput& Input);

} // namespace corvane
