/*
 * Checks how image settings divide a container between an image and its text, when their setters
 * notify, and which properties are streamed. The placement test is a table: each row configures
 * fresh settings, computes the image rectangle from the container, and passes that computed
 * rectangle on to the text calculation, so the second result depends on the first. The other tests
 * work on single objects and rely on the same defaults, among them paddings of 4 and an image on
 * the left.
 */
#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace corvane {
namespace {

using enum TCorvaneImagePosition;
using enum TCorvaneImageScale;

// One row of the placement table. The rectangles are given as left, top, right and bottom edges,
// not as a position with a size.
struct TPlacementCase {
  const char* Name;
  std::function<void(TCorvaneImageSettings&)> Setup;
  TRectF Container;
  TRectF Image;
  TRectF Text;
};

// The tolerance is needed because edges such as 23.2 have no exact float value. All four edges are
// checked even when one fails, and the message names the row, the rectangle and the edge.
void ExpectRect(const TRectF& actual, const TRectF& expected, const char* what, const char* name) {
  EXPECT_NEAR(actual.Left, expected.Left, 1e-4) << name << " " << what << " left";
  EXPECT_NEAR(actual.Top, expected.Top, 1e-4) << name << " " << what << " top";
  EXPECT_NEAR(actual.Right, expected.Right, 1e-4) << name << " " << what << " right";
  EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-4) << name << " " << what << " bottom";
}

// With the defaults, a 100 by 40 container less its paddings of 4 leaves 92 by 32. The automatic
// side is 0.6 of the shorter, 19.2, so the image spans 4 to 23.2 and is centred vertically from
// 10.4. The text starts a spacing of 8 further on, at 31.2.
TEST(ImagePlacement, ComputesImageAndTextRectangles) {
  auto none = [](TCorvaneImageSettings&) {};
  // The automatic side has a floor of 16, which then gives way to the room there is: a 20 by 20
  // container leaves 12, 0.6 of that is 7.2, the floor raises it to 16 and the cut brings it to
  // 12. An explicit width skips the cut, so the height stays 16.
  const TPlacementCase cases[] = {
      {"defaults", none, {0, 0, 100, 40}, {4, 10.4f, 23.2f, 29.6f}, {31.2f, 0, 100, 40}},
      {"defaults, padded text", [](auto& s) { s.SetUseTint(true); }, {0, 0, 100, 40},
       {4, 10.4f, 23.2f, 29.6f}, {31.2f, 4, 96, 36}},
      {"offset container", none, {10, 20, 110, 60}, {14, 30.4f, 33.2f, 49.6f}, {41.2f, 20, 110, 60}},
      {"right", [](auto& s) { s.SetPosition(ipRight); }, {0, 0, 100, 40}, {76.8f, 10.4f, 96, 29.6f},
       {0, 0, 68.8f, 40}},
      {"top", [](auto& s) { s.SetPosition(ipTop); }, {0, 0, 100, 40}, {40.4f, 4, 59.6f, 23.2f},
       {0, 31.2f, 100, 40}},
      {"bottom", [](auto& s) { s.SetPosition(ipBottom); }, {0, 0, 100, 40}, {40.4f, 16.8f, 59.6f, 36},
       {0, 0, 100, 8.8f}},
      {"small centre, floor cut back", [](auto& s) { s.SetPosition(ipCenter); }, {0, 0, 20, 20},
       {4, 4, 16, 16}, {0, 0, 20, 20}},
      {"size cut to the height", [](auto& s) { s.SetSize(24); }, {0, 0, 100, 28}, {4, 4, 24, 24},
       {32, 0, 100, 28}},
      {"explicit width keeps the floor, text not normalised", [](auto& s) { s.SetWidth(30); },
       {0, 0, 20, 20}, {4, 2, 34, 18}, {42, 0, 20, 20}},
      {"explicit height", [](auto& s) { s.SetHeight(10); }, {0, 0, 100, 40}, {4, 15, 23.2f, 25},
       {31.2f, 0, 100, 40}},
      {"narrow, square kept", none, {0, 0, 20, 100}, {4, 44, 16, 56}, {24, 0, 20, 100}},
      {"narrow, ratio free", [](auto& s) { s.SetMaintainAspectRatio(false); }, {0, 0, 20, 100},
       {4, 42, 16, 58}, {24, 0, 20, 100}},
      {"fit, ratio free",
       [](auto& s) {
         // With the ratio free, the image takes the full 92 by 32 inside the paddings.
         s.SetScaleMode(isFit);
         s.SetPosition(ipCenter);
         s.SetMaintainAspectRatio(false);
       },
       {0, 0, 100, 40}, {4, 4, 96, 36}, {0, 0, 100, 40}},
      {"fit, square",
       [](auto& s) {
         // The square is bounded by the shorter side, 32, and centred in the width: 4 + (92 - 32)
         // / 2 = 34.
         s.SetScaleMode(isFit);
         s.SetPosition(ipCenter);
       },
       {0, 0, 100, 40}, {34, 4, 66, 36}, {0, 0, 100, 40}},
      {"fit, tall square",
       [](auto& s) {
         s.SetScaleMode(isFit);
         s.SetPosition(ipCenter);
       },
       {0, 0, 40, 100}, {4, 34, 36, 66}, {0, 0, 40, 100}},
      {"fit width, square", [](auto& s) { s.SetScaleMode(isFitWidth); }, {0, 0, 100, 40}, {4, -26, 96, 66},
       {104, 0, 100, 40}},
      {"fit width, ratio free",
       [](auto& s) {
         // Both sides fill the padded area, so the image ends at 96 and the text starts at 104,
         // past the container's right edge of 100. The text rectangle is left inverted, not
         // clamped.
         s.SetScaleMode(isFitWidth);
         s.SetMaintainAspectRatio(false);
       },
       {0, 0, 100, 40}, {4, 4, 96, 36}, {104, 0, 100, 40}},
      {"fit height, square", [](auto& s) { s.SetScaleMode(isFitHeight); }, {0, 0, 100, 40}, {4, 4, 36, 36},
       {44, 0, 100, 40}},
      {"fit height, ratio free",
       [](auto& s) {
         s.SetScaleMode(isFitHeight);
         s.SetMaintainAspectRatio(false);
       },
       {0, 0, 100, 40}, {4, 4, 96, 36}, {104, 0, 100, 40}},
      {"stretch", [](auto& s) { s.SetScaleMode(isStretch); }, {0, 0, 100, 40}, {4, 4, 96, 36},
       {104, 0, 100, 40}},
      {"spacing and paddings",
       [](auto& s) {
         // The paddings leave a height of 36, so the side is 21.6. The image is centred between
         // the paddings, not in the container: its top is (36 - 21.6) / 2 = 7.2. The text starts
         // at 31.6 + 2.
         s.SetPaddingLeft(10);
         s.SetPaddingTop(0);
         s.SetSpacing(2);
         s.SetUseTint(true);
       },
       {0, 0, 100, 40}, {10, 7.2f, 31.6f, 28.8f}, {33.6f, 0, 96, 36}},
      {"degenerate container", none, {0, 0, 4, 4}, {4, 4, 0, 0}, {8, 0, 4, 4}},
  };
  for (const TPlacementCase& c : cases) {
    TCorvaneImageSettings settings(nullptr);
    c.Setup(settings);
    const TRectF image = settings.CalculateImageRect(c.Container, {});
    ExpectRect(image, c.Image, "image", c.Name);
    ExpectRect(settings.CalculateTextRect(c.Container, image), c.Text, "text", c.Name);
  }
}

// A NaN size falls back to the automatic side, but a NaN padding has no such fallback: it runs
// through the arithmetic and comes out in the rectangle.
TEST(ImagePlacement, NotANumberDoesNotTrap) {
  TCorvaneImageSettings settings(nullptr);
  settings.SetSize(std::numeric_limits<float>::quiet_NaN());
  const TRectF image = settings.CalculateImageRect({0, 0, 100, 40}, {});
  EXPECT_NEAR(image.Right, 23.2f, 1e-4); // NaN is not above 0: the automatic side
  settings.SetPaddingLeft(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(settings.CalculateImageRect({0, 0, 100, 40}, {}).Left));
}

TEST(ImageSettingsChange, SettersCompareAndAssignNotifiesOnce) {
  TCorvaneImageSettings settings(nullptr);
  int changes = 0;
  settings.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, &settings);
    ++changes;
  });
  // These four are the default values, so no setter may notify.
  settings.SetPaddingLeft(4);
  settings.SetImageIndex(-1);
  settings.SetPosition(ipLeft);
  settings.SetMaintainAspectRatio(true);
  EXPECT_EQ(changes, 0);
  settings.SetPaddingLeft(6);
  settings.SetTintColor(0xFF00FF00);
  settings.SetScaleMode(isFit);
  EXPECT_EQ(changes, 3);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  settings.SetSize(nan);
  settings.SetSize(nan); // NaN always differs
  EXPECT_EQ(changes, 5);

  TCorvaneImageSettings source(nullptr);
  source.SetPosition(ipBottom);
  source.SetSpacing(3);
  source.SetUseTint(true);
  // Reset after the source is prepared, so that the count covers Assign alone.
  changes = 0;
  // Assign also copies what the source left at its default: the left padding goes from 6 back to 4
  // and the scale mode from isFit to isNormal. Several values change, yet there is one
  // notification.
  settings.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(settings.Position(), ipBottom);
  EXPECT_EQ(settings.Spacing(), 3.0f);
  EXPECT_EQ(settings.PaddingLeft(), 4.0f);
  EXPECT_EQ(settings.ScaleMode(), isNormal);
  EXPECT_TRUE(settings.UseTint());

  TCorvaneCSS css(nullptr);
  // An object of another class is refused with an exception.
  EXPECT_THROW(settings.Assign(css), Exception);
}

// Nothing has been changed here, so a property that is stored only when it differs from its
// default stays out of the list. These five are stored regardless, and the comparison fixes their
// order too.
TEST(ImageSettingsStreaming, PaddingsAndSpacingAreAlwaysWritten) {
  TCorvaneImageSettings settings(nullptr);
  std::vector<std::string> stored;
  for (const TPropertyInfo* property : settings.ClassInfo().Properties())
    if (property->IsStored(settings)) stored.push_back(property->Name);
  EXPECT_EQ(stored, (std::vector<std::string>{"PaddingLeft", "PaddingRight", "PaddingTop", "PaddingBottom",
                                              "Spacing"}));
}

} // namespace
} // namespace corvane
