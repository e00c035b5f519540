#pragma once

// Pixel work of the advanced image that needs no drawing backend: scaling a bitmap to a
// new size and cutting a square bitmap to the circle inside it.

#include <corvane/platform/Bitmap.h>

#include <memory>

namespace corvane {

// Source resampled (bilinear, premultiplied) to AWidth x AHeight; an empty bitmap for an
// empty source or size.
std::unique_ptr<TBitmap> ScaledBitmap(const TBitmap& Source, int AWidth, int AHeight);

// Makes every pixel (x, y) farther than R from the centre (cx, cy) fully transparent, where
// cx and cy are half the width and height and R the smaller of the two.
void CutToCircle(TBitmap& Bitmap);

} // namespace corvane
