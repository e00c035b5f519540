#pragma once

#include <corvane/platform/AlphaColor.h>

namespace corvane {

// Multiplies red, green and blue by Factor in double precision, rounding each to the
// nearest integer with halves to even, held within 0..255; alpha is kept. 0 ("not set")
// stays 0.
TAlphaColor DarkenColor(TAlphaColor Color, double Factor);

} // namespace corvane
