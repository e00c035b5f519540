// The arithmetic one scroll bar shares with every other: the thumb's share and place, and
// the position a dragged thumb asks for, at the ends and past them.

#include <corvane/platform/ScrollThumb.h>

#include <gtest/gtest.h>

#include <optional>

namespace corvane {
namespace {

// A track of 100 beside a viewport of 100 on content of 400: a thumb of 25 with 75 to travel.
constexpr TScrollBarMeasure Quarter{100, 100, 400, 0, 300, 20};

TScrollBarMeasure At(float Position, TScrollBarMeasure Bar = Quarter) {
  Bar.Position = Position;
  return Bar;
}

TEST(ScrollThumb, TheThumbShowsTheViewportsShareAndPlaceWithinTheTrack) {
  struct TCase {
    TScrollBarMeasure Bar;
    float Start, Length;
  };
  const TCase cases[] = {
      {At(0), 0, 25},
      {At(150), 37.5F, 25},
      {At(300), 75, 25},
      {At(900), 75, 25},                           // past the end: at the end
      {{100, 100, 100000, 0, 99900, 20}, 0, 20},   // a grip, however long the content
      {{10, 10, 1000, 0, 990, 20}, 0, 10},         // never longer than the track
      {{100, 100, 0, 0, 0, 20}, 0, 100},           // nothing to scroll
  };
  for (const TCase& c : cases) {
    const TScrollThumbSpan span = ScrollThumbSpan(c.Bar);
    EXPECT_FLOAT_EQ(span.Start, c.Start) << c.Bar.Position << " of " << c.Bar.Range;
    EXPECT_FLOAT_EQ(span.Length, c.Length) << c.Bar.Content;
  }
}

TEST(ScrollThumb, ADraggedThumbAsksForThePositionItsPlaceShowsHeldWithinTheRange) {
  EXPECT_EQ(ScrollPositionForThumb(Quarter, 37.5F), std::optional<float>(150));
  EXPECT_EQ(ScrollPositionForThumb(Quarter, -10), std::optional<float>(0));
  EXPECT_EQ(ScrollPositionForThumb(Quarter, 500), std::optional<float>(300));
  EXPECT_EQ(ScrollPositionForThumb({100, 100, 100, 0, 0, 20}, 10), std::nullopt) << "a thumb that fills its track";
}

} // namespace
} // namespace corvane
