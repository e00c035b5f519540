/*
 * Measures contrast from the relative luminance of two colours and, on that ratio, picks a
 * readable ink for a background or a page for a text colour.
 */
#include <corvane/controls/Legibility.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr TAlphaColor Black = 0xFF000000;
constexpr TAlphaColor White = 0xFFFFFFFF;

// The light a screen gives for one sRGB channel, 0..1.
double LinearChannel(TAlphaColor Color, int Shift) {
  const double c = static_cast<double>((Color >> Shift) & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TAlphaColor Color) {
  return 0.2126 * LinearChannel(Color, 16) + 0.7152 * LinearChannel(Color, 8) + 0.0722 * LinearChannel(Color, 0);
}

} // namespace

double ContrastRatio(TAlphaColor A, TAlphaColor B) {
  const double a = RelativeLuminance(A);
  const double b = RelativeLuminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TAlphaColor LegibleOn(TAlphaColor Color, TAlphaColor Behind, double Ratio) {
  if (StandsOut(Color, Behind, Ratio)) return Color;
  // The contrasts of black and white against one colour multiply to 21, so the better one is at
  // least about 4.58, enough for TextContrast.
  return ContrastRatio(Black, Behind) >= ContrastRatio(White, Behind) ? Black : White;
}

TAlphaColor PageUnder(TAlphaColor Text) {
  return ContrastRatio(Text, White) >= ContrastRatio(Text, Black) ? White : Black;
}

} // namespace corvane
