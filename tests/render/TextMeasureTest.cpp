/*
 * Tests text measurement with two backends. The first group measures with Pango, where widths
 * depend on the installed fonts, so it checks relations between results: equal, wider, within a
 * tolerance. The second group creates a TFixedTextMetrics first, and canvases, layouts and labels
 * then measure with it, which makes exact numbers possible. That object has to stay alive for as
 * long as the test measures.
 */
#include "RenderTestSupport.h"

#include <corvane/platform/FontSize.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/Label.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/RecordingCanvas.h>

#include <string>

namespace corvane::testing {
namespace {

const char* const LongParagraph =
    "Responsive forms place their controls in twelve columns, and a label that holds a long "
    "paragraph like this one has to wrap it over several lines when its width is small.";

// ---- Pango ----

class PangoMeasureTest : public RenderBackendTest {};

TEST_F(PangoMeasureTest, TextWidthEqualsTheUnwrappedMeasuredWidth) {
  TImageSurface surface(10, 10);
  TCanvas& canvas = surface.Canvas();
  for (const std::string text : {"A", "Ag", "Hello, world", "Ünïcödé ✓", "  spaced  ", LongParagraph}) {
    for (float size : {9.0F, 12.0F, 18.0F}) {
      SCOPED_TRACE(text + " at " + std::to_string(size));
      canvas.Font().SetSize(size);
      // MeasureText takes the space available in rect and replaces it with the space used. At
      // 10000 wide, none of these texts comes near the edge.
      TRectF rect{0, 0, 10000, 100};
      canvas.MeasureText(rect, text, false, TTextAlign::Leading, TTextAlign::Leading);
      EXPECT_FLOAT_EQ(canvas.TextWidth(text), rect.Width());
      EXPECT_FLOAT_EQ(canvas.TextHeight(text), rect.Height());
      // Keeps two widths of zero from passing as equal.
      EXPECT_GT(rect.Width(), 0);
    }
  }
}

TEST_F(PangoMeasureTest, AWrappedParagraphTakesSeveralLines) {
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->SetText(LongParagraph);
  layout->SetWordWrap(true);
  layout->SetMaxSize({200, TTextLayout::MaxLayoutSize});
  auto oneLine = Application().TextLayouts().CreateTextLayout();
  oneLine->SetText("A");
  EXPECT_GT(layout->LineCount(), 1);
  // Half a line more than a single one is enough to prove a second line without relying on the
  // font's exact line spacing.
  EXPECT_GT(layout->TextHeight(), 1.5F * oneLine->TextHeight());
  EXPECT_LE(layout->TextWidth(), 200);
}

// Pango keeps lengths in 1/1024 px in an int, which a line wider than 2,097,151 px overflows.
TEST_F(PangoMeasureTest, ALineBeyondPangosRangeIsMeasuredAsTheOneLineItIs) {
  const auto measure = [](const std::string& Text) {
    auto layout = Application().TextLayouts().CreateTextLayout();
    layout->Font().SetSize(1000);
    layout->SetText(Text);
    return layout;
  };
  const auto glyph = measure("W");
  // 100 letters stay within Pango's range and 3000 leave it, so the same expectations hold on both
  // sides of the limit.
  for (const int count : {100, 3000}) {
    SCOPED_TRACE(count);
    const auto line = measure(std::string(static_cast<std::size_t>(count), 'W'));
    EXPECT_EQ(line->LineCount(), 1);
    // The width of one letter, multiplied, serves as the reference, with 1 per cent allowed for
    // rounding. A width that had overflowed would be far outside that.
    EXPECT_NEAR(line->TextWidth(), count * glyph->TextWidth(), count * glyph->TextWidth() * 0.01);
    EXPECT_NEAR(line->TextHeight(), glyph->TextHeight(), glyph->TextHeight() * 0.01);
  }
  // Proves that the longer line does pass the limit; with a narrow font the case above would
  // otherwise test nothing.
  EXPECT_GT(measure(std::string(3000, 'W'))->TextWidth(), 2'097'151);
}

// From 65,536 px on cairo cannot make a font at all, and far below that glyphs only cost
// time and memory: a form's size is brought to the largest a font has before Pango sees it.
TEST_F(PangoMeasureTest, AHugeFontSizeFromAFormIsBoundedBeforeItIsShaped) {
  const auto root = ReadForm("object Root: TForm\n"
                             "  object Huge: TLabel\n"
                             "    Text = 'Ag'\n"
                             "    TextSettings.Font.Size = 70000\n"
                             "  end\n"
                             "end\n",
                             "huge.fmx");
  auto* label = dynamic_cast<TLabel*>(root->FindComponent("Huge"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->TextSettings().Font().Size(), MaxFontSize);
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().Assign(label->TextSettings().Font());
  layout->SetText("Ag");
  // The bounds are loose, from half to twice the font size, since the height of a line differs
  // between fonts. They still tell the bounded size from the 70000 in the form.
  EXPECT_GT(layout->TextHeight(), MaxFontSize / 2);
  EXPECT_LT(layout->TextHeight(), MaxFontSize * 2);
  TImageSurface surface(10, 10);
  surface.Canvas().Font().Assign(label->TextSettings().Font());
  // No expectation follows the drawing: it has only to finish without an exception, which
  // GoogleTest would report as a failure.
  surface.Canvas().BeginScene();
  surface.Canvas().FillText({0, 0, 10, 10}, "Ag", false, 1, TTextAlign::Leading, TTextAlign::Leading);
  surface.Canvas().EndScene();
}

TEST_F(PangoMeasureTest, AFamilyThatIsNotInstalledFallsBackToSansSerif) {
  EXPECT_EQ(ResolveFontFamily("No Such Family 4711"), "sans-serif");
  auto missing = Application().TextLayouts().CreateTextLayout();
  missing->Font().SetFamily("No Such Family 4711");
  missing->SetText("Fallback");
  auto sans = Application().TextLayouts().CreateTextLayout();
  sans->Font().SetFamily("sans-serif");
  sans->SetText("Fallback");
  EXPECT_GT(missing->TextWidth(), 0);
  // Equal widths show that the layout really used the fallback, beyond what ResolveFontFamily
  // answers by name.
  EXPECT_FLOAT_EQ(missing->TextWidth(), sans->TextWidth());
}

TEST_F(PangoMeasureTest, BoldTextIsWiderThanRegular) {
  TImageSurface surface(10, 10);
  TCanvas& canvas = surface.Canvas();
  // Has to be measured before the style is set, because both widths come from the one font of this
  // canvas.
  const float regular = canvas.TextWidth("Wide bold words");
  canvas.Font().SetStyle({TFontStyle::fsBold});
  EXPECT_GT(canvas.TextWidth("Wide bold words"), regular);
}

// ---- Fixed metrics ----

TEST(FixedMetricsTest, MeasuresHalfTheSizePerCharacterAndOneAndAFifthPerLine) {
  TFixedTextMetrics metrics;
  TRecordingCanvas canvas;
  canvas.Font().SetSize(10);
  // Five characters at half of 10 make 25, and one line is 1.2 x 10 = 12 high. Counted in bytes,
  // the accented text below would also give 25 instead of 15.
  EXPECT_FLOAT_EQ(canvas.TextWidth("Hello"), 25);
  EXPECT_FLOAT_EQ(canvas.TextHeight("Hello"), 12);
  EXPECT_FLOAT_EQ(canvas.TextWidth("Ünï"), 15); // characters, not bytes
  EXPECT_FLOAT_EQ(canvas.TextHeight("two\nlines"), 24);
}

TEST(FixedMetricsTest, MeasureTextPlacesTheTextByBothAlignments) {
  TFixedTextMetrics metrics;
  TRecordingCanvas canvas;
  canvas.Font().SetSize(10);
  struct Case {
    TTextAlign Horz, Vert;
    TRectF Expected;
  };
  // The text is 25 x 12 in a rectangle of 100 x 50. Centred, it starts at 10 + (100 - 25) / 2 =
  // 47.5 and 20 + (50 - 12) / 2 = 39; trailing, at 110 - 25 = 85 and 70 - 12 = 58.
  const Case cases[] = {
      {TTextAlign::Leading, TTextAlign::Leading, {10, 20, 35, 32}},
      {TTextAlign::Center, TTextAlign::Center, {47.5F, 39, 72.5F, 51}},
      {TTextAlign::Trailing, TTextAlign::Trailing, {85, 58, 110, 70}},
  };
  for (const Case& c : cases) {
    // Made anew for each case, since the call overwrites it with the result.
    TRectF rect{10, 20, 110, 70};
    canvas.MeasureText(rect, "Hello", false, c.Horz, c.Vert);
    EXPECT_EQ(rect, c.Expected) << static_cast<int>(c.Horz);
  }
}

TEST(FixedMetricsTest, WrapsAtBlanksWithinTheWidth) {
  TFixedTextMetrics metrics;
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().SetSize(10);
  layout->SetText("aaa bbb ccc");
  layout->SetWordWrap(true);
  // At 5 a character, "aaa bbb" takes 35 of the 40 and a third word would need 55, so the text
  // breaks once.
  layout->SetMaxSize({40, 100});
  EXPECT_EQ(layout->LineCount(), 2);
  EXPECT_FLOAT_EQ(layout->TextWidth(), 35);
  EXPECT_FLOAT_EQ(layout->TextHeight(), 24);
  // Each word is 15 wide and two of them with their blank 35, so a limit of 20 leaves one word to
  // a line.
  layout->SetMaxSize({20, 100}); // a word wider than the limit keeps its own line
  EXPECT_EQ(layout->LineCount(), 3);
}

TEST(FixedMetricsTest, AnAutoSizedLabelTakesTheSizeOfItsText) {
  TFixedTextMetrics metrics;
  TLabel label(nullptr);
  label.TextSettings().Font().SetSize(10);
  label.SetWordWrap(false);
  label.SetAutoSize(true);
  label.SetText("Hello");
  EXPECT_FLOAT_EQ(label.Width(), 25);
  EXPECT_FLOAT_EQ(label.Height(), 12);

  // With wrapping on, the width is an input and only the height follows the text: in 40, "aaa bbb"
  // and "ccc" make two lines of 12.
  label.SetWordWrap(true);
  label.SetWidth(40);
  label.SetText("aaa bbb ccc");
  EXPECT_FLOAT_EQ(label.Width(), 40); // wrapping keeps the width and grows the height
  EXPECT_FLOAT_EQ(label.Height(), 24);
  label.Padding().SetBounds(2, 3, 2, 3);
  label.SetText("aaa bbb ccc ddd");
  EXPECT_FLOAT_EQ(label.Height(), 24 + 6); // 36 wide: "aaa bbb" fits, then "ccc ddd"
}

} // namespace
} // namespace corvane::testing
