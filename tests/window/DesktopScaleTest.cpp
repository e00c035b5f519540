// A desktop that doubles its pictures: which setting sets a window's scale, and positions
// and sizes from SDL's window units in points. No display is needed.

#include <corvane/window/internal/DesktopScale.h>
#include <corvane/window/internal/SdlEventTranslator.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace corvane::test {
namespace {

using window::DesktopScale;

// A usable first setting wins under any of the drivers tried, and the second is looked at only
// when the first is unset or ignored, and only under "x11". With neither usable the scale is 1, so
// "wayland" with a GDK value of "2" still expects 1.
TEST(DesktopScale, CorvaneScaleComesFirstAndGdkScaleCountsOnX11Only) {
  struct TCase {
    const char* Driver;
    const char* CorvaneScale;
    const char* GdkScale;
    float Expected;
  };
  // A rejected value falls through to the next setting instead of straight to 1: "-2" with "3"
  // gives 3, while "0" with nothing behind it gives 1. Fractions below one are accepted, as "0.5"
  // shows, and "40" is refused although "4" is taken.
  for (const TCase& c : {TCase{"x11", nullptr, nullptr, 1}, TCase{"x11", nullptr, "2", 2},
                         TCase{"x11", "1.5", "2", 1.5F}, TCase{"wayland", nullptr, "2", 1},
                         TCase{"wayland", "2", nullptr, 2}, TCase{"cocoa", "1.25", nullptr, 1.25F},
                         // Settings that are no scale are ignored, as if unset.
                         TCase{"x11", "", "2", 2}, TCase{"x11", "big", "2", 2}, TCase{"x11", "2x", nullptr, 1},
                         TCase{"x11", "0", nullptr, 1}, TCase{"x11", "-2", "3", 3}, TCase{"x11", "nan", nullptr, 1},
                         TCase{"x11", "inf", nullptr, 1}, TCase{"x11", "40", nullptr, 1},
                         TCase{"x11", nullptr, "0.25", 1}, TCase{"x11", "4", nullptr, 4},
                         TCase{"x11", "0.5", nullptr, 0.5F}}) {
    SCOPED_TRACE(std::string(c.Driver) + " CORVANE_SCALE=" + (c.CorvaneScale ? c.CorvaneScale : "(unset)") +
                 " GDK_SCALE=" + (c.GdkScale ? c.GdkScale : "(unset)"));
    EXPECT_FLOAT_EQ(DesktopScale(c.Driver, c.CorvaneScale, c.GdkScale), c.Expected);
  }
}

TEST(DesktopScale, PointerPositionsAndWindowSizesArriveInPoints) {
  // Scale 2 divides what SDL reports, and one translator handles both events.
  window::TSdlEventTranslator translator(2);
  std::vector<TWindowEvent> out;
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  // Pointer positions keep their fraction, so 301 becomes 150.5.
  press.button.x = 301;
  press.button.y = 120;
  translator.Translate(press, out);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 1600;
  // Sizes are whole points: 1001 / 2 = 500.5, which becomes 501.
  resize.window.data2 = 1001;
  translator.Translate(resize, out);
  ASSERT_EQ(out.size(), 2U);
  EXPECT_FLOAT_EQ(out[0].X, 150.5F);
  EXPECT_FLOAT_EQ(out[0].Y, 60);
  EXPECT_EQ(out[1].Width, 800);
  EXPECT_EQ(out[1].Height, 501) << "a size of an odd number of pixels rounds to the nearest point";
}

} // namespace
} // namespace corvane::test
