// The progress bar and the progress circle: the range and its clamping, refused numbers,
// the text, the indeterminate sweep on the application clock and the circle's geometry.

#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormReader.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace corvane::testing {
namespace {

// Exercises the bar and the circle as bare objects, each built in its test with no owner and read
// back through its getters, so no state passes from one test to another. The shared range is tried
// on either control. Setters act at once, so the tests call them in the order minimum, maximum,
// value; only the form test gives the value first. The sweep test puts a virtual clock in place
// for its own scope and moves time by hand, which makes positions in the middle of a sweep exact
// enough to compare.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The last row starts from a range of 0 to 100. SetMin(200) takes Max along to 200, SetMax(100)
// drags Min down to 100, and SetValue(0) is then held at 100, the only value left.
TEST(ProgressRange, ValuesAreHeldWithinTheRangeAndARangeMoveTakesTheOtherEndAlong) {
  struct TCase {
    double Min, Max, Value;
    // The fraction is the value's distance from Min over the length of the range: 15 in 10..20
    // gives 5 / 10 = 0.5. An empty range gives 0 instead of a division by zero.
    double ExpectedMin, ExpectedMax, ExpectedValue, ExpectedFraction;
  };
  const TCase cases[] = {
      {0, 100, 42, 0, 100, 42, 0.42},
      {0, 100, 150, 0, 100, 100, 1},
      {0, 100, -5, 0, 100, 0, 0},
      {10, 20, 15, 10, 20, 15, 0.5},
      {50, 50, 50, 50, 50, 50, 0},   // an empty range is never divided by
      {200, 100, 0, 100, 100, 100, 0}, // Min then Max: Max drags Min back down
  };
  for (const TCase& c : cases) {
    TCorvaneProgressBar bar(nullptr);
    bar.SetMin(c.Min);
    bar.SetMax(c.Max);
    bar.SetValue(c.Value);
    EXPECT_EQ(bar.Min(), c.ExpectedMin);
    EXPECT_EQ(bar.Max(), c.ExpectedMax);
    EXPECT_EQ(bar.Value(), c.ExpectedValue);
    EXPECT_DOUBLE_EQ(bar.Fraction(), c.ExpectedFraction);
  }
}

TEST(ProgressRange, NumbersThatAreNotFiniteAreRefusedAndChangeNothing) {
  TCorvaneProgressCircle circle(nullptr);
  // A value other than the default 0 shows up a refused call that resets the value before it
  // throws.
  circle.SetValue(30);
  // NaN needs a test of its own in the setters: comparisons such as less-than are false for it, so
  // clamping by comparison would let it through.
  for (const double bad : {NaN, Infinity, -Infinity}) {
    EXPECT_THROW(circle.SetValue(bad), Exception);
    EXPECT_THROW(circle.SetMin(bad), Exception);
    EXPECT_THROW(circle.SetMax(bad), Exception);
  }
  EXPECT_EQ(circle.Value(), 30);
  EXPECT_EQ(circle.Min(), 0);
  EXPECT_EQ(circle.Max(), 100);
}

TEST(ProgressRange, OnChangeFollowsTheValueAlsoWhenANewRangeMovesIt) {
  TCorvaneProgressBar bar(nullptr);
  int changes = 0;
  // Counted are 0 to 80 and 80 to 50. Setting 80 again and widening the range to 60 leave the
  // value alone and must stay silent.
  bar.SetOnChange([&](TObject*) { ++changes; });
  bar.SetValue(80);
  bar.SetValue(80);
  bar.SetMax(50); // the value moves to 50
  bar.SetMax(60); // the value stays
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bar.Value(), 50);
}

TEST(ProgressRange, TheTextFillsItsPlaceholdersAndRoundsHalvesToEven) {
  struct TCase {
    const char* Format;
    double Min, Max, Value;
    const char* Expected;
  };
  // The percentage is the fraction times 100, so 85 of 200 is 42.5 and 87 of 200 is 43.5. Numbers
  // print without needless decimals, a placeholder is filled wherever it occurs, and text without
  // one passes through unchanged.
  const TCase cases[] = {
      {"{percent} %", 0, 100, 42, "42 %"},
      {"{percent} %", 0, 200, 85, "42 %"}, // 42.5 goes to the even neighbour
      {"{percent} %", 0, 200, 87, "44 %"}, // 43.5 too
      {"{value} of {max}", 0, 12, 3, "3 of 12"},
      {"{value}/{max} MB", 0, 10, 2.5, "2.5/10 MB"},
      {"{min}..{max}: {value}", -5, 5, 0, "-5..5: 0"},
      {"done", 0, 100, 100, "done"},
      {"{percent}{percent}", 0, 100, 7, "77"},
  };
  for (const TCase& c : cases) {
    TCorvaneProgressBar bar(nullptr);
    bar.SetMin(c.Min);
    bar.SetMax(c.Max);
    bar.SetValue(c.Value);
    bar.SetTextFormat(c.Format);
    EXPECT_EQ(bar.DisplayText(), c.Expected) << c.Format;
  }
}

TEST(ProgressRange, AFormFileMayGiveTheValueBeforeItsRange) {
  // Value is read while Max is still 100. Clamping at that moment would lose 150 for good, so the
  // value has to be held until the range is known.
  auto root = ReadForm("object Root: TForm\n  object Bar: TCorvaneProgressBar\n    Value = 150\n    Max = 200\n"
                       "  end\nend\n",
                       "bar.fmx");
  auto* bar = dynamic_cast<TCorvaneProgressBar*>(root->FindComponent("Bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Value(), 150);
  // With no Max in the file the default of 100 stands, and the same 150 is clamped once loading
  // ends.
  auto clamped = ReadForm("object Root: TForm\n  object Bar: TCorvaneProgressBar\n    Value = 150\n  end\nend\n",
                          "bar.fmx");
  EXPECT_EQ(dynamic_cast<TCorvaneProgressBar*>(clamped->FindComponent("Bar"))->Value(), 100);
}

TEST(ProgressBar, TheFilledPartIsTheValuesShareOfTheWidth) {
  TCorvaneProgressBar bar(nullptr);
  bar.SetBounds(0, 0, 300, 20);
  bar.SetValue(25);
  // 25 of 100 is a quarter, and a quarter of 300 is 75.
  EXPECT_EQ(bar.FilledRect(), (TRectF{0, 0, 75, 20}));
}

TEST(ProgressBar, TheIndeterminateSegmentRunsAcrossOnTheClockAndStopsWhenHidden) {
  // Declared before the bar, so the clock is still in place when the bar is destroyed.
  TScopedVirtualClock clock;
  TCorvaneProgressBar bar(nullptr);
  bar.SetBounds(0, 0, 300, 20);
  bar.SetIndeterminate(true);
  EXPECT_TRUE(bar.IsSweeping());
  const TRectF entering = bar.FilledRect();
  EXPECT_EQ(entering.Left, 0);
  // Advance counts in milliseconds, so 500 times the sweep's seconds is half a sweep.
  clock->Advance(TCorvaneProgressBar::SweepSeconds * 500); // halfway
  const TRectF middle = bar.FilledRect();
  // Halfway across the segment is clear of both edges and shows its full width, centred on 150.
  EXPECT_NEAR(middle.Width(), 300 * TCorvaneProgressBar::SweepShare, 1);
  EXPECT_NEAR((middle.Left + middle.Right) / 2, 150, 2);
  // This brings the time to one and a half sweeps, past the end of the first.
  clock->Advance(TCorvaneProgressBar::SweepSeconds * 1000); // loops
  EXPECT_TRUE(bar.IsSweeping());
  bar.SetVisible(false);
  EXPECT_FALSE(bar.IsSweeping()) << "a hidden bar costs no frames";
  bar.SetVisible(true);
  EXPECT_TRUE(bar.IsSweeping());
  bar.SetIndeterminate(false);
  EXPECT_FALSE(bar.IsSweeping());
  // Back in the ordinary mode the fill is the value's share again, and the value is still 0.
  EXPECT_EQ(bar.FilledRect().Width(), 0);
}

TEST(ProgressCircle, TheRingIsTheLargestCentredSquareAndTheDotEndsTheFillClockwiseFromTheTop) {
  TCorvaneProgressCircle circle(nullptr);
  circle.SetBounds(0, 0, 200, 120);
  const TRectF ring = circle.RingRect();
  EXPECT_FLOAT_EQ(ring.Width(), ring.Height());
  EXPECT_FLOAT_EQ(ring.CenterPoint().X, 100);
  EXPECT_FLOAT_EQ(ring.CenterPoint().Y, 60);
  EXPECT_LE(ring.Height(), 120 - 8) << "the stroke stays inside";
  struct TCase {
    double Value;
    float DX, DY; // the dot's direction from the centre
  };
  // Y grows downwards, so the top is (0, -1). A value of 25 is a quarter turn clockwise and points
  // right; 0 and 100 meet at the top.
  const TCase cases[] = {{0, 0, -1}, {25, 1, 0}, {50, 0, 1}, {75, -1, 0}, {100, 0, -1}};
  for (const TCase& c : cases) {
    circle.SetValue(c.Value);
    const TPointF dot = circle.IndicatorCentre();
    // The dot's centre lies on the edge of the ring's rectangle, half its width from the middle.
    const float radius = ring.Width() / 2;
    EXPECT_NEAR(dot.X, 100 + c.DX * radius, 0.01) << c.Value;
    EXPECT_NEAR(dot.Y, 60 + c.DY * radius, 0.01) << c.Value;
  }
}

TEST(ProgressCircle, StartsAtTheLayoutsDefaultSizeWithItsTextShown) {
  TCorvaneProgressCircle circle(nullptr);
  EXPECT_EQ(circle.Height(), 120);
  EXPECT_TRUE(circle.ShowText());
  EXPECT_EQ(circle.DisplayText(), "0 %");
}

} // namespace
} // namespace corvane::testing
