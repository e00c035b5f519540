/*
 * Checks an image surface at its edges: which sizes and scales its constructor refuses, how the
 * scale turns a logical size into pixels, and what a failed save reports. Drawing is checked by
 * reading single pixels back, at scale 1 and 2, with the same logical coordinates. Each test
 * builds its own surfaces, so none depends on another.
 */
#include <corvane/platform/Exception.h>
#include <corvane/render/Surface.h>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// Message is compared whole, so a change to the wording or the number format of an exception needs
// a change here.
struct BadSurface {
  int Width;
  int Height;
  float Scale;
  std::string Message;
};

TEST(SurfaceTest, RefusesSizesAndScalesThatAreNotPositive) {
  const BadSurface cases[] = {
      {0, 10, 1, "Surface size must be positive: got 0 x 10"},
      {10, 0, 1, "Surface size must be positive: got 10 x 0"},
      {-5, 10, 1, "Surface size must be positive: got -5 x 10"},
      {10, 10, 0, "Surface scale must be positive: got 0"},
      {10, 10, -2, "Surface scale must be positive: got -2"},
      {20000, 10, 2, "Surface of 20000 x 10 at scale 2 is larger than 32767 pixels on a side"},
  };
  for (const BadSurface& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      TImageSurface surface(c.Width, c.Height, c.Scale);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would return from the
      // test at the first one.
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
  }
}

TEST(SurfaceTest, ScaleMultipliesThePixelSize) {
  TImageSurface oneX(30, 20, 1);
  TImageSurface twoX(30, 20, 2);
  EXPECT_EQ(oneX.PixelWidth(), 30);
  EXPECT_EQ(twoX.PixelWidth(), 60);
  EXPECT_EQ(twoX.PixelHeight(), 40);
}

TEST(SurfaceTest, DrawsInDeviceIndependentPixelsAtEveryScale) {
  for (float scale : {1.0F, 2.0F}) {
    TImageSurface surface(20, 20, scale);
    surface.Clear(0xFFFFFFFF);
    TCanvas& canvas = surface.Canvas();
    canvas.BeginScene();
    canvas.Fill().SetColor(0xFFFF0000);
    canvas.FillRect({0, 0, 10, 10}, 1);
    canvas.EndScene();
    // Turns logical coordinates into a pixel index: (5, 5) reads pixel 10, 10 at scale 2. Both
    // points lie 5 away from the edge of the red square, clear of any smoothing there.
    const auto at = [&](float x, float y) {
      return surface.Pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    EXPECT_EQ(at(5, 5), 0xFFFF0000u) << "scale " << scale;
    EXPECT_EQ(at(15, 15), 0xFFFFFFFFu) << "scale " << scale;
  }
}

TEST(SurfaceTest, WritingToAMissingDirectoryNamesTheFile) {
  TImageSurface surface(4, 4);
  try {
    surface.SaveToPng("/nonexistent-dir/picture.png");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/picture.png"), std::string::npos) << e.what();
  }
}

} // namespace
} // namespace corvane
