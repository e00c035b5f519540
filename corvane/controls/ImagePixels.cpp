/*
 * Resamples bitmaps and cuts them to a circle directly on their 32-bit pixels. ScaledBitmap works
 * out the source positions once per column and once per row, then blends four neighbours for each
 * destination pixel. Both functions take the pixels as rows of exactly Width entries with no gap
 * between them.
 */
#include <corvane/controls/ImagePixels.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

std::uint32_t Channel(std::uint32_t Pixel, int Shift) { return (Pixel >> Shift) & 0xFF; }

// The premultiplied pixel between four neighbours, weighted by the fractions FX and FY.
std::uint32_t Blend(std::uint32_t P00, std::uint32_t P10, std::uint32_t P01, std::uint32_t P11, double FX, double FY) {
  std::uint32_t result = 0;
  // The four bytes are treated alike, so their order doesn't matter. Because colour is
  // premultiplied, a transparent neighbour adds no colour of its own.
  for (int shift = 0; shift < 32; shift += 8) {
    const double top = Channel(P00, shift) * (1 - FX) + Channel(P10, shift) * FX;
    const double bottom = Channel(P01, shift) * (1 - FX) + Channel(P11, shift) * FX;
    const auto value = static_cast<std::uint32_t>(std::lround(top * (1 - FY) + bottom * FY));
    result |= std::min<std::uint32_t>(value, 255) << shift;
  }
  return result;
}

} // namespace

std::unique_ptr<TBitmap> ScaledBitmap(const TBitmap& Source, int AWidth, int AHeight) {
  auto result = std::make_unique<TBitmap>();
  // The caller gets an empty bitmap, not a null pointer, and the divisions below never see a zero
  // size.
  if (Source.IsEmpty() || AWidth <= 0 || AHeight <= 0) return result;
  result->SetSize(AWidth, AHeight);
  const int sw = Source.Width();
  const int sh = Source.Height();
  const std::uint32_t* from = Source.Bits();
  std::uint32_t* to = result->Bits();
  const double scaleX = static_cast<double>(sw) / AWidth;
  const double scaleY = static_cast<double>(sh) / AHeight;
  const auto at = [&](int X, int Y) { return from[static_cast<std::size_t>(Y) * sw + X]; };
  // Where each destination pixel's centre falls in the source: the same for every row.
  struct TSample {
    int Low;
    int High;
    double Fraction;
  };
  const auto samples = [](int Count, double Scale, int SourceSide) {
    std::vector<TSample> result(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
      // Shrinking 4 pixels to 2 gives positions 0.5 and 2.5, each halfway between two pixels.
      // Enlarging 2 to 4 gives -0.25 for the first, which the clamp holds at 0.
      const double at = std::clamp((i + 0.5) * Scale - 0.5, 0.0, SourceSide - 1.0);
      const int low = static_cast<int>(at);
      // At the last pixel High equals Low, so the blend never reads past the edge.
      result[static_cast<std::size_t>(i)] = {low, std::min(low + 1, SourceSide - 1), at - low};
    }
    return result;
  };
  const std::vector<TSample> columns = samples(AWidth, scaleX, sw);
  const std::vector<TSample> rows = samples(AHeight, scaleY, sh);
  for (int y = 0; y < AHeight; ++y) {
    const TSample& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < AWidth; ++x) {
      const TSample& column = columns[static_cast<std::size_t>(x)];
      to[static_cast<std::size_t>(y) * AWidth + x] =
          Blend(at(column.Low, row.Low), at(column.High, row.Low), at(column.Low, row.High),
                at(column.High, row.High), column.Fraction, row.Fraction);
    }
  }
  return result;
}

void CutToCircle(TBitmap& Bitmap) {
  const double cx = Bitmap.Width() / 2.0;
  const double cy = Bitmap.Height() / 2.0;
  // At 100 x 60 the centre is (50, 30) and the radius 30: pixel (20, 30) lies exactly on the edge
  // and stays, (19, 30) is cleared.
  const double radius = std::min(cx, cy);
  std::uint32_t* pixels = Bitmap.Bits();
  for (int y = 0; y < Bitmap.Height(); ++y)
    for (int x = 0; x < Bitmap.Width(); ++x)
      if (std::hypot(x - cx, y - cy) > radius) pixels[static_cast<std::size_t>(y) * Bitmap.Width() + x] = 0;
}

} // namespace corvane
