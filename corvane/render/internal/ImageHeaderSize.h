#pragma once

// Internal to the render layer: the picture size an image file's header declares, read
// before a decoder allocates anything, so that a file claiming an absurd size is refused
// up front instead of exhausting memory.

#include <cstdint>
#include <optional>
#include <vector>

namespace corvane::render {

enum class TImageFormat { Unknown, Png, Jpeg, Gif, Bmp, Tiff };

// The format the file's first bytes announce.
TImageFormat SniffImageFormat(const std::vector<std::uint8_t>& Bytes);

struct TDeclaredImageSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

// The size in a PNG, GIF, BMP or JPEG header; nothing for other formats and for headers
// too short to hold one.
std::optional<TDeclaredImageSize> ReadDeclaredImageSize(const std::vector<std::uint8_t>& Bytes);

} // namespace corvane::render
