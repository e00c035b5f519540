// The advanced image with the real codecs and Cairo: PNG and JPEG files, streams, files
// that are missing, corrupt, not regular or that declare absurd sizes (each refused with a
// clear message, the previous picture kept), file names taken relative to the form file,
// and the pixels of a circle and of a translucent image.

#include "RenderTestSupport.h"

#include <corvane/controls/AdvancedImage.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace corvane::testing {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Supplies the files the image tests read. WritePicture produces valid ones through the bitmap's
// own encoder, and WriteBytes stores bytes exactly as given, so a test can build a header by hand.
// ReadBytes brings a valid file back into memory, where a test can damage a few bytes and write it
// out under another name.
class AdvancedImageRenderTest : public RenderBackendTest {
protected:
  // A Width x Height file of one colour, in the format of the name's extension.
  std::string WritePicture(const std::filesystem::path& Path, int Width, int Height, TAlphaColor Colour) {
    TBitmap picture(Width, Height);
    picture.Clear(Colour);
    picture.SaveToFile(Path.string());
    return Path.string();
  }
  static void WriteBytes(const std::filesystem::path& Path, const TBytes& Bytes) {
    // Binary mode keeps line-ending bytes as they are, which matters because the PNG signature
    // contains both kinds. An empty vector still creates the file, with length zero, and the
    // stream closes it on return.
    std::ofstream file(Path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
  }
  static TBytes ReadBytes(const std::filesystem::path& Path) {
    std::ifstream file(Path, std::ios::binary);
    // These iterators read the raw buffer and skip no whitespace, unlike formatted input, so every
    // byte of the file arrives.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void ExpectPicture(const TCorvaneAdvancedImage& Image, int Width, int Height) {
    EXPECT_EQ(Image.Bitmap().Width(), Width);
    EXPECT_EQ(Image.Bitmap().Height(), Height);
  }
};

TEST_F(AdvancedImageRenderTest, LoadsPngAndJpegFilesAndStreams) {
  const auto dir = ScratchDir();
  TCorvaneAdvancedImage image(nullptr);
  image.LoadFromFile(WritePicture(dir / "red.png", 30, 20, 0xFFFF0000));
  ExpectPicture(image, 30, 20);
  // PNG is lossless, so the exact colour must come back. The JPEG below is tested only for a
  // strong blue, which is the lowest byte of the colour.
  EXPECT_EQ(image.Bitmap().GetPixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(image.LoadError(), "");

  image.SetFileName(WritePicture(dir / "blue.jpg", 40, 10, 0xFF0000FF));
  ExpectPicture(image, 40, 10);
  const TAlphaColor jpegPixel = image.Bitmap().GetPixel(20, 5);
  EXPECT_GT(jpegPixel & 0xFF, 200u) << "blue, give or take the JPEG's loss";

  std::stringstream stream;
  image.SaveToStream(stream);
  TCorvaneAdvancedImage copy(nullptr);
  // Setting the name of a file that does not exist throws nothing; it only leaves a name behind,
  // which loading from the stream must then clear.
  copy.SetFileName("not/read/yet.png");
  copy.LoadFromStream(stream);
  ExpectPicture(copy, 40, 10);
  EXPECT_EQ(copy.FileName(), "") << "a stream has no file name";

  image.SaveToFile((dir / "again.png").string());
  TCorvaneAdvancedImage reread(nullptr);
  reread.LoadFromFile((dir / "again.png").string());
  ExpectPicture(reread, 40, 10);

  TCorvaneAdvancedImage empty(nullptr);
  empty.SaveToFile((dir / "empty.png").string());
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png")) << "an empty picture writes nothing";
}

TEST_F(AdvancedImageRenderTest, AnUnreadableFileIsReportedAndKeepsThePicture) {
  const auto dir = ScratchDir();
  const std::string good = WritePicture(dir / "good.png", 12, 8, 0xFF00FF00);
  // The signature is complete and the header chunk announces 13 bytes, but only four of them
  // follow.
  TBytes corrupt = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 4};
  WriteBytes(dir / "corrupt.png", corrupt);
  WriteBytes(dir / "empty.png", {});
  WriteBytes(dir / "text.png", {'h', 'e', 'l', 'l', 'o'});
  // A whole PNG whose pixel data is damaged: its size is fine, its content is not.
  TBytes damaged = ReadBytes(good);
  const std::string idat = "IDAT";
  const auto chunk = std::search(damaged.begin(), damaged.end(), idat.begin(), idat.end());
  // The search result is written through below, so the test must stop here if the chunk was not
  // found.
  ASSERT_NE(chunk, damaged.end());
  // The first four bytes are the chunk's type and the next two the zlib header, so offset 6 hits
  // the compressed data itself. Flipping all bits is sure to change the byte, and the picture's
  // size, stored in an earlier chunk, stays readable.
  chunk[6] ^= 0xFF;
  WriteBytes(dir / "damaged.png", damaged);
  std::filesystem::create_directories(dir / "folder.png");
  // A link's relative target is looked up from the link's own folder, so these two point at each
  // other wherever the test runs. The first can be created before its target exists.
  std::filesystem::create_symlink("loop-b.png", dir / "loop-a.png");
  std::filesystem::create_symlink("loop-a.png", dir / "loop-b.png");
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends. The kind of
  // file must therefore be checked before reading, or these cases would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  struct TCase {
    std::string File;
    std::string Reason;
  };
  const TCase cases[] = {
      {(dir / "missing.png").string(), "no such file"},
      {(dir / "corrupt.png").string(), "the data is corrupt"},
      {(dir / "damaged.png").string(), "the data is corrupt"},
      {(dir / "empty.png").string(), "the file is empty"},
      {(dir / "text.png").string(), "not an image in a known format"},
      {(dir / "folder.png").string(), "not a regular file but a directory"},
      {(dir / "loop-a.png").string(), "a loop of symbolic links"},
      {(dir / "pipe.png").string(), "not a regular file but a pipe"},
      {"/dev/zero", "not a regular file but a device"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    TCorvaneAdvancedImage image(nullptr);
    // Each case starts from a loaded 12 x 8 picture, so the size checks after the failed load show
    // that the old picture survived.
    image.LoadFromFile(good);
    try {
      image.LoadFromFile(c.File);
      ADD_FAILURE() << "loaded";
    } catch (const Exception& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.File), std::string::npos) << message;
      EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
    }
    ExpectPicture(image, 12, 8);
    // The name moves on to the failed file although the picture does not, so the two can differ
    // after an error.
    EXPECT_EQ(image.FileName(), c.File);
    // Through the property (as a form file sets it) nothing is thrown; the error is kept.
    image.SetFileName(good);
    // The name is already that of the bad file after the throwing load. Going through the good
    // file first makes this a real change of the property.
    image.SetFileName(c.File);
    ExpectPicture(image, 12, 8);
    EXPECT_NE(image.LoadError().find(c.Reason), std::string::npos) << image.LoadError();
  }
  TCorvaneAdvancedImage image(nullptr);
  std::istringstream junk("not an image");
  EXPECT_THROW(image.LoadFromStream(junk), Exception);
  // No picture was loaded before this failure, so the bitmap is simply still empty.
  EXPECT_TRUE(image.Bitmap().IsEmpty());
}

// Headers that claim pictures no bitmap may hold are refused before a decoder allocates.
TEST_F(AdvancedImageRenderTest, AHeaderDeclaringAHugePictureIsRefusedUpFront) {
  auto big32 = [](TBytes& Bytes, std::uint32_t Value) {
    // PNG stores numbers with the highest byte first: 100,000 is 0x000186A0 and is appended as 00,
    // 01, 86, A0. The cast keeps the lowest eight bits of each shifted value.
    for (int shift = 24; shift >= 0; shift -= 8) Bytes.push_back(static_cast<std::uint8_t>(Value >> shift));
  };
  TBytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  big32(png, 100'000);
  big32(png, 100'000);
  // The two sizes take eight of the 13 announced bytes and the first five here complete them; the
  // last four fill the place of the checksum. No pixel data follows, so the size in the header is
  // all there is to judge.
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  // GIF sides are 16 bits: 65535 x 65535 passes the side test and fails the total.
  const TBytes gif = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
  // A BMP starts with a 14-byte file header and a 40-byte information header, 54 bytes in all. The
  // width lies at offset 18 and the height at 22, both with the lowest byte first.
  TBytes bmp(54, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = 0xA0, bmp[19] = 0x86, bmp[20] = 0x01; // 100,000
  // A negative height is valid in this format, so the limit has to apply to its magnitude; a test
  // against an upper bound alone would let -100,000 through.
  bmp[22] = 0x60, bmp[23] = 0x79, bmp[24] = 0xFE, bmp[25] = 0xFF; // -100,000: rows top-down
  // A segment's length counts its own two bytes, so the 4 leads a reader past two bytes of content
  // straight to the frame marker. The frame gives height and width as 16-bit numbers, here 65,535
  // each.
  const TBytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0xFF, 0xFF, 0xFF, 0xFF, 3};
  const std::pair<const char*, const TBytes*> cases[] = {
      {"huge.png", &png}, {"huge.gif", &gif}, {"huge.bmp", &bmp}, {"huge.jpg", &jpeg}};
  const auto dir = ScratchDir();
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteBytes(dir / name, *bytes);
    TCorvaneAdvancedImage image(nullptr);
    try {
      image.LoadFromFile((dir / name).string());
      ADD_FAILURE() << "loaded";
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find("too large: it declares"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(image.Bitmap().IsEmpty());
  }
  // Building the string from a range keeps the zero bytes, where a C string would end at the first
  // one. Loading from a stream has to refuse the size too, with no file involved.
  std::istringstream stream(std::string(png.begin(), png.end()));
  TCorvaneAdvancedImage image(nullptr);
  EXPECT_THROW(image.LoadFromStream(stream), Exception);
}

// A JPEG whose marker chain breaks right after the start (one stray byte) hides its frame
// header from a reader of headers; the decoder skips the byte and would allocate what the
// frame declares. The size it is about to allocate is refused.
TEST_F(AdvancedImageRenderTest, AJpegHidingAHugeFrameBehindAStrayByteIsRefusedBeforeDecoding) {
  const auto dir = ScratchDir();
  TBytes jpeg = ReadBytes(WritePicture(dir / "small.jpg", 8, 8, 0xFF336699));
  // The search starts after the two-byte start marker. The bound keeps the furthest byte changed
  // below, at + 8, inside the file.
  for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] != 0xFF || jpeg[at + 1] != 0xC0) continue;
    // After the two marker bytes come two of length and one of precision, so height and width
    // occupy offsets 5 to 8. Filling them with 7F and setting the low bytes to FF makes each
    // 0x7FFF, or 32,767.
    std::fill_n(jpeg.begin() + static_cast<std::ptrdiff_t>(at) + 5, 4, std::uint8_t{0x7F});
    jpeg[at + 6] = jpeg[at + 8] = 0xFF; // 32,767 x 32,767
    break;
  }
  // The stray byte goes directly after the start marker, ahead of all other segments, and shifts
  // the rest of the file by one without changing it.
  jpeg.insert(jpeg.begin() + 2, 0x00);
  WriteBytes(dir / "huge.jpg", jpeg);
  TCorvaneAdvancedImage image(nullptr);
  // The property is used here, so the refusal is kept as text in LoadError and not thrown.
  image.SetFileName((dir / "huge.jpg").string());
  EXPECT_TRUE(image.Bitmap().IsEmpty());
  EXPECT_NE(image.LoadError().find("too large: it declares 32767 x 32767 pixels"), std::string::npos)
      << image.LoadError();
  EXPECT_NE(image.LoadError().find("huge.jpg"), std::string::npos) << image.LoadError();
}

TEST_F(AdvancedImageRenderTest, AFormFileFindsItsPicturesBesideItWhereverItIsReadFrom) {
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir / "forms" / "pictures");
  WritePicture(dir / "forms" / "pictures" / "avatar.png", 16, 16, 0xFF123456);
  WritePicture(dir / "shared.png", 8, 4, 0xFF654321);
  const std::string text = "object Root: TForm\n"
                           "  object Avatar: TCorvaneAdvancedImage\n"
                           "    FileName = 'pictures/avatar.png'\n"
                           "  end\n"
                           "  object Shared: TCorvaneAdvancedImage\n"
                           "    FileName = '../shared.png'\n"
                           "  end\n"
                           "  object Missing: TCorvaneAdvancedImage\n"
                           "    FileName = 'pictures/none.png'\n"
                           "  end\n"
                           "end\n";
  // The stream is a temporary and is closed at the end of this statement, so the text is
  // completely on disk before the form is read.
  std::ofstream(dir / "forms" / "people.fmx") << text;
  const auto root = ReadFormFile(dir / "forms" / "people.fmx");
  auto image = [&](const char* Name) { return dynamic_cast<TCorvaneAdvancedImage*>(root->FindComponent(Name)); };
  ExpectPicture(*image("Avatar"), 16, 16);
  ExpectPicture(*image("Shared"), 8, 4);
  // The path is joined to the form file's folder only for loading; the property keeps the short
  // name, as the written form confirms further down.
  EXPECT_EQ(image("Avatar")->ResolvedFileName(), dir / "forms" / "pictures" / "avatar.png");
  EXPECT_TRUE(image("Missing")->Bitmap().IsEmpty()) << "a missing picture does not stop the form";
  EXPECT_NE(image("Missing")->LoadError().find("none.png"), std::string::npos);
  const std::string written = WriteForm(*root);
  for (const char* line : {"FileName = 'pictures/avatar.png'", "FileName = '../shared.png'"})
    EXPECT_NE(written.find(line), std::string::npos) << "written back as given: " << written;

  // The same text read without a file behind it takes names from the working folder.
  const auto fromText = ReadForm(text, "people.fmx");
  // This relies on the working folder having no pictures/avatar.png of its own.
  EXPECT_TRUE(dynamic_cast<TCorvaneAdvancedImage*>(fromText->FindComponent("Avatar"))->Bitmap().IsEmpty());
}

TEST_F(AdvancedImageRenderTest, ACircleLeavesItsCornersTransparent) {
  TCorvaneAdvancedImage image(nullptr);
  image.SetBounds(0, 0, 100, 100);
  image.SetDisplayMode(TCorvaneImageDisplayMode::idmProportional);
  image.SetImageShape(TCorvaneImageShape::isCircle);
  TBitmap picture(50, 50);
  picture.Clear(0xFFFF0000);
  image.SetBitmap(&picture);
  TImageSurface surface(100, 100);
  // The surface starts fully transparent, so an alpha of zero afterwards means that nothing was
  // painted there.
  surface.Clear(0x00000000);
  PaintControl(surface.Canvas(), image);
  EXPECT_EQ(surface.Pixel(50, 50), 0xFFFF0000u);
  // This point shows that the 50 x 50 picture was enlarged: drawn at its own size in the middle,
  // it would cover only 25 to 75.
  EXPECT_EQ(surface.Pixel(50, 2), 0xFFFF0000u);
  // The circle has its centre at 50, 50 and a radius of 50. The point 12, 12 is about 53 away,
  // just outside, while 50, 2 above is 48 away and inside. The shift leaves only the alpha byte.
  for (auto [x, y] : {std::pair{2, 2}, {97, 2}, {2, 97}, {97, 97}, {12, 12}}) EXPECT_EQ(surface.Pixel(x, y) >> 24, 0u) << x << "," << y;
}

TEST_F(AdvancedImageRenderTest, ATranslucentImageIsFadedOnce) {
  TCorvaneAdvancedImage image(nullptr);
  image.SetBounds(0, 0, 20, 20);
  TBitmap picture(20, 20);
  picture.Clear(0xFF000000);
  image.SetBitmap(&picture);
  image.SetOpacity(0.5F);
  TImageSurface surface(20, 20);
  surface.Clear(0xFFFFFFFF);
  PaintControl(surface.Canvas(), image);
  // Black over white gives equal channels, so the lowest byte is enough. One fade leaves about
  // half of 255; a second would let three quarters of the white through. The tolerance of 2 allows
  // for rounding.
  const auto grey = static_cast<int>(surface.Pixel(10, 10) & 0xFF);
  EXPECT_NEAR(grey, 128, 2) << "black at half opacity over white; twice would give 191";
}

} // namespace
} // namespace corvane::testing
