#include <corvane/theme/ColorMath.h>

#include <cmath>

namespace corvane {

namespace {
TAlphaColor ScaleChannel(TAlphaColor Color, int Shift, double Factor) {
  const double channel = static_cast<double>((Color >> Shift) & 0xFFu);
  // A factor above 1 brightens and is held at full channel; fmax also turns a NaN factor
  // into 0 rather than an undefined conversion.
  const double scaled = std::fmin(std::fmax(std::nearbyint(channel * Factor), 0.0), 255.0);
  return static_cast<TAlphaColor>(scaled) << Shift;
}
} // namespace

TAlphaColor DarkenColor(TAlphaColor Color, double Factor) {
  if (Color == 0) return 0;
  return (Color & 0xFF000000u) | ScaleChannel(Color, 16, Factor) | ScaleChannel(Color, 8, Factor) |
         ScaleChannel(Color, 0, Factor);
}

} // namespace corvane
