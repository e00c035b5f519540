// The colours of the toast's parts for each toast style.

#include <corvane/controls/Toast.h>

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Shapes.h>

#include <array>

namespace corvane {

namespace {

// Colours are 0xAARRGGBB. The table below fills these fields by position, so a new or moved field
// must be matched in each row.
struct TToastColours {
  TAlphaColor Fill;
  TAlphaColor Stroke;
  TAlphaColor Text;
  TAlphaColor IconStrip;
  TAlphaColor IconGlyph;
};

// One row per TToastStyle, in its order.
constexpr std::array<TToastColours, 9> StyleColours{{
    {0xFFFFFFFF, 0xFFD5D5D5, 0xFF212529, 0xFF6C757D, 0xFFFFFFFF}, // tsDefault
    {0xFFCFE2FF, 0xFFB6D4FE, 0xFF084298, 0xFF0D6EFD, 0xFFFFFFFF}, // tsPrimary
    {0xFFE2E3E5, 0xFFD3D6D8, 0xFF41464B, 0xFF6C757D, 0xFFFFFFFF}, // tsSecondary
    {0xFFD1E7DD, 0xFFBADBCC, 0xFF0A3622, 0xFF198754, 0xFFFFFFFF}, // tsSuccess
    {0xFFF8D7DA, 0xFFF5C2C7, 0xFF58151C, 0xFFDC3545, 0xFFFFFFFF}, // tsDanger
    {0xFFFFF3CD, 0xFFFFECB5, 0xFF664D03, 0xFFFFC107, 0xFF664D03}, // tsWarning
    {0xFFCFF4FC, 0xFFB6EFFB, 0xFF055160, 0xFF0DCAF0, 0xFFFFFFFF}, // tsInfo
    {0xFFFCFCFD, 0xFFDFE0E1, 0xFF636464, 0xFFADB5BD, 0xFFFFFFFF}, // tsLight
    {0xFFD3D3D4, 0xFFBCBEBF, 0xFF141619, 0xFF212529, 0xFFFFFFFF}, // tsDark
}};
// Compares counts only, so a new style without its row stops the build; the order of the rows is
// not checked.
static_assert(StyleColours.size() == std::size(TEnumNames<TToastStyle>::Values));

// Replaces the alpha and keeps the colour: 0xFFFFFFFF with 0xD9 gives 0xD9FFFFFF. Alpha must fit
// in one byte, as the shift drops higher bits.
constexpr TAlphaColor WithAlpha(TAlphaColor Colour, std::uint32_t Alpha) { return (Alpha << 24) | (Colour & 0x00FFFFFF); }

// 217 of 255, about 85% opaque.
constexpr std::uint32_t TranslucentAlpha = 0xD9;
// 153 of 255, 60% opaque.
constexpr std::uint32_t TimeTextAlpha = 0x99;

} // namespace

// Sets each colour whatever the style was before, so nothing of an earlier style stays behind. The
// style is used directly as the row index.
void TCorvaneToast::ApplyStyle() {
  const TToastColours& colours = StyleColours[static_cast<std::size_t>(FToastStyle)];
  // Only the white card lets the background show through.
  const bool translucent = FTranslucent && FToastStyle == TToastStyle::tsDefault;
  FContainer->Fill().SetColor(translucent ? WithAlpha(colours.Fill, TranslucentAlpha) : colours.Fill);
  FContainer->Stroke().SetColor(colours.Stroke);
  FHeaderLabel->TextSettings().SetFontColor(colours.Text);
  FBodyLabel->TextSettings().SetFontColor(colours.Text);
  // Keeps the time in the text's hue but fainter: 0xFF212529 becomes 0x99212529 for tsDefault.
  FTimeLabel->TextSettings().SetFontColor(WithAlpha(colours.Text, TimeTextAlpha));
  FIconPanel->Fill().SetColor(colours.IconStrip);
  FIconLabel->TextSettings().SetFontColor(colours.IconGlyph);
  FCloseButton->SetButtonStyle(TCorvaneButtonStyle::bsLight);
}

} // namespace corvane
