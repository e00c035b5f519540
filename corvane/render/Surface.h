#pragma once

// TImageSurface: an off-screen picture of Width x Height device-independent pixels at a
// Scale (1 for 1x, 2 for 2x), with a canvas that draws on it and PNG output.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Canvas.h>

#include <memory>
#include <string>

namespace corvane {

class TImageSurface {
public:
  // Sizes and scales that are not positive (or too large) throw corvane::Exception.
  TImageSurface(int Width, int Height, float Scale = 1);
  ~TImageSurface();
  TImageSurface(const TImageSurface&) = delete;
  TImageSurface& operator=(const TImageSurface&) = delete;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] float Scale() const { return scale_; }
  [[nodiscard]] int PixelWidth() const;
  [[nodiscard]] int PixelHeight() const;

  // Draws in device-independent pixels; the scale is applied underneath.
  TCanvas& Canvas();
  // Fills every pixel with Color (straight ARGB).
  void Clear(TAlphaColor Color);
  // The straight ARGB colour of a device pixel.
  [[nodiscard]] TAlphaColor Pixel(int X, int Y) const;
  // Throws corvane::Exception naming the file when it cannot be written.
  void SaveToPng(const std::string& FileName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
  int width_;
  int height_;
  float scale_;
};

} // namespace corvane
