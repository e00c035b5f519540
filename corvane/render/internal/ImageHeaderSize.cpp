#include <corvane/render/internal/ImageHeaderSize.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvane::render {

namespace {

using TBytes = std::vector<std::uint8_t>;

bool StartsWith(const TBytes& Bytes, std::initializer_list<std::uint8_t> Prefix) {
  return Bytes.size() >= Prefix.size() && std::equal(Prefix.begin(), Prefix.end(), Bytes.begin());
}

std::int64_t BigEndian(const TBytes& Bytes, std::size_t At, int Count) {
  std::int64_t value = 0;
  for (int i = 0; i < Count; ++i) value = (value << 8) | Bytes[At + static_cast<std::size_t>(i)];
  return value;
}

std::int64_t LittleEndian(const TBytes& Bytes, std::size_t At, int Count) {
  std::int64_t value = 0;
  for (int i = Count - 1; i >= 0; --i) value = (value << 8) | Bytes[At + static_cast<std::size_t>(i)];
  return value;
}

// IHDR is the first chunk: width and height as 32-bit big-endian numbers at 16 and 20.
// Without it the decoder refuses the file before allocating anything.
std::optional<TDeclaredImageSize> PngSize(const TBytes& Bytes) {
  if (Bytes.size() < 24 || !std::equal(Bytes.begin() + 12, Bytes.begin() + 16, "IHDR")) return std::nullopt;
  return TDeclaredImageSize{BigEndian(Bytes, 16, 4), BigEndian(Bytes, 20, 4)};
}

// The logical screen: 16-bit little-endian width and height at 6 and 8.
std::optional<TDeclaredImageSize> GifSize(const TBytes& Bytes) {
  if (Bytes.size() < 10) return std::nullopt;
  return TDeclaredImageSize{LittleEndian(Bytes, 6, 2), LittleEndian(Bytes, 8, 2)};
}

// BITMAPINFOHEADER: signed 32-bit width and height at 18 and 22 (a negative height means
// the rows run top-down).
std::optional<TDeclaredImageSize> BmpSize(const TBytes& Bytes) {
  if (Bytes.size() < 26) return std::nullopt;
  const auto signed32 = [&](std::size_t At) {
    return static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(Bytes, At, 4))));
  };
  return TDeclaredImageSize{std::llabs(signed32(18)), std::llabs(signed32(22))};
}

// The first start-of-frame segment (markers C0 to CF, except C4, C8 and CC, which are
// tables) holds the height and width as 16-bit big-endian numbers.
std::optional<TDeclaredImageSize> JpegSize(const TBytes& Bytes) {
  std::size_t at = 2;
  while (at + 4 <= Bytes.size()) {
    if (Bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = Bytes[at + 1];
    if (marker == 0xFF) { // fill byte
      ++at;
      continue;
    }
    const auto length = static_cast<std::size_t>(BigEndian(Bytes, at + 2, 2));
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (at + 9 > Bytes.size()) return std::nullopt;
      return TDeclaredImageSize{BigEndian(Bytes, at + 7, 2), BigEndian(Bytes, at + 5, 2)};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

} // namespace

TImageFormat SniffImageFormat(const TBytes& Bytes) {
  if (StartsWith(Bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return TImageFormat::Png;
  if (StartsWith(Bytes, {0xFF, 0xD8})) return TImageFormat::Jpeg;
  if (StartsWith(Bytes, {'G', 'I', 'F', '8'})) return TImageFormat::Gif;
  if (StartsWith(Bytes, {'B', 'M'})) return TImageFormat::Bmp;
  // Classic and big TIFF, in either byte order.
  for (const std::uint8_t version : {42, 43})
    if (StartsWith(Bytes, {'I', 'I', version, 0}) || StartsWith(Bytes, {'M', 'M', 0, version}))
      return TImageFormat::Tiff;
  return TImageFormat::Unknown;
}

std::optional<TDeclaredImageSize> ReadDeclaredImageSize(const TBytes& Bytes) {
  switch (SniffImageFormat(Bytes)) {
  case TImageFormat::Png: return PngSize(Bytes);
  case TImageFormat::Jpeg: return JpegSize(Bytes);
  case TImageFormat::Gif: return GifSize(Bytes);
  case TImageFormat::Bmp: return BmpSize(Bytes);
  case TImageFormat::Tiff:
  case TImageFormat::Unknown: break;
  }
  return std::nullopt;
}

} // namespace corvane::render
