#include <corvane/render/internal/ImageCodecs.h>
#include <corvane/render/internal/ImageHeaderSize.h>

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace corvane::render {

namespace {

[[noreturn]] void ThrowUnreadable(const std::string& Source, const std::string& Reason) {
  throw Exception(fmt::format("Cannot read image file \"{}\": {}", Source, Reason));
}

bool IsPng(const std::vector<std::uint8_t>& Bytes) {
  static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return Bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), Bytes.begin());
}

// ---- PNG through Cairo ----

struct TByteReader {
  const std::vector<std::uint8_t>& Bytes;
  std::size_t Offset = 0;
};

cairo_status_t ReadBytes(void* Closure, unsigned char* Data, unsigned int Length) {
  auto& reader = *static_cast<TByteReader*>(Closure);
  if (reader.Bytes.size() - reader.Offset < Length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(Data, reader.Bytes.data() + reader.Offset, Length);
  reader.Offset += Length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteBytes(void* Closure, const unsigned char* Data, unsigned int Length) {
  static_cast<std::vector<std::uint8_t>*>(Closure)->insert(static_cast<std::vector<std::uint8_t>*>(Closure)->end(),
                                                         Data, Data + Length);
  return CAIRO_STATUS_SUCCESS;
}

// Copies an ARGB32 image surface into a bitmap.
void CopySurface(cairo_surface_t* Surface, TBitmap& Into) {
  cairo_surface_flush(Surface);
  const int width = cairo_image_surface_get_width(Surface);
  const int height = cairo_image_surface_get_height(Surface);
  const int stride = cairo_image_surface_get_stride(Surface);
  const unsigned char* data = cairo_image_surface_get_data(Surface);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width) * 4);
  Into.SetPixels(width, height, std::move(pixels));
}

void DecodePng(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) {
  TByteReader reader{Bytes};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(&ReadBytes, &reader);
  const cairo_status_t status = cairo_surface_status(png);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    ThrowUnreadable(Source, cairo_status_to_string(status));
  }
  // PNG files of other pixel formats (RGB24, A8...) are converted to ARGB32.
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(png),
                                                     cairo_image_surface_get_height(png));
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  CopySurface(argb, Into);
  cairo_surface_destroy(argb);
}

std::vector<std::uint8_t> EncodePng(const TBitmap& Bitmap, const std::string& Destination) {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(Bitmap.Bits()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, Bitmap.Width(),
                                                                 Bitmap.Height(), Bitmap.Width() * 4);
  std::vector<std::uint8_t> bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, &WriteBytes, &bytes);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot write image file \"{}\": {}", Destination, cairo_status_to_string(status)));
  return bytes;
}

// ---- Other formats through gdk-pixbuf ----

struct TGErrorDeleter {
  void operator()(GError* Error) const { g_error_free(Error); }
};
using TGErrorPtr = std::unique_ptr<GError, TGErrorDeleter>;

void CopyPixbuf(GdkPixbuf* Pixbuf, TBitmap& Into) {
  const int width = gdk_pixbuf_get_width(Pixbuf);
  const int height = gdk_pixbuf_get_height(Pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(Pixbuf);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(Pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(Pixbuf);
  const guchar* data = gdk_pixbuf_read_pixels(Pixbuf);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* p = data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * channels;
      const std::uint32_t alpha = hasAlpha ? p[3] : 0xFF;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          Premultiply((alpha << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
  }
  Into.SetPixels(width, height, std::move(pixels));
}

void DecodeWithPixbuf(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GError* error = nullptr;
  const bool written = gdk_pixbuf_loader_write(loader, Bytes.data(), Bytes.size(), &error);
  const bool closed = gdk_pixbuf_loader_close(loader, written ? &error : nullptr);
  TGErrorPtr owned(error);
  GdkPixbuf* pixbuf = (written && closed) ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf == nullptr) {
    g_object_unref(loader);
    ThrowUnreadable(Source, owned ? owned->message : "not an image in a known format");
  }
  CopyPixbuf(pixbuf, Into);
  g_object_unref(loader);
}

std::vector<std::uint8_t> EncodeWithPixbuf(const TBitmap& Bitmap, const char* Type, const std::string& Destination) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, Bitmap.Width(), Bitmap.Height());
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < Bitmap.Height(); ++y) {
    for (int x = 0; x < Bitmap.Width(); ++x) {
      const TAlphaColor c = Bitmap.GetPixel(x, y);
      guchar* p = data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4;
      p[0] = static_cast<guchar>(c >> 16);
      p[1] = static_cast<guchar>(c >> 8);
      p[2] = static_cast<guchar>(c);
      p[3] = static_cast<guchar>(c >> 24);
    }
  }
  // JPEG has no alpha channel.
  GdkPixbuf* saved = std::strcmp(Type, "jpeg") == 0 ? gdk_pixbuf_composite_color_simple(
                                                          pixbuf, Bitmap.Width(), Bitmap.Height(),
                                                          GDK_INTERP_NEAREST, 255, 8, 0xFFFFFFFF, 0xFFFFFFFF)
                                                    : static_cast<GdkPixbuf*>(g_object_ref(pixbuf));
  gchar* buffer = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  const bool ok = gdk_pixbuf_save_to_buffer(saved, &buffer, &size, Type, &error, nullptr);
  TGErrorPtr owned(error);
  g_object_unref(saved);
  g_object_unref(pixbuf);
  if (!ok)
    throw Exception(fmt::format("Cannot write image file \"{}\": {}", Destination,
                                owned ? owned->message : "encoding failed"));
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  g_free(buffer);
  return bytes;
}

// The largest picture decoded: 64 megapixels (256 MiB of pixels). A header claiming more is
// far more likely a damaged or hostile file than a picture for a form.
constexpr std::int64_t MaxDecodedPixels = std::int64_t{1} << 26;

// Refuses a header that declares a size no bitmap may have, before a decoder allocates for it.
void CheckDeclaredSize(const std::vector<std::uint8_t>& Bytes, const std::string& Source) {
  const std::optional<TDeclaredImageSize> size = ReadDeclaredImageSize(Bytes);
  if (!size) return;
  const bool sideTooLong = size->Width > TBitmap::MaxSide || size->Height > TBitmap::MaxSide;
  if (sideTooLong || size->Width * size->Height > MaxDecodedPixels)
    ThrowUnreadable(Source, fmt::format("its header declares {} x {} pixels; at most {} pixels a side and {} "
                                        "pixels in all are read",
                                        size->Width, size->Height, TBitmap::MaxSide, MaxDecodedPixels));
}

} // namespace

void DecodeImage(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) {
  if (Bytes.empty()) ThrowUnreadable(Source, "the file is empty");
  CheckDeclaredSize(Bytes, Source);
  if (IsPng(Bytes))
    DecodePng(Bytes, Source, Into);
  else
    DecodeWithPixbuf(Bytes, Source, Into);
}

std::vector<std::uint8_t> EncodeImage(const TBitmap& Bitmap, const std::string& Extension,
                                      const std::string& Destination) {
  if (Bitmap.IsEmpty()) throw Exception(fmt::format("Cannot write image file \"{}\": the bitmap is empty", Destination));
  const std::string ext = LowerCaseAscii(Extension);
  if (ext == ".png") return EncodePng(Bitmap, Destination);
  if (ext == ".jpg" || ext == ".jpeg") return EncodeWithPixbuf(Bitmap, "jpeg", Destination);
  if (ext == ".bmp") return EncodeWithPixbuf(Bitmap, "bmp", Destination);
  if (ext == ".tif" || ext == ".tiff") return EncodeWithPixbuf(Bitmap, "tiff", Destination);
  throw Exception(fmt::format("Cannot write image file \"{}\": unsupported format \"{}\" "
                              "(use .png, .jpg, .bmp or .tiff)",
                              Destination, Extension));
}

} // namespace corvane::render
