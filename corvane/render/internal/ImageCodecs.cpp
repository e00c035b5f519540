/*
 * Converts between the bytes of image files and bitmaps of premultiplied ARGB pixels. Decoding
 * picks the format from the data itself and checks the size declared in the header, then hands PNG
 * to Cairo and the other formats to gdk-pixbuf, where the size is checked again as the decoder
 * announces it. Encoding picks the library by file extension and returns the bytes without writing
 * a file. Failures that the libraries report become exceptions that name the source or
 * destination, with the library objects released on the way.
 */
#include <corvane/render/internal/ImageCodecs.h>
#include <corvane/render/internal/ImageHeaderSize.h>

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <memory>

namespace corvane::render {

namespace {

[[noreturn]] void ThrowUnreadable(const std::string& Source, const std::string& Reason) {
  throw Exception(fmt::format("Cannot read image file \"{}\": {}", Source, Reason));
}

[[noreturn]] void ThrowCorrupt(const std::string& Source, const std::string& Detail) {
  ThrowUnreadable(Source, fmt::format("the data is corrupt ({})", Detail));
}

// The largest picture decoded: 64 megapixels (256 MiB of pixels). A file claiming more is
// far more likely a damaged or hostile file than a picture for a form.
constexpr std::int64_t MaxDecodedPixels = std::int64_t{1} << 26;

// The sides are tested before the product, so only bounded numbers are multiplied. A picture of
// 8192 x 8192 is exactly at the pixel limit and passes that part of the test; 8192 x 8193 does
// not.
bool IsReadableSize(const TDeclaredImageSize& Size) {
  return Size.Width <= TBitmap::MaxSide && Size.Height <= TBitmap::MaxSide &&
         Size.Width * Size.Height <= MaxDecodedPixels;
}

[[noreturn]] void ThrowTooLarge(const std::string& Source, const TDeclaredImageSize& Size) {
  ThrowUnreadable(Source, fmt::format("too large: it declares {} x {} pixels; at most {} pixels a side and {} "
                                      "pixels in all are read",
                                      Size.Width, Size.Height, TBitmap::MaxSide, MaxDecodedPixels));
}

// gdk-pixbuf's name for each format it decodes here.
const char* PixbufTypeName(TImageFormat Format) {
  // PNG and unknown formats give an empty name; DecodeImage handles both before it asks for one.
  switch (Format) {
  case TImageFormat::Jpeg: return "jpeg";
  case TImageFormat::Gif: return "gif";
  case TImageFormat::Bmp: return "bmp";
  case TImageFormat::Tiff: return "tiff";
  case TImageFormat::Png:
  case TImageFormat::Unknown: break;
  }
  return "";
}

// ---- PNG through Cairo ----

struct TByteReader {
  // Only refers to the caller's bytes, which must outlive the reader; DecodePng keeps both for the
  // whole read.
  const std::vector<std::uint8_t>& Bytes;
  std::size_t Offset = 0;
};

cairo_status_t ReadBytes(void* Closure, unsigned char* Data, unsigned int Length) {
  auto& reader = *static_cast<TByteReader*>(Closure);
  // Offset never passes the end, so the subtraction cannot wrap. A request is met in full or not
  // at all: with 10 bytes left, asking for 16 copies nothing and returns the status that
  // ThrowPngFailure reports as data ending early.
  if (reader.Bytes.size() - reader.Offset < Length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(Data, reader.Bytes.data() + reader.Offset, Length);
  reader.Offset += Length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteBytes(void* Closure, const unsigned char* Data, unsigned int Length) {
  // Cairo delivers the file in consecutive pieces, so each one is appended to the vector behind
  // Closure.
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
  // The bitmap's rows are packed, while Cairo's stride may be longer than width * 4 bytes, so the
  // copy goes row by row. The pixels are already premultiplied and need no conversion.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width) * 4);
  Into.SetPixels(width, height, std::move(pixels));
}

// Cairo reports every complaint of libpng as running out of memory. The size was checked
// before, so such a complaint is about the data; running out of bytes is a truncated file.
[[noreturn]] void ThrowPngFailure(const std::string& Source, cairo_status_t Status) {
  // The throwing helpers do not return, so these tests work as alternatives and the last line
  // takes whatever status is left.
  if (Status == CAIRO_STATUS_READ_ERROR) ThrowCorrupt(Source, "the PNG data ends early");
  if (Status == CAIRO_STATUS_NO_MEMORY) ThrowCorrupt(Source, "the PNG decoder rejected it");
  ThrowUnreadable(Source, cairo_status_to_string(Status));
}

void DecodePng(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) {
  TByteReader reader{Bytes};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(&ReadBytes, &reader);
  // A failed read still returns a surface, one that carries the error. Its status is kept here
  // because the surface must be destroyed before the exception leaves the function.
  const cairo_status_t status = cairo_surface_status(png);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    ThrowPngFailure(Source, status);
  }
  // PNG files of other pixel formats (RGB24, A8...) are converted to ARGB32.
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(png),
                                                     cairo_image_surface_get_height(png));
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, png, 0, 0);
  // Copies colour and alpha as they are, with no blending against the new surface.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  // The converted surface owns its pixels, so the PNG surface and the context can already be gone
  // by now.
  CopySurface(argb, Into);
  cairo_surface_destroy(argb);
}

std::vector<std::uint8_t> EncodePng(const TBitmap& Bitmap, const std::string& Destination) {
  // The surface is a view of the bitmap's own memory and is destroyed before returning. Cairo only
  // reads from it, and converts the premultiplied pixels to the straight alpha that PNG stores.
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

struct TGObjectDeleter {
  void operator()(gpointer Object) const { g_object_unref(Object); }
};

struct TGErrorDeleter {
  void operator()(GError* Error) const { g_error_free(Error); }
};
using TGErrorPtr = std::unique_ptr<GError, TGErrorDeleter>;

// gdk-pixbuf stores straight colour as separate bytes in the order R, G, B and, if present, A.
// Rows may be padded, so each pixel is found through the stride and the channel count.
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
      // Without an alpha channel there is no fourth byte to read, and the pixel counts as opaque.
      const std::uint32_t alpha = hasAlpha ? p[3] : 0xFF;
      // The bytes 255, 0, 0, 128 are packed as 0x80FF0000 and then premultiplied, as bitmaps hold
      // them.
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          Premultiply((alpha << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
  }
  Into.SetPixels(width, height, std::move(pixels));
}

// What the "size-prepared" handler learns: the size the decoder is about to allocate for,
// and whether that size was refused.
struct TSizeGuard {
  // Stays empty until the handler has run, which tells a decoder that announced nothing from one
  // whose size was accepted.
  std::optional<TDeclaredImageSize> Announced;
  bool Refused = false;
};

void OnSizePrepared(GdkPixbufLoader* Loader, gint Width, gint Height, gpointer Data) {
  auto& guard = *static_cast<TSizeGuard*>(Data);
  // Recorded even when the size is refused, because the error message quotes it.
  guard.Announced = TDeclaredImageSize{Width, Height};
  guard.Refused = !IsReadableSize(*guard.Announced);
  // A size of zero tells the decoder to stop before it allocates anything.
  if (guard.Refused) gdk_pixbuf_loader_set_size(Loader, 0, 0);
}

using TLoaderPtr = std::unique_ptr<GdkPixbufLoader, TGObjectDeleter>;

// Only the decoder of the sniffed format runs, and only decoders that announce the picture's
// size before allocating for it: a file whose size cannot be checked is never decoded.
void DecodeWithPixbuf(const std::vector<std::uint8_t>& Bytes, const char* Type, const std::string& Source,
                      TBitmap& Into) {
  GError* error = nullptr;
  // The smart pointer releases the loader on every way out, including the throws below.
  const TLoaderPtr loader(gdk_pixbuf_loader_new_with_type(Type, &error));
  if (!loader) {
    // Takes ownership of the error so that it is freed although the message does not use it.
    const TGErrorPtr owned(error);
    ThrowUnreadable(Source, fmt::format("no {} decoder is installed", Type));
  }
  TSizeGuard guard;
  // Connected before the first byte is written, since the signal is sent while the loader is being
  // fed. The handler keeps a pointer to guard, a local that is still alive through both the write
  // and the close.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(&OnSizePrepared), &guard);
  // After a failed write, error is already set, and GLib does not allow a second error to be
  // stored over it; the close then gets a null pointer instead. The result counts as closed only
  // if both steps succeeded.
  const bool written = gdk_pixbuf_loader_write(loader.get(), Bytes.data(), Bytes.size(), &error);
  // Closed once in every case: that also releases an unfinished decoder's state.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &error : nullptr) && written;
  const TGErrorPtr owned(error);
  // Tested first, because a refusal also makes the decoder stop without a picture, and the checks
  // below would then call the data corrupt.
  if (guard.Refused) ThrowTooLarge(Source, *guard.Announced);
  // The loader owns this picture, so it is not released here and must be copied while the loader
  // exists.
  GdkPixbuf* pixbuf = closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (pixbuf == nullptr) ThrowCorrupt(Source, owned ? owned->message : "no picture in it");
  if (!guard.Announced) ThrowUnreadable(Source, "its decoder did not announce the picture's size");
  CopyPixbuf(pixbuf, Into);
}

// Copies the bitmap into an RGBA pixbuf and lets gdk-pixbuf encode it in memory. For JPEG the
// picture is first blended onto a checkerboard whose two colours are both white, so transparent
// parts come out white.
std::vector<std::uint8_t> EncodeWithPixbuf(const TBitmap& Bitmap, const char* Type, const std::string& Destination) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, Bitmap.Width(), Bitmap.Height());
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < Bitmap.Height(); ++y) {
    for (int x = 0; x < Bitmap.Width(); ++x) {
      const TAlphaColor c = Bitmap.GetPixel(x, y);
      guchar* p = data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4;
      // Written byte by byte, so the order does not depend on the machine: 0x80FF4000 is stored as
      // FF, 40, 00, 80.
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
  // The closing null ends an empty list of options, so the encoder's defaults apply.
  const bool ok = gdk_pixbuf_save_to_buffer(saved, &buffer, &size, Type, &error, nullptr);
  // Owns the error until the message has been formatted; a null pointer after success is fine.
  TGErrorPtr owned(error);
  // For formats other than JPEG, saved is the same object as pixbuf with one more reference, so
  // both releases are right in either case.
  g_object_unref(saved);
  g_object_unref(pixbuf);
  if (!ok)
    throw Exception(fmt::format("Cannot write image file \"{}\": {}", Destination,
                                owned ? owned->message : "encoding failed"));
  // The buffer comes from GLib's allocator, so it is copied into the vector and then given back
  // with g_free.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  g_free(buffer);
  return bytes;
}

// Refuses a header that declares a size no bitmap may have, before a decoder allocates for it.
void CheckDeclaredSize(const std::vector<std::uint8_t>& Bytes, const std::string& Source) {
  // No value means that no size was obtained from the header, and the data goes on to the decoder.
  // For the gdk-pixbuf formats OnSizePrepared still checks the size there.
  const std::optional<TDeclaredImageSize> size = ReadDeclaredImageSize(Bytes);
  if (size && !IsReadableSize(*size)) ThrowTooLarge(Source, *size);
}

} // namespace

// The order matters: an empty file gets its own message, the format must be known to choose a
// decoder, and the declared size is checked before either decoder starts. Source is used only in
// messages.
void DecodeImage(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) {
  if (Bytes.empty()) ThrowUnreadable(Source, "the file is empty");
  const TImageFormat format = SniffImageFormat(Bytes);
  if (format == TImageFormat::Unknown)
    ThrowUnreadable(Source, "not an image in a known format (PNG, JPEG, GIF, BMP or TIFF)");
  CheckDeclaredSize(Bytes, Source);
  if (format == TImageFormat::Png)
    DecodePng(Bytes, Source, Into);
  else
    DecodeWithPixbuf(Bytes, PixbufTypeName(format), Source, Into);
}

std::vector<std::uint8_t> EncodeImage(const TBitmap& Bitmap, const std::string& Extension,
                                      const std::string& Destination) {
  if (Bitmap.IsEmpty()) throw Exception(fmt::format("Cannot write image file \"{}\": the bitmap is empty", Destination));
  // The extension includes its dot and is matched in lower case: ".PNG" works, while "png" ends in
  // the exception below, which quotes the extension as it was given.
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
