// The advanced button's caption markup: captions and widths re-wrapped into visual lines
// written back as markup (one table, bad markup included), the runs a visual line is drawn
// as, and the marked-up caption painted by the button.
//
// Text is measured with fixed metrics: at the button's font size 14 every character is 7
// pixels wide, at size 20 10 pixels, and a line is 1.2 x 1.2 x 14 = 20.16 high.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ButtonMarkup.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

std::string Repeated(std::string_view Piece, int Count) {
  std::string text;
  for (int i = 0; i < Count; ++i) text += Piece;
  return text;
}

struct TWrapCase {
  std::string Name;
  std::string Caption;
  float Width;
  std::vector<std::string> Expected;
};

std::vector<TWrapCase> WrapCases() {
  return {
      {"a styled word opens its tag after the blank", "Save <b>all</b>", 200, {"Save<b> all</b>"}},
      {"line breaks in any letter case", "One<br>Two<BR >Three", 200, {"One", "Two", "Three"}},
      {"a self-closing break is an unknown tag", "One<br/>Two", 200, {"OneTwo"}},
      {"an empty logical line", "A<br><br>B", 200, {"A", "", "B"}},
      {"a break at the end adds no line", "A<br>", 200, {"A"}},
      {"sizes open and close", "<font size='20'>Big</font> small", 200, {"<font size=\"20\"> Big</font> small"}},
      {"a stray closing bracket is dropped", "a > b", 200, {"a b"}},
      {"strike-through", "<s>old</s> new", 200, {"<s> old</s> new"}},
      {"a word keeps the style of its first character", "a<b>b</b>c d", 200, {"abc d"}},
      {"tags do not nest", "<b><b>x</b> y", 200, {"<b> x</b> y"}},
      // "aaa " is 28 wide: two words fit in 60, the third goes on.
      {"words wrap at the width", "aaa bbb ccc", 60, {"aaa bbb", "ccc"}},
      {"every visual line reopens its styles", "<b><i>aaa bbb ccc</i></b>", 60,
       {"<b><i> aaa bbb</b></i>", "<b><i> ccc</b></i>"}},
      {"a word wider than the width keeps a line of its own", "x abcdefghijklmnop y", 30,
       {"x", "abcdefghijklmnop", "y"}},
      {"every logical line starts at the base size", "<font size=20>A<br>B", 200,
       {"<font size=\"20\"> A</font>", "B"}},
      {"a narrower size is measured at its size", "<font size=\"7\">aaaa bbbb cccc</font>", 60,
       {"<font size=\"7\"> aaaa bbbb cccc</font>"}},
      // Bad markup: nothing crashes, and the rules give these lines.
      {"an unclosed style runs to the end", "<b>bold", 200, {"<b> bold</b>"}},
      {"an unclosed tag is dropped with its text", "text <b", 200, {"text"}},
      {"nothing but tags", "<b><i><s></s></i></b>", 200, {""}},
      {"an empty caption", "", 200, {""}},
      {"ten thousand tags", Repeated("<b>x</b>", 5000), 200, {"<b> " + Repeated("x", 5000) + "</b>"}},
      {"ten thousand empty tags", Repeated("<i>", 10000), 200, {""}},
      {"a huge size is capped", "<font size=\"1e9\">Big</font>", 200, {"<font size=\"1000\"> Big</font>"}},
      {"a negative size is the base size", "<font size=\"-5\">Big</font>", 200, {"Big"}},
      {"a size that does not read is the base size", "<font size=\"abc\">Big</font>", 200, {"Big"}},
      {"a size of nothing is the base size", "<font size=>Big</font>", 200, {"Big"}},
      {"a width of nothing puts each word on a line", "a b", 0, {"a", "b"}},
  };
}

class ButtonMarkup : public ::testing::Test {
protected:
  TFixedTextMetrics metrics;
  TRecordingCanvas canvas;
};

TEST_F(ButtonMarkup, CaptionsWrapIntoVisualLinesWrittenAsMarkup) {
  for (const TWrapCase& c : WrapCases()) {
    SCOPED_TRACE(c.Name);
    canvas.Font().SetSize(14);
    canvas.Font().SetStyle({});
    EXPECT_EQ(WrapMarkupCaption(c.Caption, canvas, c.Width), c.Expected);
  }
}

TEST_F(ButtonMarkup, AHundredThousandCharacterCaptionWraps) {
  // "word " is 35 wide: two words to a line of 100.
  const std::string caption = Repeated("word ", 20000);
  canvas.Font().SetSize(14);
  const std::vector<std::string> lines = WrapMarkupCaption(caption, canvas, 100);
  EXPECT_EQ(lines, std::vector<std::string>(10000, "word word"));
}

struct TRunCase {
  std::string Line;
  std::vector<TMarkupRun> Expected;
};

TEST_F(ButtonMarkup, VisualLinesAreDrawnAsStyledRuns) {
  const TMarkupStyle plain{.Size = 14};
  const TMarkupStyle bold{.Bold = true, .Size = 14};
  const TMarkupStyle struck{.Strike = true, .Size = 14};
  const TMarkupStyle big{.Size = 20};
  const TRunCase cases[] = {
      {"Save<b> all</b>", {{"Save", plain}, {" all", bold}}},
      {"<font size=\"20\"> Big</font> small", {{" Big", big}, {" small", plain}}},
      {"<s> old</s> new", {{" old", struck}, {" new", plain}}},
      {"a > b", {{"a  b", plain}}},
      {"<b>", {}},
  };
  for (const TRunCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const std::vector<TMarkupRun> runs = MarkupRuns(c.Line, 14);
    ASSERT_EQ(runs.size(), c.Expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].Text, c.Expected[i].Text);
      EXPECT_EQ(runs[i].Style, c.Expected[i].Style);
    }
  }
  canvas.Font().SetSize(14);
  EXPECT_FLOAT_EQ(MeasureMarkupLine(canvas, "<font size=\"20\"> Big</font> small"), 40 + 42);
}

// A marked-up caption painted by a button 200 x 40 with padding 12 / 6: the text rectangle
// is (5, 5, 195, 35).
class ButtonMarkupPaint : public ButtonMarkup {
protected:
  ButtonMarkupPaint() {
    Button.SetBounds(0, 0, 200, 40);
    Button.SetText("Save <b>all</b>");
  }
  std::vector<TCanvasOperation> Texts() {
    canvas.Clear();
    Button.PaintTo(canvas);
    return canvas.OfKind(TCanvasOp::FillText);
  }
  TCorvaneAdvancedButton Button{nullptr};
};

TEST_F(ButtonMarkupPaint, RunsAreAlignedAsOneLineAndCentredVertically) {
  // "Save" 28 + " all" 28 = 56 wide: centred in 190 it starts at 5 + 67 = 72. The line is
  // 20.16 high, centred in 30: its top at 5 + 4.92, truncated to 9, and its box 21 high.
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "Save");
  EXPECT_EQ(texts[0].Rect, (TRectF{72, 9, 100, 30}));
  EXPECT_FALSE(texts[0].FontStyle.contains(TFontStyle::fsBold));
  EXPECT_EQ(texts[1].Text, " all");
  EXPECT_EQ(texts[1].Rect, (TRectF{100, 9, 128, 30}));
  EXPECT_TRUE(texts[1].FontStyle.contains(TFontStyle::fsBold));
  for (const auto& t : texts) {
    EXPECT_EQ(t.FillColor, 0xFFFFFFFFu);
    EXPECT_EQ(t.HorzAlign, TTextAlign::Leading);
    EXPECT_EQ(t.VertAlign, TTextAlign::Leading);
  }

  Button.SetTextAlign(TTextAlign::Leading);
  EXPECT_EQ(Texts()[0].Rect.Left, 5);
  Button.SetTextAlign(TTextAlign::Trailing);
  EXPECT_EQ(Texts()[0].Rect.Left, 195 - 56);
}

TEST_F(ButtonMarkupPaint, StrikeThroughIsALineThroughTheMiddleOfTheLine) {
  Button.SetHTMLText("<s>old</s> new");
  Texts();
  const auto lines = canvas.OfKind(TCanvasOp::DrawLine);
  ASSERT_EQ(lines.size(), 1u);
  // " old" starts where the centred line does: 5 + (190 - 56) / 2 = 72; the line's top
  // is 9.92, its middle 9.92 + 10.08.
  EXPECT_FLOAT_EQ(lines[0].From.X, 72);
  EXPECT_FLOAT_EQ(lines[0].To.X, 72 + 28);
  EXPECT_FLOAT_EQ(lines[0].From.Y, 20);
  EXPECT_FLOAT_EQ(lines[0].StrokeThickness, 1);
  EXPECT_FALSE(canvas.OfKind(TCanvasOp::FillText)[0].FontStyle.contains(TFontStyle::fsStrikeOut));
}

TEST_F(ButtonMarkupPaint, TheCaptionIsClippedToItsRectangle) {
  Button.SetHTMLText(Repeated("word ", 20000));
  const auto texts = Texts();
  // Only the lines that reach into the rectangle are drawn.
  EXPECT_LE(texts.size(), 3u);
  const auto clips = canvas.OfKind(TCanvasOp::IntersectClipRect);
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(clips.back().Rect, (TRectF{5, 5, 195, 35}));
}

} // namespace
} // namespace corvane::testing
