#pragma once

// TBitmap: a picture in memory, premultiplied 32-bit ARGB pixels in rows of Width pixels
// (the layout Cairo draws into). Reading and writing files and drawing into a bitmap need a
// drawing backend: the application's TBitmapBackend, which the render layer installs
// (corvane/render/RenderBackend.h). Without one these operations throw a message that says
// so, except measuring text on a bitmap's canvas; pixels, sizes and copies always work.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Object.h>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TBitmap;
class TCanvas;

enum class TMapAccess : std::uint8_t {
  Read,      // the pixels are only read
  Write,     // the pixels are only written
  ReadWrite, // both
};

// Access to a bitmap's pixels between Map and Unmap, in straight (not premultiplied) colours.
class TBitmapData {
public:
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] TAlphaColor GetPixel(int X, int Y) const;
  void SetPixel(int X, int Y, TAlphaColor Color);

private:
  friend class TBitmap;
  TBitmap* bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

class TBitmap : public TPersistent {
  CORVANE_CLASS(TBitmap)
public:
  // Larger sides are refused: they are mistakes, not pictures.
  static constexpr int MaxSide = 32767;
  // Larger image files are not read.
  static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{256} << 20;

  TBitmap();
  TBitmap(int AWidth, int AHeight);
  ~TBitmap() override;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  // Resizes to AWidth x AHeight transparent pixels (0 x 0 empties the bitmap). Negative or
  // oversized sides throw corvane::Exception.
  void SetSize(int AWidth, int AHeight);
  void Clear(TAlphaColor Color);

  // ---- Pixels ----
  [[nodiscard]] TAlphaColor GetPixel(int X, int Y) const;
  void SetPixel(int X, int Y, TAlphaColor Color);
  // False for an empty bitmap.
  bool Map(TMapAccess Access, TBitmapData& Data);
  void Unmap(TBitmapData& Data);
  // Gives every pixel that is not fully transparent the red, green and blue of Color,
  // keeping its own alpha.
  void ReplaceOpaqueColor(TAlphaColor Color);
  // Premultiplied ARGB rows, Width pixels each.
  [[nodiscard]] std::uint32_t* Bits() { return pixels_.data(); }
  [[nodiscard]] const std::uint32_t* Bits() const { return pixels_.data(); }

  // ---- Drawing (needs the backend) ----
  // A canvas that draws into this bitmap, kept until the size changes. Draw between its
  // BeginScene and EndScene.
  TCanvas& Canvas();

  // ---- Files and streams (need the backend) ----
  // PNG, JPEG, BMP, GIF and TIFF are read from regular files of at most MaxFileBytes;
  // failures throw corvane::Exception naming the file and the reason.
  void LoadFromFile(const std::string& FileName);
  // The format follows the extension (".png"); unsupported ones throw.
  void SaveToFile(const std::string& FileName) const;
  void LoadFromStream(std::istream& Stream);
  // Writes PNG.
  void SaveToStream(std::ostream& Stream) const;
  // Takes the pixels of a decoded image (premultiplied ARGB, Width x Height).
  void SetPixels(int AWidth, int AHeight, std::vector<std::uint32_t> Pixels);

  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

  void Assign(const TPersistent& Source) override;

private:
  void CheckPixel(int X, int Y) const;
  void Changed();

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::unique_ptr<TCanvas> canvas_;
  TNotifyEvent on_change_;
};

// What a drawing backend does for bitmaps. The application holds the one in use.
class TBitmapBackend {
public:
  virtual ~TBitmapBackend() = default;
  // A canvas drawing into Bitmap's pixels as they are now (the bitmap drops it on resize).
  [[nodiscard]] virtual std::unique_ptr<TCanvas> CreateCanvas(TBitmap& Bitmap) const = 0;
  // Decodes the bytes of an image file into Into; Source names the file in messages.
  virtual void Decode(const std::vector<std::uint8_t>& Bytes, const std::string& Source,
                      TBitmap& Into) const = 0;
  // Encodes Bitmap in the format of Extension (".png", ...); Destination names the file in
  // messages.
  [[nodiscard]] virtual std::vector<std::uint8_t> Encode(const TBitmap& Bitmap, const std::string& Extension,
                                                         const std::string& Destination) const = 0;
};

// Throws the message that says a drawing backend is missing and how to install one.
[[noreturn]] void ThrowNoDrawingBackend(const std::string& What);

// The backend in place until a program installs one: a bitmap's canvas measures text but
// refuses to draw (TMeasuringCanvas); files throw. Each refusal says how to install the
// render backend.
class TMissingBitmapBackend : public TBitmapBackend {
public:
  [[nodiscard]] std::unique_ptr<TCanvas> CreateCanvas(TBitmap& Bitmap) const override;
  void Decode(const std::vector<std::uint8_t>& Bytes, const std::string& Source,
              TBitmap& Into) const override;
  [[nodiscard]] std::vector<std::uint8_t> Encode(const TBitmap& Bitmap, const std::string& Extension,
                                                 const std::string& Destination) const override;
};

// Premultiplies a straight colour, and back.
std::uint32_t Premultiply(TAlphaColor Color);
TAlphaColor Unpremultiply(std::uint32_t Pixel);

} // namespace corvane
