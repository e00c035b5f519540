/*
 * Checks bitmaps from three sides: plain pixel storage, which needs no drawing backend; files,
 * streams and canvases, which run on a fixture that installs Cairo and Pango; and an image list
 * that draws onto a recording canvas. Quadrants builds the picture that several file tests save
 * and load back, and ChannelDistance gives the tolerance where a colour may come back slightly
 * changed. The one test that swaps the application's bitmap backend itself has to put the old one
 * back, because the application object is shared by the tests in the process.
 */
#include "RenderTestSupport.h"

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/ImageList.h>
#include <corvane/testing/RecordingCanvas.h>

#include <cstdlib>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

namespace corvane::testing {
namespace {

const std::string FixturesDir = CORVANE_FIXTURES_DIR "/render/";

// Returns the largest difference over the four 8-bit channels, so one tolerance bounds alpha and
// the colours alike: 0x80FF8000 against 0x80FE7D00 gives 3. The casts to int let a difference go
// negative before abs.
int ChannelDistance(TAlphaColor a, TAlphaColor b) {
  int worst = 0;
  for (int shift : {0, 8, 16, 24})
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

// Four solid 8 x 8 quadrants, so that lossy formats keep each colour in its middle.
std::unique_ptr<TBitmap> Quadrants() {
  auto bitmap = std::make_unique<TBitmap>(16, 16);
  const TAlphaColor colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  // The integer divisions turn a position into a quadrant index: (12, 3) gives 0 * 2 + 1 = 1,
  // green, and (3, 12) gives 1 * 2 + 0 = 2, blue.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bitmap->SetPixel(x, y, colours[(y / 8) * 2 + x / 8]);
  return bitmap;
}

// Binary mode keeps line-end bytes as they are. The temporary stream closes at the end of the
// statement, so the file is complete before a test loads it.
void WriteBytes(const std::filesystem::path& Path, const std::string& Bytes) {
  std::ofstream(Path, std::ios::binary) << Bytes;
}

// ---- Pixels, without a backend ----

TEST(BitmapPixelsTest, SetAndGetRoundTripStraightColours) {
  TBitmap bitmap(3, 2);
  bitmap.SetPixel(2, 1, 0xFF123456);
  bitmap.SetPixel(0, 0, 0x80FF8000);
  EXPECT_EQ(bitmap.GetPixel(2, 1), 0xFF123456u);
  // An opaque colour has to come back exactly, while a half-transparent one may be off by one step
  // in a channel.
  EXPECT_LE(ChannelDistance(bitmap.GetPixel(0, 0), 0x80FF8000), 1);
  // A pixel that was never set reads as fully transparent.
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0u);
}

TEST(BitmapPixelsTest, RefusesBadSizesAndPixelsOutside) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.SetSize(-1, 5), Exception);
  EXPECT_THROW(bitmap.SetSize(5, TBitmap::MaxSide + 1), Exception);
  bitmap.SetSize(2, 2);
  // Column 2 is one past the last column of a bitmap two pixels wide. The cast discards the
  // result, as just the exception matters.
  EXPECT_THROW(static_cast<void>(bitmap.GetPixel(2, 0)), Exception);
  EXPECT_THROW(bitmap.SetPixel(0, -1, 0), Exception);
  // A zero side is accepted, unlike a negative one, and leaves the bitmap empty.
  bitmap.SetSize(0, 7);
  EXPECT_TRUE(bitmap.IsEmpty());
  EXPECT_EQ(bitmap.Width(), 0);
}

TEST(BitmapPixelsTest, ReplaceOpaqueColorKeepsEachPixelsAlpha) {
  TBitmap bitmap(3, 1);
  bitmap.SetPixel(0, 0, 0xFF000000);
  bitmap.SetPixel(1, 0, 0x40FFFFFF);
  bitmap.ReplaceOpaqueColor(0xFF00FF00);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFF00FF00u);
  // At alpha 0x40 the colour channels may be off by up to 4; the opaque pixel above has to match
  // exactly.
  EXPECT_LE(ChannelDistance(bitmap.GetPixel(1, 0), 0x4000FF00), 4);
  // The untouched pixel has alpha 0 and must stay 0, without picking up the new colour.
  EXPECT_EQ(bitmap.GetPixel(2, 0), 0u);
}

TEST(BitmapPixelsTest, MapGivesPixelAccessAndFailsOnAnEmptyBitmap) {
  TBitmap bitmap(2, 2);
  TBitmapData data;
  ASSERT_TRUE(bitmap.Map(TMapAccess::ReadWrite, data));
  data.SetPixel(1, 1, 0xFFABCDEF);
  EXPECT_EQ(data.GetPixel(1, 1), 0xFFABCDEFu);
  // The bitmap's own GetPixel is used again only after the mapping has ended.
  bitmap.Unmap(data);
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0xFFABCDEFu);
  TBitmap empty;
  // Mapping an empty bitmap reports failure through its result and does not throw.
  EXPECT_FALSE(empty.Map(TMapAccess::Read, data));
}

// Without a backend a bitmap's canvas still measures text, but drawing on it says how to
// install one.
TEST(BitmapPixelsTest, WithoutABackendCanvasesMeasureButDrawingSaysHowToInstallOne) {
  // The setter hands back the backend it replaces, and the last line of the test reinstalls it.
  auto previous = Application().SetBitmapBackend(std::make_unique<TMissingBitmapBackend>());
  TBitmap bitmap(2, 2);
  TCanvas& canvas = bitmap.Canvas();
  EXPECT_GT(canvas.TextWidth("Ag"), 0);
  EXPECT_GT(canvas.TextHeight("Ag"), 0);
  // Catching the exception here allows its message to be checked and lets the test go on to
  // restore the backend.
  try {
    canvas.FillRect(TRectF{0, 0, 1, 1}, 1);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("UseRenderBackend"), std::string::npos) << e.what();
  }
  Application().SetBitmapBackend(std::move(previous));
}

// ---- Files and canvases, with Cairo ----

class BitmapFileTest : public RenderBackendTest {};

TEST_F(BitmapFileTest, PngKeepsEveryPixel) {
  const auto path = ScratchDir() / "quadrants.png";
  auto originalPtr = Quadrants();
  TBitmap& original = *originalPtr;
  // One half-transparent pixel makes the round trip cover alpha as well as the solid colours.
  original.SetPixel(0, 0, 0x80204060);
  original.SaveToFile(path.string());
  TBitmap loaded;
  loaded.LoadFromFile(path.string());
  // The sizes are asserted first because GetPixel throws for positions outside the bitmap, which
  // would hide the real cause.
  ASSERT_EQ(loaded.Width(), 16);
  ASSERT_EQ(loaded.Height(), 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_LE(ChannelDistance(loaded.GetPixel(x, y), original.GetPixel(x, y)), 2);
}

TEST_F(BitmapFileTest, JpegBmpAndTiffAreWrittenAndReadThroughGdkPixbuf) {
  for (const char* extension : {".jpg", ".bmp", ".tiff"}) {
    SCOPED_TRACE(extension);
    const auto path = ScratchDir() / (std::string("quadrants") + extension);
    Quadrants()->SaveToFile(path.string());
    TBitmap loaded;
    loaded.LoadFromFile(path.string());
    ASSERT_EQ(loaded.Width(), 16);
    // The sampled points lie inside their 8 x 8 quadrants, away from the borders where JPEG mixes
    // neighbouring colours; 24 leaves room for its loss.
    EXPECT_LE(ChannelDistance(loaded.GetPixel(3, 3), 0xFFFF0000), 24);
    EXPECT_LE(ChannelDistance(loaded.GetPixel(12, 3), 0xFF00FF00), 24);
    EXPECT_LE(ChannelDistance(loaded.GetPixel(3, 12), 0xFF0000FF), 24);
  }
}

TEST_F(BitmapFileTest, ReadsGif) {
  TBitmap bitmap;
  bitmap.LoadFromFile(FixturesDir + "red-pixel.gif");
  ASSERT_EQ(bitmap.Width(), 1);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFFFF0000u);
}

TEST_F(BitmapFileTest, StreamsCarryPng) {
  std::stringstream stream;
  Quadrants()->SaveToStream(stream);
  TBitmap loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.GetPixel(15, 15), 0xFFFFFFFFu);
}

TEST_F(BitmapFileTest, UnreadableFilesRaiseAnExceptionNamingTheFile) {
  const auto dir = ScratchDir();
  // The explicit length of 16 is needed because the text contains zero bytes, and a string built
  // without it would end at the first one.
  WriteBytes(dir / "truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  WriteBytes(dir / "garbage.jpg", "this is not a picture at all");
  WriteBytes(dir / "empty.bmp", "");
  const std::filesystem::path files[] = {dir / "missing.png", dir / "truncated.png", dir / "garbage.jpg",
                                         dir / "empty.bmp"};
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    // Starting at 2 x 2 gives the check after the failed load a picture to recognise.
    TBitmap bitmap(2, 2);
    try {
      bitmap.LoadFromFile(file.string());
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(bitmap.Width(), 2) << "a failed load keeps the old picture";
  }
}

TEST_F(BitmapFileTest, UnsupportedOrEmptyWritesAreRefused) {
  const auto dir = ScratchDir();
  // GIF can be loaded but not written, so the extension alone makes this save fail.
  EXPECT_THROW(Quadrants()->SaveToFile((dir / "picture.gif").string()), Exception);
  EXPECT_THROW(TBitmap().SaveToFile((dir / "empty.png").string()), Exception);
}

TEST_F(BitmapFileTest, ItsCanvasDrawsIntoItsPixels) {
  TBitmap bitmap(10, 10);
  TCanvas& canvas = bitmap.Canvas();
  canvas.BeginScene();
  canvas.Fill().SetColor(0xFF0000FF);
  canvas.FillRect({0, 0, 5, 10}, 1);
  canvas.EndScene();
  // The rectangle covers columns 0 to 4 of 10, so column 2 is blue and column 7 stays transparent.
  EXPECT_EQ(bitmap.GetPixel(2, 5), 0xFF0000FFu);
  EXPECT_EQ(bitmap.GetPixel(7, 5), 0u);
}

TEST(ImageListTest, DrawsAnEntryScaledIntoTheRectangleAndSkipsMissingOnes) {
  TCustomImageList list(nullptr);
  TBitmap bitmap(4, 2);
  EXPECT_EQ(list.Add(bitmap), 0);
  EXPECT_EQ(list.Count(), 1);
  TRecordingCanvas canvas;
  EXPECT_TRUE(list.Draw(canvas, {10, 10, 50, 30}, 0, 0.5F));
  // Index 1 is one past the only entry and -1 lies below the first. Both calls return false and
  // record nothing, which is why one draw is expected below.
  EXPECT_FALSE(list.Draw(canvas, {10, 10, 50, 30}, 1));
  EXPECT_FALSE(list.Draw(canvas, {10, 10, 50, 30}, -1));
  const auto draws = canvas.OfKind(TCanvasOp::DrawBitmap);
  ASSERT_EQ(draws.size(), 1u);
  // The source is the whole 4 x 2 bitmap and the target is 40 x 20, a scale of 10 both ways.
  EXPECT_EQ(draws[0].Source, (TRectF{0, 0, 4, 2}));
  EXPECT_EQ(draws[0].Rect, (TRectF{10, 10, 50, 30}));
  EXPECT_FLOAT_EQ(draws[0].Opacity, 0.5F);
  EXPECT_EQ(draws[0].Bitmap, list.Bitmap(0));
}

} // namespace
} // namespace corvane::testing
