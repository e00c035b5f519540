/*
 * Paints single controls onto a recording canvas and checks the recorded operations, not pixels,
 * so no drawing backend is needed. A typical test sets properties or sends mouse and key events,
 * calls PaintTo, then picks the operations of one kind and looks at their rectangles, colours and
 * text settings. The canvas keeps adding to its record, so a test that paints more than once
 * clears it before it counts again.
 */
#include <corvane/platform/Button.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Panel.h>
#include <corvane/platform/Shapes.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using Op = TCanvasOp;

// GoogleTest builds a new fixture object for each test, so no recorded operations carry over from
// one test to the next.
class ControlPaintTest : public ::testing::Test {
protected:
  TFixedTextMetrics metrics;
  TRecordingCanvas canvas;
};

TEST_F(ControlPaintTest, RectangleFillsAndStrokesInsideItsBoundsWithItsCorners) {
  TRectangle rect(nullptr);
  rect.SetBounds(0, 0, 100, 50);
  rect.Fill().SetColor(0xFF336699);
  rect.Stroke().SetThickness(4);
  rect.Stroke().SetDash(TStrokeDash::Dash);
  rect.SetXRadius(8);
  rect.SetYRadius(6);
  rect.SetCorners({TCorner::TopLeft, TCorner::BottomRight});
  rect.SetCornerType(TCornerType::Bevel);
  rect.PaintTo(canvas);
  const auto fill = canvas.OfKind(Op::FillRect);
  const auto stroke = canvas.OfKind(Op::DrawRect);
  ASSERT_EQ(fill.size(), 1u);
  ASSERT_EQ(stroke.size(), 1u);
  for (const auto& o : {fill[0], stroke[0]}) {
    // The outline is 4 thick and is drawn along the middle of its line, so the rectangle moves in
    // by half of that, 2, on each side: 100 x 50 becomes 2, 2, 98, 48. The fill uses the same
    // inset rectangle, so both follow the same corners.
    EXPECT_EQ(o.Rect, (TRectF{2, 2, 98, 48}));
    EXPECT_FLOAT_EQ(o.XRadius, 8);
    EXPECT_FLOAT_EQ(o.YRadius, 6);
    EXPECT_EQ(o.Corners, (TCorners{TCorner::TopLeft, TCorner::BottomRight}));
    EXPECT_EQ(o.CornerType, TCornerType::Bevel);
  }
  EXPECT_EQ(fill[0].FillColor, 0xFF336699u);
  EXPECT_EQ(stroke[0].StrokeDash, TStrokeDash::Dash);
  EXPECT_FLOAT_EQ(stroke[0].StrokeThickness, 4);
}

TEST_F(ControlPaintTest, BrushesOfKindNoneAndPartialSidesChangeWhatIsDrawn) {
  TRectangle rect(nullptr);
  rect.SetBounds(0, 0, 10, 10);
  rect.Fill().SetKind(TBrushKind::None);
  rect.SetSides({TSide::Top, TSide::Bottom});
  rect.PaintTo(canvas);
  EXPECT_TRUE(canvas.OfKind(Op::FillRect).empty());
  EXPECT_TRUE(canvas.OfKind(Op::DrawRect).empty());
  // With some sides left out, the outline is no longer one rectangle but a separate line for each
  // side that remains, here two.
  EXPECT_EQ(canvas.OfKind(Op::DrawLine).size(), 2u);

  // Without this the two lines of the first painting would still be on record and the last check
  // would fail.
  canvas.Clear();
  rect.Stroke().SetKind(TBrushKind::None);
  rect.PaintTo(canvas);
  EXPECT_TRUE(canvas.OfKind(Op::DrawLine).empty());
}

TEST_F(ControlPaintTest, LayoutPaintsNothing) {
  TLayout layout(nullptr);
  layout.PaintTo(canvas);
  EXPECT_TRUE(canvas.Operations().empty());
}

TEST_F(ControlPaintTest, LabelWritesItsTextWithItsSettingsInsideItsPadding) {
  TLabel label(nullptr);
  label.SetBounds(0, 0, 200, 30);
  label.Padding().SetBounds(4, 2, 4, 2);
  label.SetText("Caption");
  label.TextSettings().Font().SetSize(14);
  label.TextSettings().Font().SetStyle({TFontStyle::fsItalic});
  label.TextSettings().SetFontColor(0xFF112233);
  label.TextSettings().SetHorzAlign(TTextAlign::Trailing);
  label.TextSettings().SetVertAlign(TTextAlign::Leading);
  label.PaintTo(canvas);
  const auto texts = canvas.OfKind(Op::FillText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Caption");
  // The padding of 4, 2, 4, 2 is taken off the 200 x 30 bounds: the right edge is 200 - 4 = 196
  // and the bottom edge 30 - 2 = 28.
  EXPECT_EQ(texts[0].Rect, (TRectF{4, 2, 196, 28}));
  EXPECT_EQ(texts[0].HorzAlign, TTextAlign::Trailing);
  EXPECT_EQ(texts[0].VertAlign, TTextAlign::Leading);
  // Word wrap is not set above, so this checks the label's default.
  EXPECT_TRUE(texts[0].WordWrap);
  EXPECT_EQ(texts[0].FillColor, 0xFF112233u);
  EXPECT_FLOAT_EQ(texts[0].FontSize, 14);
  EXPECT_EQ(texts[0].FontStyle, TFontStyles{TFontStyle::fsItalic});
}

TEST_F(ControlPaintTest, ButtonBodyFollowsHoverPressAndEnabled) {
  TButton button(nullptr);
  button.SetText("OK");
  struct Case {
    const char* State;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*Apply)(TButton&);
    TAlphaColor Body;
  };
  const Case cases[] = {
      {"normal", [](TButton&) {}, 0xFFE1E1E1},
      {"hovered", [](TButton& b) { b.DoMouseEnter(); }, 0xFFE5F1FB},
      {"pressed", [](TButton& b) { b.MouseDown(TMouseButton::mbLeft, {}, 5, 5); }, 0xFFCCE4F7},
      {"disabled", [](TButton& b) { b.SetEnabled(false); }, 0xFFCCCCCC},
  };
  // The cases share one button and their states add up: it is still hovered when pressed, and
  // still pressed when disabled. The order of the rows therefore matters, and the last one shows
  // that the disabled colour wins over the others.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    c.Apply(button);
    canvas.Clear();
    button.PaintTo(canvas);
    // The count is asserted before the first element is read, since indexing an empty result would
    // be undefined.
    ASSERT_EQ(canvas.OfKind(Op::FillRect).size(), 1u);
    EXPECT_EQ(canvas.OfKind(Op::FillRect)[0].FillColor, c.Body);
    const auto texts = canvas.OfKind(Op::FillText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "OK");
    EXPECT_EQ(texts[0].HorzAlign, TTextAlign::Center);
  }
}

TEST_F(ControlPaintTest, EditShowsItsPromptInGreyUntilItHasText) {
  TEdit edit(nullptr);
  edit.SetTextPrompt("Name");
  edit.PaintTo(canvas);
  ASSERT_EQ(canvas.OfKind(Op::FillText).size(), 1u);
  EXPECT_EQ(canvas.OfKind(Op::FillText)[0].Text, "Name");
  // The prompt only has to differ from the normal font colour; no exact shade is fixed here.
  EXPECT_NE(canvas.OfKind(Op::FillText)[0].FillColor, edit.TextSettings().FontColor());

  // A key code of 0 together with a character stands for typed text, while vk::Back with character
  // 0 is a pure key press.
  std::uint16_t key = 0;
  char32_t ch = U'é';
  edit.KeyDown(key, ch, {});
  EXPECT_EQ(edit.Text(), "é");
  key = vk::Back;
  ch = 0;
  edit.KeyDown(key, ch, {});
  // The typed letter takes two bytes in UTF-8. Backspace has to remove the whole character, as
  // dropping a single byte would leave a broken one behind.
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(ControlPaintTest, MemoKeepsLinesAndWritesThemFromTheTop) {
  TMemo memo(nullptr);
  memo.SetLines({"first", "second"});
  // Lines are joined with a line feed between them and none after the last.
  EXPECT_EQ(memo.Text(), "first\nsecond");
  std::uint16_t key = vk::Return;
  char32_t ch = 0;
  memo.KeyDown(key, ch, {});
  // The key code is reset so that the second call carries only the character and does not repeat
  // Return.
  key = 0;
  ch = U'x';
  memo.KeyDown(key, ch, {});
  // No caret position was set, so the new line and the x show that typing goes in at the end of
  // the text.
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"first", "second", "x"}));
  memo.PaintTo(canvas);
  const auto texts = canvas.OfKind(Op::FillText);
  ASSERT_EQ(texts.size(), 3u) << "one text per line";
  for (const auto& text : texts) EXPECT_EQ(text.VertAlign, TTextAlign::Leading);
  EXPECT_EQ(texts[2].Text, "x");
  // Each line gets its own rectangle, and the first must start above the second.
  EXPECT_LT(texts[0].Rect.Top, texts[1].Rect.Top);
}

TEST_F(ControlPaintTest, PanelPaintsABodyAndABorder) {
  TPanel panel(nullptr);
  panel.PaintTo(canvas);
  ASSERT_EQ(canvas.OfKind(Op::FillRect).size(), 1u);
  // The expected colours come from the panel's own constants, so changing those does not break the
  // test.
  EXPECT_EQ(canvas.OfKind(Op::FillRect)[0].FillColor, TPanel::BodyColor);
  ASSERT_EQ(canvas.OfKind(Op::DrawRect).size(), 1u);
  EXPECT_EQ(canvas.OfKind(Op::DrawRect)[0].StrokeColor, TPanel::BorderColor);
}

} // namespace
} // namespace corvane::testing
