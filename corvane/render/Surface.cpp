/*
 * Keeps one ARGB32 Cairo image and lets it be drawn on, cleared, read and saved. The constructor
 * validates the size, allocates the scaled pixels and hands the same Cairo surface to the canvas,
 * so drawing through Canvas() and the direct access in Clear, Pixel and SaveToPng meet in one
 * buffer. The two readers flush the surface first, so that pending drawing is in what they read.
 */
#include <corvane/render/Surface.h>

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Exception.h>
#include <corvane/render/internal/CairoCanvas.h>

#include <fmt/format.h>

#include <cmath>

namespace corvane {

namespace {

constexpr int MaxPixels = 32767;

// Rounds up so that a fractional edge still gets a whole pixel: 101 units at scale 1.5 are 151.5,
// which gives 152.
int ToPixels(int Size, float Scale) { return static_cast<int>(std::ceil(static_cast<float>(Size) * Scale)); }

void CheckSize(int Width, int Height, float Scale) {
  if (Width <= 0 || Height <= 0)
    throw Exception(fmt::format("Surface size must be positive: got {} x {}", Width, Height));
  // Written as a negated test because comparisons with NaN are false; infinity passes it and is
  // caught by isfinite.
  if (!(Scale > 0) || !std::isfinite(Scale))
    throw Exception(fmt::format("Surface scale must be positive: got {}", Scale));
  if (ToPixels(Width, Scale) > MaxPixels || ToPixels(Height, Scale) > MaxPixels)
    throw Exception(fmt::format("Surface of {} x {} at scale {} is larger than {} pixels on a side",
                                Width, Height, Scale, MaxPixels));
}

} // namespace

struct TImageSurface::TImpl {
  cairo_surface_t* Surface = nullptr;
  std::unique_ptr<render::TCairoCanvas> Canvas;

  ~TImpl() {
    // The canvas holds its own context and reference on Surface, so it goes before this struct
    // gives up its reference.
    Canvas.reset();
    cairo_surface_destroy(Surface);
  }
};

TImageSurface::TImageSurface(int Width, int Height, float Scale)
    : width_(Width), height_(Height), scale_(Scale) {
  CheckSize(Width, Height, Scale);
  impl_ = std::make_unique<TImpl>();
  impl_->Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ToPixels(Width, Scale), ToPixels(Height, Scale));
  // Cairo reports failure through an error surface, not a null pointer; when this throws, impl_ is
  // already built and its destructor releases that surface.
  if (cairo_surface_status(impl_->Surface) != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot create a {} x {} surface: {}", Width, Height,
                                cairo_status_to_string(cairo_surface_status(impl_->Surface))));
  impl_->Canvas = std::make_unique<render::TCairoCanvas>(impl_->Surface, Scale);
}

TImageSurface::~TImageSurface() = default;

int TImageSurface::PixelWidth() const { return cairo_image_surface_get_width(impl_->Surface); }
int TImageSurface::PixelHeight() const { return cairo_image_surface_get_height(impl_->Surface); }

TCanvas& TImageSurface::Canvas() { return *impl_->Canvas; }

void TImageSurface::Clear(TAlphaColor Color) {
  // A context of its own, so the canvas's clip and transform do not limit the fill. The SOURCE
  // operator replaces pixels, alpha included, where the default would blend a translucent colour
  // over the old picture.
  cairo_t* cr = cairo_create(impl_->Surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  auto channel = [Color](int shift) { return static_cast<double>((Color >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
  cairo_paint(cr);
  cairo_destroy(cr);
}

TAlphaColor TImageSurface::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= PixelWidth() || Y >= PixelHeight())
    throw Exception(fmt::format("Pixel ({}, {}) is outside the {} x {} surface", X, Y, PixelWidth(), PixelHeight()));
  cairo_surface_flush(impl_->Surface);
  // The stride is in bytes, so the row is found on a byte pointer before it is read as 32-bit
  // pixels.
  const unsigned char* row = cairo_image_surface_get_data(impl_->Surface) +
                             static_cast<std::ptrdiff_t>(Y) * cairo_image_surface_get_stride(impl_->Surface);
  return Unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[X]);
}

void TImageSurface::SaveToPng(const std::string& FileName) const {
  cairo_surface_flush(impl_->Surface);
  const cairo_status_t status = cairo_surface_write_to_png(impl_->Surface, FileName.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot write PNG file \"{}\": {}", FileName, cairo_status_to_string(status)));
}

} // namespace corvane
