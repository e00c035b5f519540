/*
 * Connects the application's text and bitmap interfaces to the Pango and Cairo implementations.
 * UseRenderBackend creates one object for each interface and hands both to the application, which
 * owns them from then on. The bitmap backend makes canvases over a bitmap's own pixels and passes
 * decoding and encoding on to the image codecs.
 */
#include <corvane/render/RenderBackend.h>

#include <corvane/platform/Application.h>
#include <corvane/render/internal/CairoCanvas.h>
#include <corvane/render/internal/ImageCodecs.h>
#include <corvane/render/internal/PangoText.h>

namespace corvane {

namespace {

class TCairoBitmapBackend : public TBitmapBackend {
public:
  // A canvas for a bitmap with pixels draws straight into Bitmap's memory without a copy, so that
  // memory must stay in place while the canvas is used. Rows are taken as tightly packed, four
  // bytes per pixel: a width of 100 gives a stride of 400.
  [[nodiscard]] std::unique_ptr<TCanvas> CreateCanvas(TBitmap& Bitmap) const override {
    // An empty bitmap gets a canvas on a scratch pixel: it can measure, and what it draws
    // goes nowhere.
    cairo_surface_t* surface =
        Bitmap.IsEmpty()
            ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)
            : cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Bitmap.Bits()),
                                                  CAIRO_FORMAT_ARGB32, Bitmap.Width(), Bitmap.Height(),
                                                  Bitmap.Width() * 4);
    auto canvas = std::make_unique<render::TCairoCanvas>(surface, 1.0F);
    // Gives up only this function's reference; the surface is reference counted and lives on while
    // the canvas holds its own.
    cairo_surface_destroy(surface);
    return canvas;
  }

  void Decode(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into) const override {
    render::DecodeImage(Bytes, Source, Into);
  }

  [[nodiscard]] std::vector<std::uint8_t> Encode(const TBitmap& Bitmap, const std::string& Extension,
                                                 const std::string& Destination) const override {
    return render::EncodeImage(Bitmap, Extension, Destination);
  }
};

} // namespace

std::unique_ptr<TTextLayoutFactory> CreatePangoTextLayoutFactory() {
  return std::make_unique<render::TPangoTextLayoutFactory>();
}

std::unique_ptr<TBitmapBackend> CreateCairoBitmapBackend() { return std::make_unique<TCairoBitmapBackend>(); }

void UseRenderBackend() {
  Application().SetTextLayouts(CreatePangoTextLayoutFactory());
  Application().SetBitmapBackend(CreateCairoBitmapBackend());
}

std::string ResolveFontFamily(const std::string& Family) { return render::ResolveFontFamily(Family); }

} // namespace corvane
