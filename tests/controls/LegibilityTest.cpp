// Telling colours apart, and the controls keeping what they draw visible where a scheme's
// table pairs a colour with a page it vanishes on: the light scheme's nearly white switch
// and accent on a white page, the dark scheme's nearly black ring and pale track and rows
// under white text.

#include <corvane/controls/Grid.h>
#include <corvane/controls/Legibility.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/controls/Switch.h>
#include <corvane/platform/Form.h>
#include <corvane/theme/StyleController.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvane::testing {
namespace {

using enum TCorvaneGridColorScheme;

constexpr TAlphaColor Black = 0xFF000000;
constexpr TAlphaColor White = 0xFFFFFFFF;
// The text colour the light scheme is expected to use, also the fallback for outlines and rings in
// that scheme.
constexpr TAlphaColor LightSchemeText = 0xFF495057;

TEST(Legibility, ContrastRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21);
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFF007BFF, 0xFF007BFF), 1);
  // The ratio does not depend on which colour is in front.
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFF007BFF, White), ContrastRatio(White, 0xFF007BFF));
  EXPECT_NEAR(ContrastRatio(0xFF767676, White), 4.54, 0.01) << "the lightest grey that reads on white";
}

TEST(Legibility, AColourThatDoesNotReadGivesWayToBlackOrWhite) {
  struct TCase {
    TAlphaColor Color, Behind, Expected;
  };
  // A colour with enough contrast comes back unchanged; otherwise the result is whichever of black
  // and white reads on the colour behind, black on the pale grey and white on the dark one.
  const TCase cases[] = {
      {0xFF212529, White, 0xFF212529}, // reads: kept
      {White, 0xFFF8F9FA, Black},      // white on a pale track
      {0xFF343A40, 0xFF212529, White}, // dark on dark
  };
  for (const TCase& c : cases) EXPECT_EQ(LegibleOn(c.Color, c.Behind, TextContrast), c.Expected) << std::hex << c.Color;
  // PageUnder works backwards from a text colour to the page it must be standing on: dark text
  // implies white, pale text implies black.
  EXPECT_EQ(PageUnder(LightSchemeText), White);
  EXPECT_EQ(PageUnder(0xFFF8F9FA), Black);
}

class LegibleControls : public ::testing::Test {
protected:
  // Every call adds a new controller and control to the same form and points theme at the new
  // controller, so expected colours must be read from theme after the Make they belong to.
  template <class C>
  C* Make(TCorvaneGridColorScheme Scheme) {
    theme = new TCorvaneStyleController(&form);
    theme->SetColorScheme(Scheme);
    auto* control = new C(&form);
    control->SetParent(&form);
    control->SetBounds(0, 0, 200, 120);
    control->SetStyleController(theme);
    return control;
  }
  std::vector<TCanvasOperation> Painted(TControl& Control, TCanvasOp Op) {
    // Clearing first leaves only this painting's operations, so tests can count them and paint the
    // same control repeatedly.
    canvas.Clear();
    Control.PaintTo(canvas);
    return canvas.OfKind(Op);
  }

  TFixedTextMetrics metrics;
  TScopedVirtualClock clock;
  TForm form{nullptr};
  TCorvaneStyleController* theme = nullptr;
  TRecordingCanvas canvas;
};

// Whether the scheme's on colour stands out from the page and from the thumb decides.
TEST_F(LegibleControls, ACheckedSwitchIsOutlinedAndItsThumbDarkenedWhereTheOnColourWouldVanish) {
  struct TCase {
    TCorvaneGridColorScheme Scheme;
    TAlphaColor Outline; // 0: none
    TAlphaColor Thumb;
  };
  const TCase cases[] = {
      {gcsDefault, 0, White},                          // blue on a white page
      {gcsLight, LightSchemeText, LightSchemeText},    // nearly white on white, under a white thumb
      {gcsDark, White, White},                         // nearly black on a dark page
  };
  for (const TCase& c : cases) {
    auto* toggle = Make<TCorvaneSwitch>(c.Scheme);
    // The thumb is put at the on end directly, so there is no slide to wait for before painting.
    toggle->SetThumbPosition(1);
    const auto outlines = Painted(*toggle, TCanvasOp::DrawRect);
    // 0 is free to mean "no outline" because it is a fully transparent colour.
    if (c.Outline == 0) {
      EXPECT_TRUE(outlines.empty()) << static_cast<int>(c.Scheme);
    } else {
      ASSERT_EQ(outlines.size(), 1u) << static_cast<int>(c.Scheme);
      EXPECT_EQ(outlines[0].StrokeColor, c.Outline) << static_cast<int>(c.Scheme);
    }
    const auto thumb = Painted(*toggle, TCanvasOp::FillEllipse);
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_EQ(thumb[0].FillColor, c.Thumb) << static_cast<int>(c.Scheme);
    toggle->SetThumbPosition(0);
    EXPECT_EQ(Painted(*toggle, TCanvasOp::FillEllipse)[0].FillColor, theme->GetEffectiveSwitchThumbColor())
        << "off, the thumb keeps the scheme's colour";
    // The off position never needs the outline in these schemes, even those that outline the on
    // track.
    EXPECT_TRUE(Painted(*toggle, TCanvasOp::DrawRect).empty());
  }
}

TEST_F(LegibleControls, TheFocusRingTakesTheTextColourWhereTheAccentWouldVanishOnThePage) {
  // All the pairs must deduce to one type for the braced list to work. Only the default scheme's
  // blue accent stands out from its page; the other two rings are expected in the text colour.
  for (const auto& [scheme, ring] : {std::pair{gcsDefault, 0xFF007BFFU}, std::pair{gcsLight, LightSchemeText},
                                     std::pair{gcsDark, White}}) {
    auto* toggle = Make<TCorvaneSwitch>(scheme);
    toggle->SetFocus();
    const auto rects = Painted(*toggle, TCanvasOp::DrawRect);
    EXPECT_TRUE(std::ranges::any_of(rects, [&](const TCanvasOperation& o) { return o.StrokeColor == ring; }))
        << static_cast<int>(scheme);
  }
}

TEST_F(LegibleControls, EachSideOfAProgressBarsTextReadsOnWhatIsBehindIt) {
  auto* bar = Make<TCorvaneProgressBar>(gcsDark); // white text, nearly black fill, pale track
  bar->SetValue(40);
  bar->SetShowText(true);
  const auto texts = Painted(*bar, TCanvasOp::FillText);
  // The text is painted in two pieces when the bar is partly filled, first the one over the fill
  // and then the one over the track, so each can have its own colour. At 0 a single piece is
  // enough.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].FillColor, theme->GetEffectiveProgressBarTextColor()) << "over the fill";
  EXPECT_EQ(texts[1].FillColor, Black) << "over the pale track";

  bar->SetValue(0);
  EXPECT_EQ(Painted(*bar, TCanvasOp::FillText).size(), 1u) << "nothing is filled";
}

TEST_F(LegibleControls, AProgressRingThatWouldVanishOnThePageIsEdgedInTheTextColour) {
  for (const auto& [scheme, edged] : {std::pair{gcsDefault, false}, std::pair{gcsDark, true}}) {
    auto* circle = Make<TCorvaneProgressCircle>(scheme);
    circle->SetValue(40);
    const auto discs = Painted(*circle, TCanvasOp::FillEllipse);
    const TAlphaColor ink = theme->GetEffectiveFontColor();
    // The font colour among the filled discs is the sign of the edge. The default scheme is the
    // counter-check: no disc there may have that colour.
    EXPECT_EQ(std::ranges::any_of(discs, [&](const TCanvasOperation& o) { return o.FillColor == ink; }), edged)
        << static_cast<int>(scheme);
  }
}

TEST_F(LegibleControls, TheDarkGridsSelectedRowIsWrittenInBlackAndItsScrollThumbShows) {
  auto* grid = Make<TCorvaneGrid>(gcsDark); // white text; a pale selected row; thumb and track one grey
  grid->AddColumn("Device");
  // The control is 120 high, too low for a header and six rows, which is what brings in the scroll
  // bar checked below.
  grid->SetRowsText("a\nb\nc\nd\ne\nf");
  grid->SetSelectedRow(0);
  const auto texts = Painted(*grid, TCanvasOp::FillText);
  // Found by the exact cell text, so the header's "Device" cannot match.
  const auto selected = std::ranges::find(texts, std::string("a"), &TCanvasOperation::Text);
  ASSERT_NE(selected, texts.end());
  EXPECT_EQ(selected->FillColor, Black);
  const auto other = std::ranges::find(texts, std::string("c"), &TCanvasOperation::Text);
  ASSERT_NE(other, texts.end());
  // A row that is not selected keeps the scheme's own text colour, so the change to black is
  // limited to the selection.
  EXPECT_EQ(other->FillColor, theme->GetEffectiveFontColor());

  ASSERT_TRUE(grid->HasScrollBar());
  // The painted thumb is 2 narrower on each side and 1 shorter at each end than the rectangle that
  // answers the mouse. The search is for an exact match, so a change to the painted inset must be
  // repeated here.
  const TRectF thumb = grid->ScrollBarThumb().Inflate(-2, -1);
  const auto fills = Painted(*grid, TCanvasOp::FillRect);
  const auto painted = std::ranges::find(fills, thumb, &TCanvasOperation::Rect);
  ASSERT_NE(painted, fills.end());
  EXPECT_EQ(painted->FillColor, White);
}

} // namespace
} // namespace corvane::testing
