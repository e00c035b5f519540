// The advanced image without a drawing backend: its defaults, where each display mode puts
// the picture, what each shape paints, image-list entries, clearing, the open dialog, the
// layout it sits in, and pictures of awkward sizes. Files and real pixels are in
// tests/render/AdvancedImageRenderTest.cpp.

#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/ImagePixels.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/ImageList.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// The default colour has alpha FF, so it is fully opaque. One flat colour is enough here, because
// size and placement are read from the recorded rectangles and no picture file is needed. The
// caller owns the result.
std::unique_ptr<TBitmap> Solid(int Width, int Height, TAlphaColor Colour = 0xFF336699) {
  auto bitmap = std::make_unique<TBitmap>(Width, Height);
  bitmap->Clear(Colour);
  return bitmap;
}

// Paints into a new canvas on each call, so an earlier paint never adds to the result. The list is
// returned by value because the canvas ends with this function. Borders and fills are left out, so
// tests that need them record on a canvas of their own.
std::vector<TCanvasOperation> PaintedBitmaps(TCorvaneAdvancedImage& Image) {
  TRecordingCanvas canvas;
  Image.PaintTo(canvas);
  return canvas.OfKind(TCanvasOp::DrawBitmap);
}

// With no picture the display rectangle is the whole 200 x 150 control, yet no bitmap is drawn in
// it. Border thickness and colour already have values while the border is off; it is the stroke
// kind None that hides it. A fill colour of 0 has zero alpha, which makes the solid fill
// transparent.
TEST(AdvancedImage, StartsEmptyTransparentAndBorderless) {
  TCorvaneAdvancedImage image(nullptr);
  EXPECT_EQ(image.Width(), 200);
  EXPECT_EQ(image.Height(), 150);
  EXPECT_TRUE(image.Bitmap().IsEmpty());
  EXPECT_EQ(image.DisplayMode(), TCorvaneImageDisplayMode::idmProportional);
  EXPECT_EQ(image.ImageShape(), TCorvaneImageShape::isRectangle);
  EXPECT_EQ(image.CircleAlignment(), TCorvaneCircleAlignment::caCenter);
  EXPECT_EQ(image.ImageIndex(), -1);
  EXPECT_EQ(image.BorderThickness(), 1);
  EXPECT_EQ(image.BorderColor(), 0xFF808080u);
  EXPECT_EQ(image.Fill().Kind(), TBrushKind::Solid);
  EXPECT_EQ(image.Fill().Color(), 0u);
  EXPECT_EQ(image.Stroke().Kind(), TBrushKind::None);
  EXPECT_TRUE(PaintedBitmaps(image).empty());
  EXPECT_EQ(image.CalculateDisplayRect(), TRectF(0, 0, 200, 150));
}

TEST(AdvancedImage, EachDisplayModePlacesThePicture) {
  using M = TCorvaneImageDisplayMode;
  using S = TCorvaneImageShape;
  using A = TCorvaneCircleAlignment;
  // Expected holds edges, not a size, in the control's own coordinates: {0, 25, 200, 125} is 200
  // wide and 100 high.
  struct TCase {
    M Mode;
    S Shape;
    A Align;
    int BitmapWidth, BitmapHeight;
    float BoxWidth, BoxHeight;
    TRectF Expected;
  };
  // Proportional scales by the smaller ratio: 100 x 50 in 200 x 150 gives min(2, 3) = 2, so 200 x
  // 100 with 25 free above and below. The stretch rows first lose 7.5 at each edge, 5% of the
  // shorter side, and fit the picture into the 185 x 135 left: 1.85 times gives 185 x 92.5,
  // starting at 28.75. A circle takes a 135 square whatever the picture's ratio, and its alignment
  // moves it sideways.
  const TCase cases[] = {
      {M::idmProportional, S::isRectangle, A::caCenter, 100, 50, 200, 150, {0, 25, 200, 125}},
      {M::idmProportional, S::isRectangle, A::caCenter, 50, 100, 200, 150, {62.5F, 0, 137.5F, 150}},
      {M::idmProportional, S::isRectangle, A::caCenter, 400, 300, 200, 150, {0, 0, 200, 150}},
      {M::idmActualSize, S::isRectangle, A::caCenter, 100, 50, 200, 150, {50, 50, 150, 100}},
      {M::idmCenter, S::isRectangle, A::caCenter, 100, 50, 200, 150, {50, 50, 150, 100}},
      // Larger than the box: centred and overflowing.
      {M::idmCenter, S::isRectangle, A::caCenter, 300, 200, 200, 150, {-50, -25, 250, 175}},
      {M::idmStretchToFit, S::isRectangle, A::caCenter, 100, 50, 200, 150, {7.5F, 28.75F, 192.5F, 121.25F}},
      {M::idmStretchToFit, S::isRoundedRect, A::caCenter, 50, 100, 200, 150, {66.25F, 7.5F, 133.75F, 142.5F}},
      {M::idmStretchToFit, S::isCircle, A::caLeft, 100, 50, 200, 150, {7.5F, 7.5F, 142.5F, 142.5F}},
      {M::idmStretchToFit, S::isCircle, A::caCenter, 100, 50, 200, 150, {32.5F, 7.5F, 167.5F, 142.5F}},
      {M::idmStretchToFit, S::isCircle, A::caRight, 100, 50, 200, 150, {57.5F, 7.5F, 192.5F, 142.5F}},
      {M::idmTile, S::isRectangle, A::caCenter, 64, 64, 150, 100, {0, 0, 150, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << TEnumNames<M>::Values[static_cast<int>(c.Mode)] << " "
                                    << TEnumNames<S>::Values[static_cast<int>(c.Shape)] << " " << c.BitmapWidth
                                    << "x" << c.BitmapHeight << " in " << c.BoxWidth << "x" << c.BoxHeight);
    TCorvaneAdvancedImage image(nullptr);
    image.SetBounds(0, 0, c.BoxWidth, c.BoxHeight);
    image.SetDisplayMode(c.Mode);
    image.SetImageShape(c.Shape);
    image.SetCircleAlignment(c.Align);
    const auto picture = Solid(c.BitmapWidth, c.BitmapHeight);
    image.SetBitmap(picture.get());
    const TRectF rect = image.CalculateDisplayRect();
    // Compared with a small tolerance, since factors such as 1.85 have no exact binary form.
    EXPECT_FLOAT_EQ(rect.Left, c.Expected.Left);
    EXPECT_FLOAT_EQ(rect.Top, c.Expected.Top);
    EXPECT_FLOAT_EQ(rect.Right, c.Expected.Right);
    EXPECT_FLOAT_EQ(rect.Bottom, c.Expected.Bottom);
  }
}

TEST(AdvancedImage, TilesSqueezeTheLastColumnAndRow) {
  TCorvaneAdvancedImage image(nullptr);
  image.SetBounds(0, 0, 150, 100);
  image.SetDisplayMode(TCorvaneImageDisplayMode::idmTile);
  const auto picture = Solid(64, 64);
  image.SetBitmap(picture.get());
  const auto tiles = PaintedBitmaps(image);
  // 150 / 64 needs three columns and 100 / 64 two rows. The last column is 150 - 128 = 22 wide and
  // the last row 100 - 64 = 36 high. Stopping here on a wrong count also keeps the loop below from
  // reading past the expected list, which runs row by row from the left.
  ASSERT_EQ(tiles.size(), 6u);
  const std::vector<TRectF> expected = {{0, 0, 64, 64},   {64, 0, 128, 64},   {128, 0, 150, 64},
                                        {0, 64, 64, 100}, {64, 64, 128, 100}, {128, 64, 150, 100}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i].Rect, expected[i]) << i;
    EXPECT_EQ(tiles[i].Source, TRectF(0, 0, 64, 64)) << "the whole tile, squeezed, not cut";
  }
}

TEST(AdvancedImage, TinyTilesOnAHugeImageAreJoinedIntoBlocks) {
  TCorvaneAdvancedImage image(nullptr);
  image.SetBounds(0, 0, 30000, 30000);
  image.SetDisplayMode(TCorvaneImageDisplayMode::idmTile);
  const auto dot = Solid(1, 1);
  image.SetBitmap(dot.get());
  const auto tiles = PaintedBitmaps(image);
  // One call for each 1 x 1 tile would mean 30000 x 30000 of them. The bound allows 65 blocks a
  // side, 4225 calls, and the last block must still end at the far corner, so joining may not
  // leave a strip unpainted there.
  EXPECT_LE(tiles.size(), 65u * 65u) << "not 900 million calls";
  EXPECT_EQ(tiles.back().Rect.Right, 30000);
  EXPECT_EQ(tiles.back().Rect.Bottom, 30000);
}

TEST(AdvancedImage, EachShapeCutsAndBordersThePicture) {
  const auto picture = Solid(100, 50);
  {
    TCorvaneAdvancedImage image(nullptr);
    image.SetBitmap(picture.get());
    image.SetBorderVisible(true);
    EXPECT_EQ(image.Stroke().Kind(), TBrushKind::Solid) << "a rectangle's border is its stroke";
    TRecordingCanvas canvas;
    image.PaintTo(canvas);
    EXPECT_EQ(canvas.OfKind(TCanvasOp::DrawRect).size(), 1u);
    EXPECT_TRUE(canvas.OfKind(TCanvasOp::DrawEllipse).empty());
  }
  {
    TCorvaneAdvancedImage image(nullptr);
    image.SetBitmap(picture.get());
    image.SetImageShape(TCorvaneImageShape::isCircle);
    image.SetDisplayMode(TCorvaneImageDisplayMode::idmStretchToFit);
    image.SetBorderVisible(true);
    image.SetBorderColor(0xFFFF0000);
    image.SetBorderThickness(3);
    EXPECT_EQ(image.Stroke().Kind(), TBrushKind::None) << "a circle draws its own border";
    // The radius is half the shorter side, 150 / 2 = 75. It does not include the 7.5 inset of this
    // display mode, so the picture drawn below is only 135 across.
    EXPECT_EQ(image.XRadius(), 75);
    TRecordingCanvas canvas;
    image.PaintTo(canvas);
    EXPECT_TRUE(canvas.OfKind(TCanvasOp::DrawRect).empty());
    const auto bitmaps = canvas.OfKind(TCanvasOp::DrawBitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].Rect, TRectF(32.5F, 7.5F, 167.5F, 142.5F));
    // The source is 135 x 135 although the picture is 100 x 50: what gets painted is a square
    // prepared at the drawn size, 2 x 67.5, and not the assigned bitmap itself.
    EXPECT_EQ(bitmaps[0].Source, TRectF(0, 0, 135, 135)) << "a square cut of round(2r) pixels";
    const auto ellipses = canvas.OfKind(TCanvasOp::DrawEllipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // The border must share the picture's rectangle, or a gap would show between the two.
    EXPECT_EQ(ellipses[0].Rect, bitmaps[0].Rect);
    EXPECT_EQ(ellipses[0].StrokeColor, 0xFFFF0000u);
    EXPECT_EQ(ellipses[0].StrokeThickness, 3);
    // A resize alone must update the radius: the shorter side is now 80, so it becomes 40 without
    // the shape being set again.
    image.SetBounds(0, 0, 100, 80);
    EXPECT_EQ(image.XRadius(), 40) << "the circle follows the size";
  }
  {
    TCorvaneAdvancedImage image(nullptr);
    image.SetBitmap(picture.get());
    image.SetImageShape(TCorvaneImageShape::isRoundedRect);
    image.SetCornerRadius(12);
    EXPECT_EQ(image.XRadius(), 12);
    EXPECT_EQ(image.YRadius(), 12);
    const auto bitmaps = PaintedBitmaps(image);
    ASSERT_EQ(bitmaps.size(), 1u);
    // The display mode is still the proportional default, so rounding the corners does not move
    // the picture: 100 x 50 doubled, centred in 150.
    EXPECT_EQ(bitmaps[0].Rect, TRectF(0, 25, 200, 125));
  }
}

TEST(AdvancedImage, PaintsAtFullOpacityBecauseTheSceneAppliesTheControls) {
  TCorvaneAdvancedImage image(nullptr);
  const auto picture = Solid(10, 10);
  image.SetBitmap(picture.get());
  // If painting used this value as well, the scene would multiply it in a second time and the
  // picture would end up at 0.4 x 0.4 = 0.16.
  image.SetOpacity(0.4F);
  for (TCorvaneImageShape shape :
       {TCorvaneImageShape::isRectangle, TCorvaneImageShape::isCircle, TCorvaneImageShape::isRoundedRect}) {
    image.SetImageShape(shape);
    image.SetBorderVisible(true);
    TRecordingCanvas canvas;
    image.PaintTo(canvas);
    for (const TCanvasOperation& op : canvas.Operations())
      if (op.Op == TCanvasOp::DrawBitmap || op.Op == TCanvasOp::DrawEllipse) {
        EXPECT_EQ(op.Opacity, 1);
      }
  }
}

TEST(AdvancedImage, CutToCircleClearsTheCornersAndKeepsTheMiddle) {
  const auto circle = Solid(20, 20, 0xFF00FF00);
  TBitmap& square = *circle;
  // Changes the bitmap in place, so a caller that still needs the square picture must copy it
  // first.
  CutToCircle(square);
  EXPECT_EQ(square.GetPixel(0, 0), 0u);
  EXPECT_EQ(square.GetPixel(19, 0), 0u);
  EXPECT_EQ(square.GetPixel(0, 19), 0u);
  EXPECT_EQ(square.GetPixel(10, 10), 0xFF00FF00u);
  EXPECT_EQ(square.GetPixel(10, 0), 0xFF00FF00u) << "the edge's middle is on the circle";
  // The centre is (10, 10) and the radius 10. Pixel (2, 2) is 8 x 1.414 = 11.3 away and is
  // cleared, while (3, 3) stays. Pixel (10, 0) above is exactly 10 away, so the limit itself
  // counts as inside.
  EXPECT_EQ(square.GetPixel(2, 2), 0u);
  EXPECT_EQ(square.GetPixel(3, 3), 0xFF00FF00u) << "9.9 from the centre: inside";
}

TEST(AdvancedImage, ShowsAnImageListEntryAtItsSizeAndAgainAfterAResize) {
  TCustomImageList list(nullptr);
  // The temporary bitmap is gone after this statement, yet its red is still rendered below, so the
  // list must keep pixels of its own.
  list.Add(*Solid(16, 16, 0xFFFF0000));
  TCorvaneAdvancedImage image(nullptr);
  image.SetImageList(&list);
  image.SetImageIndex(0);
  // The 16 x 16 entry is rendered at the control's size, not at its own.
  EXPECT_EQ(image.Bitmap().Width(), 200);
  EXPECT_EQ(image.Bitmap().Height(), 150);
  EXPECT_EQ(image.Bitmap().GetPixel(100, 75), 0xFFFF0000u);
  // A resize renders the entry again. The width of 10 is raised to 32 while the height of 300 is
  // kept, so the minimum applies to each side separately.
  image.SetBounds(0, 0, 10, 300);
  EXPECT_EQ(image.Bitmap().Width(), 32) << "at least 32 pixels a side";
  EXPECT_EQ(image.Bitmap().Height(), 300);
  image.SetBounds(0, 0, 1e6F, 1e6F);
  // Sides of 1e6 would ask for 1e12 pixels, so the total is capped at 1024 x 1024. The cast comes
  // before the product so that it is taken in double and cannot overflow an int.
  EXPECT_LE(static_cast<double>(image.Bitmap().Width()) * image.Bitmap().Height(), 1024.0 * 1024.0);

  image.ClearImage();
  // The index has to go back to -1 with the picture, since a valid one left behind would name an
  // entry that is no longer shown. The list stays assigned, which is why setting index 0 below is
  // enough to bring the picture back.
  EXPECT_EQ(image.ImageIndex(), -1);
  EXPECT_TRUE(image.Bitmap().IsEmpty()) << "cleared without rendering again";
  image.SetImageIndex(0);
  EXPECT_FALSE(image.Bitmap().IsEmpty());

  image.SetImageIndex(7); // no such entry: the picture stays
  EXPECT_FALSE(image.Bitmap().IsEmpty());
}

TEST(AdvancedImage, ForgetsAFreedImageList) {
  auto list = std::make_unique<TCustomImageList>(nullptr);
  list->Add(*Solid(4, 4));
  TCorvaneAdvancedImage image(nullptr);
  image.SetImageList(list.get());
  image.SetImageIndex(0);
  // The control does not own the list, so it must drop its pointer when the list is destroyed;
  // otherwise the resize below would use a dangling one. The picture already rendered stays.
  list.reset();
  EXPECT_EQ(image.ImageList(), nullptr);
  image.SetBounds(0, 0, 50, 50); // renders nothing from the freed list
  EXPECT_FALSE(image.Bitmap().IsEmpty());
}

TEST(AdvancedImage, AssigningABitmapCopiesItAndForgetsTheFileName) {
  TCorvaneAdvancedImage image(nullptr);
  EXPECT_THROW(image.LoadFromFile("/no/such/picture.png"), Exception);
  // The name is kept even though the load throws, which gives the assignment below a name to
  // clear.
  EXPECT_EQ(image.FileName(), "/no/such/picture.png");
  const auto picture = Solid(3, 2);
  image.SetBitmap(picture.get());
  // Emptying the source would empty the control too if the two shared pixels.
  picture->SetSize(0, 0);
  EXPECT_EQ(image.Bitmap().Width(), 3) << "a copy, not a reference";
  EXPECT_EQ(image.FileName(), "");
  // Null is ignored and the picture stays, whereas an empty bitmap is a value like any other and
  // replaces it. To clear the control, pass an empty bitmap or call ClearImage.
  image.SetBitmap(nullptr);
  EXPECT_EQ(image.Bitmap().Width(), 3);
  const TBitmap empty;
  image.SetBitmap(&empty);
  EXPECT_TRUE(image.Bitmap().IsEmpty());
  EXPECT_TRUE(PaintedBitmaps(image).empty()) << "a 0 x 0 bitmap paints nothing";
}

TEST(AdvancedImage, PicturesOfAwkwardSizesPaintFiniteRectangles) {
  struct TCase {
    int BitmapWidth, BitmapHeight;
    float BoxWidth, BoxHeight;
  };
  // Extreme ratios, a box with no area, and a box 1e7 wide but 1 high: inputs where dividing by a
  // side could give infinity or NaN, and where tiling by plain count would need a million columns.
  const TCase cases[] = {{1, 1000, 200, 150}, {1000, 1, 200, 150}, {10, 10, 0, 0}, {10, 10, 1e7F, 1}};
  for (const TCase& c : cases) {
    // Goes through the enums by number, five modes and three shapes, so 4 x 5 x 3 = 60
    // combinations. A new enumerator is covered only once these limits are raised.
    for (int mode = 0; mode < 5; ++mode) {
      for (int shape = 0; shape < 3; ++shape) {
        SCOPED_TRACE(::testing::Message() << c.BitmapWidth << "x" << c.BitmapHeight << " in " << c.BoxWidth << "x"
                                        << c.BoxHeight << " mode " << mode << " shape " << shape);
        TCorvaneAdvancedImage image(nullptr);
        image.SetBounds(0, 0, c.BoxWidth, c.BoxHeight);
        image.SetDisplayMode(static_cast<TCorvaneImageDisplayMode>(mode));
        image.SetImageShape(static_cast<TCorvaneImageShape>(shape));
        const auto picture = Solid(c.BitmapWidth, c.BitmapHeight);
        image.SetBitmap(picture.get());
        for (const TCanvasOperation& op : PaintedBitmaps(image)) {
          EXPECT_TRUE(std::isfinite(op.Rect.Left) && std::isfinite(op.Rect.Right));
          EXPECT_TRUE(std::isfinite(op.Rect.Top) && std::isfinite(op.Rect.Bottom));
        }
      }
    }
  }
}

TEST(AdvancedImage, TheOpenDialogOffersImagesAndACancelChangesNothing) {
  TScopedScriptedDialogs dialogs;
  TCorvaneAdvancedImage image(nullptr);
  const auto picture = Solid(5, 5);
  image.SetBitmap(picture.get());
  // An empty optional stands for the user cancelling the dialog.
  dialogs->OpenFileAnswers.push_back(std::nullopt);
  image.LoadFromDialog();
  EXPECT_EQ(dialogs->OpenFileCount, 1);
  EXPECT_EQ(image.Bitmap().Width(), 5);
  EXPECT_EQ(image.FileName(), "");

  // A name typed without an extension gets ".png"; a file that is not there keeps the picture.
  dialogs->OpenFileAnswers.emplace_back("/no/such/avatar");
  // The completed name is stored although the load fails, just as with LoadFromFile, but the
  // picture is replaced only when loading succeeds.
  EXPECT_THROW(image.LoadFromDialog(), Exception);
  EXPECT_EQ(image.FileName(), "/no/such/avatar.png");
  EXPECT_EQ(image.Bitmap().Width(), 5);
}

TEST(AdvancedImage, AsksItsLayoutForAPassAfterAResize) {
  // Each image spans the full width and so takes a row of its own, which makes the second one's
  // top depend on the first one's height.
  auto root = ReadForm("object Root: TForm\n"
                       "  ClientWidth = 800\n"
                       "  ClientHeight = 600\n"
                       "  object Grid: TCorvaneLayout\n"
                       "    Size.Width = 800\n"
                       "    Size.Height = 600\n"
                       "    object First: TCorvaneAdvancedImage\n"
                       "      CorvaneCSS.CSSClasses = 'col-12'\n"
                       "    end\n"
                       "    object Second: TCorvaneAdvancedImage\n"
                       "      CorvaneCSS.CSSClasses = 'col-12'\n"
                       "    end\n"
                       "  end\n"
                       "end\n",
                       "images.fmx");
  auto* first = dynamic_cast<TCorvaneAdvancedImage*>(root->FindComponent("First"));
  auto* second = dynamic_cast<TCorvaneAdvancedImage*>(root->FindComponent("Second"));
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_FLOAT_EQ(first->Width(), 800) << "placed by its class string when loaded";
  // Taken after loading, when both images are already placed, so the check does not depend on
  // default heights or on gaps between rows.
  const float secondTop = second->Position().Y();
  // No layout call follows, so the height change itself must make the parent place its children
  // again; without that the second image would keep its old top.
  first->SetHeight(first->Height() + 100);
  EXPECT_FLOAT_EQ(second->Position().Y(), secondTop + 100) << "the next row moved down at once";
}

} // namespace
} // namespace corvane::testing
