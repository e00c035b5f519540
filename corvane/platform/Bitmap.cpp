/*
 * Stores pictures as premultiplied pixels and converts to and from straight colours whenever
 * single pixels are read or written. Every change of size passes through SetSize, which also drops
 * the cached canvas, because that canvas draws into the old pixel buffer. Loading and saving only
 * move bytes here; the application's current backend does the decoding and encoding. Operations on
 * the whole picture report through Changed, whereas SetPixel stays silent, so a series of edits
 * made between Map and Unmap is announced once, by Unmap.
 */
#include <corvane/platform/Bitmap.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/MeasuringCanvas.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/RegularFile.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace corvane {

// ---- Colour conversions ----

namespace {

std::uint32_t Channel(std::uint32_t Pixel, int Shift) { return (Pixel >> Shift) & 0xFF; }

} // namespace

std::uint32_t Premultiply(TAlphaColor Color) {
  const std::uint32_t a = Channel(Color, 24);
  // Adding 127 before dividing rounds to the nearest value: channel 200 at alpha 128 gives 25727 /
  // 255 = 100.
  auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale(Channel(Color, 16)) << 16) | (scale(Channel(Color, 8)) << 8) |
         scale(Channel(Color, 0));
}

TAlphaColor Unpremultiply(std::uint32_t Pixel) {
  const std::uint32_t a = Channel(Pixel, 24);
  // A fully transparent pixel has no colour left to recover, and dividing by its alpha would be a
  // division by zero.
  if (a == 0) return 0;
  // Rounds to nearest, yet the round trip can lose a little: 200 at alpha 128 is stored as 100 and
  // comes back as 199. The limit of 255 matters for pixels written through Bits or SetPixels whose
  // channel exceeds their alpha, which would otherwise spill into the neighbouring channel.
  auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (scale(Channel(Pixel, 16)) << 16) | (scale(Channel(Pixel, 8)) << 8) |
         scale(Channel(Pixel, 0));
}

// ---- TBitmapData ----

TAlphaColor TBitmapData::GetPixel(int X, int Y) const { return bitmap_->GetPixel(X, Y); }
// Valid only between a Map that returned true and its Unmap; outside that span bitmap_ is null.
void TBitmapData::SetPixel(int X, int Y, TAlphaColor Color) { bitmap_->SetPixel(X, Y, Color); }

// ---- TBitmap ----

const TClassInfo& TBitmap::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TBitmap> builder("TBitmap", &TPersistent::StaticClassInfo());
    builder.ReadOnly("Width", &TBitmap::Width).ReadOnly("Height", &TBitmap::Height);
    return builder.Build();
  }();
  return info;
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int AWidth, int AHeight) { SetSize(AWidth, AHeight); }

// Defined here, where TCanvas is complete, because the header only forward-declares the type that
// canvas_ must delete.
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int AWidth, int AHeight) {
  // Checked before anything is touched, so a refused size leaves the old picture intact.
  if (AWidth < 0 || AHeight < 0 || AWidth > MaxSide || AHeight > MaxSide)
    throw Exception(fmt::format("Invalid bitmap size {} x {}: each side must be between 0 and {}",
                                AWidth, AHeight, MaxSide));
  // An empty bitmap has one form only: asking for 5 x 0 gives 0 x 0.
  if (AWidth == 0 || AHeight == 0) AWidth = AHeight = 0;
  // The canvas must go before the buffer is reassigned. References obtained from Canvas() are
  // invalid from here on, even if the size stays the same.
  canvas_.reset();
  width_ = AWidth;
  height_ = AHeight;
  pixels_.assign(static_cast<std::size_t>(AWidth) * static_cast<std::size_t>(AHeight), 0);
  Changed();
}

void TBitmap::SetPixels(int AWidth, int AHeight, std::vector<std::uint32_t> Pixels) {
  SetSize(AWidth, AHeight);
  // SetSize has already run, so pixels_.size() is the expected count, with a zero side already
  // reduced to no pixels. It has also notified once, so a successful call raises OnChange twice.
  if (Pixels.size() != pixels_.size())
    throw Exception(fmt::format("Pixel data of {} values does not fit a {} x {} bitmap",
                                Pixels.size(), AWidth, AHeight));
  pixels_ = std::move(Pixels);
  Changed();
}

void TBitmap::Clear(TAlphaColor Color) {
  std::fill(pixels_.begin(), pixels_.end(), Premultiply(Color));
  Changed();
}

void TBitmap::CheckPixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= width_ || Y >= height_)
    throw Exception(fmt::format("Pixel ({}, {}) is outside the {} x {} bitmap", X, Y, width_, height_));
}

TAlphaColor TBitmap::GetPixel(int X, int Y) const {
  CheckPixel(X, Y);
  // Rows follow one another without gaps: in a bitmap 10 wide, pixel (3, 2) is at index 23.
  // Widening Y first keeps the multiplication in size_t.
  return Unpremultiply(pixels_[static_cast<std::size_t>(Y) * width_ + X]);
}

void TBitmap::SetPixel(int X, int Y, TAlphaColor Color) {
  CheckPixel(X, Y);
  pixels_[static_cast<std::size_t>(Y) * width_ + X] = Premultiply(Color);
}

bool TBitmap::Map(TMapAccess, TBitmapData& Data) {
  if (IsEmpty()) return false;
  // Data refers to the live pixels, not to a copy, so writes take effect at once. Only the size is
  // copied.
  Data.bitmap_ = this;
  Data.width_ = width_;
  Data.height_ = height_;
  return true;
}

void TBitmap::Unmap(TBitmapData& Data) {
  // Ignores data mapped from another bitmap or already unmapped, so a second Unmap does not notify
  // again.
  if (Data.bitmap_ != this) return;
  Data = TBitmapData{};
  Changed();
}

void TBitmap::ReplaceOpaqueColor(TAlphaColor Color) {
  for (std::uint32_t& pixel : pixels_) {
    const std::uint32_t alpha = pixel >> 24;
    // The alpha of Color is ignored. A pixel with alpha 128 recoloured with opaque red becomes
    // 0x80800000, because full red is scaled down to 128.
    if (alpha != 0) pixel = Premultiply((alpha << 24) | (Color & 0x00FFFFFF));
  }
  Changed();
}

TCanvas& TBitmap::Canvas() {
  // Made by whichever backend is installed at the first call, then kept. Installing another
  // backend later does not replace it until SetSize drops it.
  if (!canvas_) canvas_ = Application().BitmapBackend().CreateCanvas(*this);
  return *canvas_;
}

void TBitmap::LoadFromFile(const std::string& FileName) {
  const std::vector<std::uint8_t> bytes = ReadRegularFile(FileName, MaxFileBytes, "Cannot open image file");
  Application().BitmapBackend().Decode(bytes, FileName, *this);
}

void TBitmap::SaveToFile(const std::string& FileName) const {
  const auto dot = FileName.find_last_of('.');
  const std::string extension = dot == std::string::npos ? std::string() : FileName.substr(dot);
  // Encoding comes before the file is opened, because opening truncates it; if the encoder throws,
  // an existing file keeps its contents.
  const std::vector<std::uint8_t> bytes = Application().BitmapBackend().Encode(*this, extension, FileName);
  std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // File streams do not throw by default, so this one test covers a failed open as well as a
  // failed write.
  if (!file) throw Exception(fmt::format("Cannot write image file \"{}\"", FileName));
}

void TBitmap::LoadFromStream(std::istream& Stream) {
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
  Application().BitmapBackend().Decode(bytes, "stream", *this);
}

void TBitmap::SaveToStream(std::ostream& Stream) const {
  const std::vector<std::uint8_t> bytes = Application().BitmapBackend().Encode(*this, ".png", "stream");
  Stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TBitmap::Assign(const TPersistent& Source) {
  auto* other = dynamic_cast<const TBitmap*>(&Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  if (other == this) return;
  // Copied in full before SetPixels starts to change this bitmap. The OnChange handler is not part
  // of what is assigned.
  std::vector<std::uint32_t> copy = other->pixels_;
  SetPixels(other->width_, other->height_, std::move(copy));
}

void TBitmap::Changed() { on_change_(this); }

// ---- TMissingBitmapBackend ----

void ThrowNoDrawingBackend(const std::string& What) {
  throw Exception(fmt::format("{}: no drawing backend is installed; call corvane::UseRenderBackend() "
                              "from corvane/render/RenderBackend.h first",
                              What));
}

// Measuring needs no backend; the canvas refuses only to draw.
std::unique_ptr<TCanvas> TMissingBitmapBackend::CreateCanvas(TBitmap&) const {
  return std::make_unique<TMeasuringCanvas>();
}

void TMissingBitmapBackend::Decode(const std::vector<std::uint8_t>&, const std::string& Source,
                                   TBitmap&) const {
  ThrowNoDrawingBackend(fmt::format("Cannot read image \"{}\"", Source));
}

std::vector<std::uint8_t> TMissingBitmapBackend::Encode(const TBitmap&, const std::string&,
                                                        const std::string& Destination) const {
  // Needs no return statement, since ThrowNoDrawingBackend is declared [[noreturn]].
  ThrowNoDrawingBackend(fmt::format("Cannot write image \"{}\"", Destination));
}

} // namespace corvane
