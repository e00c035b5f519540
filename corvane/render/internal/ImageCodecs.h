#pragma once

// Internal to the render layer: image files to and from TBitmap. PNG goes through Cairo;
// JPEG, BMP, GIF and TIFF are read (and JPEG, BMP and TIFF written) through gdk-pixbuf.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {
class TBitmap;
}

namespace corvane::render {

// Throws corvane::Exception naming Source when the bytes are not a readable image.
void DecodeImage(const std::vector<std::uint8_t>& Bytes, const std::string& Source, TBitmap& Into);
// Extension picks the format (".png", ".jpg", ".jpeg", ".bmp", ".tif", ".tiff").
std::vector<std::uint8_t> EncodeImage(const TBitmap& Bitmap, const std::string& Extension,
                                      const std::string& Destination);

} // namespace corvane::render
