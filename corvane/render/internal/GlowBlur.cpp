/*
 * Turns the alpha channel of a drawn layer into a soft mask for its glow. BlurredAlpha unpacks the
 * alpha into floats, Blur smooths them in place along rows and columns, and the result goes into
 * an A8 surface placed like the layer.
 */
#include <corvane/render/internal/GlowBlur.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace corvane::render {

namespace {

// One pass of a box blur of half-width Half along lines of Count values Step apart.
void BoxBlurLine(std::vector<float>& Values, std::size_t First, std::size_t Step, int Count, int Half,
                 std::vector<float>& Scratch) {
  // The results overwrite Values, while the sum still needs the old values behind the current
  // position, so the line is copied first.
  Scratch.resize(static_cast<std::size_t>(Count));
  for (int i = 0; i < Count; ++i) Scratch[static_cast<std::size_t>(i)] = Values[First + Step * static_cast<std::size_t>(i)];
  const float width = static_cast<float>(2 * Half + 1);
  float sum = 0;
  // Values beyond the ends count as 0 while the divisor stays the full width, so the blur fades
  // out at the borders.
  auto at = [&](int i) { return (i < 0 || i >= Count) ? 0.0F : Scratch[static_cast<std::size_t>(i)]; };
  for (int i = -Half; i <= Half; ++i) sum += at(i);
  for (int i = 0; i < Count; ++i) {
    Values[First + Step * static_cast<std::size_t>(i)] = sum / width;
    sum += at(i + Half + 1) - at(i - Half);
  }
}

// Three box passes in each direction approximate a Gaussian.
void Blur(std::vector<float>& Alpha, int Width, int Height, int Radius) {
  // A radius of 8 gives boxes of half-width 4, and three passes spread a value up to 12 pixels.
  const int half = std::max(1, Radius / 2);
  std::vector<float> scratch;
  const auto w = static_cast<std::size_t>(Width);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < Height; ++y) BoxBlurLine(Alpha, static_cast<std::size_t>(y) * w, 1, Width, half, scratch);
    for (int x = 0; x < Width; ++x) BoxBlurLine(Alpha, static_cast<std::size_t>(x), w, Height, half, scratch);
  }
}

} // namespace

float GlowRadius(const TGlow& Glow) { return std::clamp(Glow.Softness, 0.0F, 10.0F) * 10.0F; }

cairo_surface_t* BlurredAlpha(cairo_surface_t* Layer, int Radius) {
  const int width = cairo_image_surface_get_width(Layer);
  const int height = cairo_image_surface_get_height(Layer);
  // The top byte of a pixel is its alpha only in ARGB32; for a null result DrawGlow paints no
  // glow.
  if (width <= 0 || height <= 0 || cairo_image_surface_get_format(Layer) != CAIRO_FORMAT_ARGB32) return nullptr;
  const int stride = cairo_image_surface_get_stride(Layer);
  const unsigned char* source = cairo_image_surface_get_data(Layer);

  std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x)
      alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          static_cast<float>(row[x] >> 24);
  }
  Blur(alpha, width, height, Radius);

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  const int maskStride = cairo_image_surface_get_stride(mask);
  unsigned char* target = cairo_image_surface_get_data(mask);
  // The A8 stride is Cairo's choice and may exceed the width. The cap at 255 absorbs rounding in
  // the running sums, which would not fit a byte.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      target[static_cast<std::ptrdiff_t>(y) * maskStride + x] = static_cast<unsigned char>(std::min(
          255.0F, alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]));
  cairo_surface_mark_dirty(mask);
  double dx = 0;
  double dy = 0;
  cairo_surface_get_device_offset(Layer, &dx, &dy);
  // A layer may cover only part of the target, so its offset is needed to keep the mask in
  // register with it.
  cairo_surface_set_device_offset(mask, dx, dy);
  return mask;
}

} // namespace corvane::render
