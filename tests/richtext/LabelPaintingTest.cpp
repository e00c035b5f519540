// Painting the rich-text label on a recording canvas with fixed text metrics (each character
// half the font size wide): styled words, highlights, bullets, alignment, links, images,
// floats and tables, and that what is painted ends where measuring said it would.

#include <corvane/platform/Input.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::TCanvasOp;
using testing::TCanvasOperation;

class LabelPainting : public ::testing::Test {
protected:
  // Fitting is switched off before the size is set, so that the height of 200 is the test's own
  // and not the content's. The width of 300 and the font size of 12, which makes a character 6
  // wide, are the numbers that the expected positions below are worked out from.
  LabelPainting() {
    label_.SetAutoFitHeight(false);
    label_.SetWidth(300);
    label_.SetHeight(200);
    label_.TextSettings().Font().SetSize(12);
    label_.TextSettings().SetFontColor(0xFF202020);
  }

  // Returns the text operations by value, so a result stays usable after a later call. Fills,
  // frames and bitmaps of the same painting must be read from canvas_ before the next call,
  // because each call clears it first; without that clearing the counts would add up over several
  // paintings.
  std::vector<TCanvasOperation> Paint(const std::string& Markup) {
    label_.SetMarkupText(Markup);
    canvas_.Clear();
    label_.PaintTo(canvas_);
    return canvas_.OfKind(TCanvasOp::FillText);
  }

  static std::vector<std::string> Texts(const std::vector<TCanvasOperation>& Operations) {
    std::vector<std::string> texts;
    for (const TCanvasOperation& o : Operations) texts.push_back(o.Text);
    return texts;
  }

  // Members are constructed in this order and destroyed in reverse, so the fixed metrics are there
  // before the label is made and until after it is gone.
  testing::TFixedTextMetrics metrics_;
  testing::TRecordingCanvas canvas_;
  TCorvaneAdvancedHTMLLabel label_{nullptr};
};

TEST_F(LabelPainting, WordsAreDrawnInTheirRunsFontAndColour) {
  const auto texts = Paint("plain <b>bold</b> <font color=red size=20>red</font>");
  ASSERT_EQ(Texts(texts), (std::vector<std::string>{"plain ", "bold", " ", "red"}));
  EXPECT_FALSE(texts[0].FontStyle.contains(TFontStyle::fsBold));
  EXPECT_EQ(texts[0].FillColor, 0xFF202020u) << "the label's colour where the run has none";
  EXPECT_TRUE(texts[1].FontStyle.contains(TFontStyle::fsBold));
  EXPECT_EQ(texts[3].FillColor, 0xFFFF0000u);
  EXPECT_EQ(texts[3].FontSize, 20);
  EXPECT_FLOAT_EQ(texts[1].Rect.Left, 36) << "after \"plain \": 6 characters of 6";
  // 36 for the first piece, 4 characters of 6 for the bold word and 6 for the blank give 66.
  EXPECT_FLOAT_EQ(texts[3].Rect.Left, 66);
  EXPECT_FLOAT_EQ(texts[3].Rect.Height(), 28) << "the line is as high as its largest font needs";
}

TEST_F(LabelPainting, WordsWrapWhereMeasuringWrapsThem) {
  // The words are 174 and 150 wide: each fits in 300, but with the blank between them they need
  // 330, so the second must start a new line.
  const auto texts = Paint(std::string(29, 'a') + " " + std::string(25, 'b'));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FLOAT_EQ(texts[1].Rect.Left, 0);
  EXPECT_FLOAT_EQ(texts[1].Rect.Top, 18);
}

TEST_F(LabelPainting, HighlightsBulletsAndStrokes) {
  Paint("<bgcolor>hi</bgcolor>");
  // A highlight tag without a colour gives yellow, and the fill covers just the two characters, 2
  // times 6.
  const auto fills = canvas_.OfKind(TCanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].FillColor, 0xFFFFFF00u);
  EXPECT_FLOAT_EQ(fills[0].Rect.Width(), 12);

  EXPECT_EQ(Texts(Paint("<li>one <b>two</b></li>\n<li>three</li>")),
            (std::vector<std::string>{"\u2022 ", "one ", "two", "\u2022 ", "three"}))
      << "one mark for each list item";

  const auto struck = Paint("<s><u>x</u></s>");
  EXPECT_TRUE(struck[0].FontStyle.contains(TFontStyle::fsStrikeOut));
  EXPECT_TRUE(struck[0].FontStyle.contains(TFontStyle::fsUnderline));
}

TEST_F(LabelPainting, ParagraphsAreAlignedLineByLine) {
  // Two characters are 12 wide, so centring leaves (300 - 12) / 2 = 144 on the left and right
  // alignment leaves 300 - 12 = 288.
  EXPECT_FLOAT_EQ(Paint("<center>ab</center>")[0].Rect.Left, 144);
  EXPECT_FLOAT_EQ(Paint("<p align=right>ab</p>")[0].Rect.Left, 288);
  const auto mixed = Paint("<right>ab</right>\ncd");
  EXPECT_FLOAT_EQ(mixed[0].Rect.Left, 288);
  EXPECT_FLOAT_EQ(mixed[1].Rect.Left, 0);
}

TEST_F(LabelPainting, LinksShowTheirTargetAndReportClicks) {
  // The pieces are "see ", "the ", "page", a blank and "red", hence index 1 for the first link
  // word and 4 for the red one.
  const auto texts = Paint("see <a href='docs/page'>the page</a> <font color=red><a href=x>red</a></font>");
  ASSERT_EQ(label_.LinkAreas().size(), 3u) << "one area for each word of a link";
  // The parser gives a link the label's own colour when no other is set; painting takes that as
  // the sign to use the link colour.
  EXPECT_EQ(texts[1].FillColor, 0xFF0D6EFDu) << "a link in the label's colour is drawn in the link colour";
  EXPECT_TRUE(texts[1].FontStyle.contains(TFontStyle::fsUnderline));
  EXPECT_EQ(texts[4].FillColor, 0xFFFF0000u) << "a link with a colour of its own keeps it";
  std::vector<std::string> clicked;
  // The handler writes to a local variable by reference while the label outlives the test body, so
  // mouse events may be sent only inside this body.
  label_.SetOnLinkClick([&clicked](TObject*, const std::string& Href) { clicked.push_back(Href); });

  const TPointF onLink = label_.LinkAreas()[0].Rect.CenterPoint();
  label_.MouseMove({}, onLink.X, onLink.Y);
  EXPECT_EQ(label_.Cursor(), TCursor::crHandPoint);
  EXPECT_EQ(label_.Hint(), "docs/page");
  label_.MouseUp(TMouseButton::mbRight, {}, onLink.X, onLink.Y);
  label_.MouseUp(TMouseButton::mbLeft, {}, onLink.X, onLink.Y);
  EXPECT_EQ(clicked, (std::vector<std::string>{"docs/page"}));

  // The point lies in "see ", which covers the first 24 units, so leaving the link must restore
  // both cursor and hint.
  label_.MouseMove({}, 2, 2);
  EXPECT_EQ(label_.Cursor(), TCursor::crDefault);
  EXPECT_EQ(label_.Hint(), "");
  label_.MouseUp(TMouseButton::mbLeft, {}, 2, 2);
  EXPECT_EQ(clicked.size(), 1u) << "a click beside a link reports nothing";
}

TEST_F(LabelPainting, ImagesComeFromTheRegistryOrShowAFrame) {
  const TBitmap picture(8, 4);
  label_.RegisterImage("pic", picture);
  // Only the first source is registered. Its height is not given and follows from the 8 by 4
  // picture: 16 * 4 / 8 = 8. The unregistered one is drawn as a frame of the size in the markup.
  Paint("<img src=pic width=16> <img src=missing width=20 height=10>");
  const auto bitmaps = canvas_.OfKind(TCanvasOp::DrawBitmap);
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_FLOAT_EQ(bitmaps[0].Rect.Width(), 16);
  EXPECT_FLOAT_EQ(bitmaps[0].Rect.Height(), 8) << "the missing side keeps the picture's proportions";
  const auto frames = canvas_.OfKind(TCanvasOp::DrawRect);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_FLOAT_EQ(frames[0].Rect.Width(), 20);
}

TEST_F(LabelPainting, DrawingAnImageLeavesTheFontOfTheTextAfterIt) {
  // The frame of a missing image writes its name small; the words placed after it on later
  // lines must still be measured and drawn in their own font.
  const auto texts = Paint("<img src=m width=20 height=20>" + std::string(40, 'a') + " " + std::string(40, 'b') +
                           " " + std::string(40, 'c'));
  // One piece is the name in the frame; the other three are words 240 wide, of which no two fit in
  // 300, so they stand on three lines.
  ASSERT_EQ(texts.size(), 4u);
  for (const TCanvasOperation& text : texts) {
    if (text.Text != "m") {
      EXPECT_EQ(text.FontSize, 12) << text.Text;
    }
  }
  // A font size left over from the frame would change the line heights, and the painted bottom
  // would part from the measured one.
  EXPECT_FLOAT_EQ(label_.PaintedBottom(), label_.MeasureContentHeight());
}

TEST_F(LabelPainting, FloatedImagesStandAtTheirEdgesAndTextFlowsBeside) {
  label_.RegisterImage("a", TBitmap(4, 6));
  label_.RegisterImage("b", TBitmap(3, 2));
  const auto texts = Paint("<img src=a width=40 height=60 align=left><img src=b width=30 height=20 align=right>text");
  ASSERT_EQ(label_.FloatingImages().size(), 2u);
  EXPECT_EQ(label_.FloatingImages()[0].Alignment, TImageAlignment::iaLeft);
  EXPECT_FLOAT_EQ(label_.FloatingImages()[0].BottomY, 60);
  EXPECT_FLOAT_EQ(label_.FloatingImages()[1].Rect.Left, 270);
  EXPECT_FLOAT_EQ(label_.FloatBottom(), 60);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].Rect.Left, 44);
  // The single line of text ends well above 60, so the float sets the bottom; the gap of 4 kept
  // around it is not counted.
  EXPECT_FLOAT_EQ(label_.PaintedBottom(), 60);
  // The side chooses which floats count: the right one ends at 20, the lower of both at 60, and
  // the gap of 4 is added to each, giving 24 and 64.
  EXPECT_FLOAT_EQ(label_.GetClearY(10, "right"), 24);
  EXPECT_FLOAT_EQ(label_.GetClearY(10, "both"), 64);

  const auto cleared = Paint("<img src=a width=40 height=60 align=left>beside<br clear=left>below");
  EXPECT_FLOAT_EQ(cleared[1].Rect.Left, 0);
  EXPECT_FLOAT_EQ(cleared[1].Rect.Top, 64) << "a clearing break moves below the float";
}

TEST_F(LabelPainting, TablesDrawCellsWithBordersAndHeaderColours) {
  const auto texts = Paint(
      "<table border=1 bordercolor=navy headerbg=silver headercolor=white><tr><th>H</th><td color=red>d</td></tr>"
      "</table>");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].FontStyle.contains(TFontStyle::fsBold));
  EXPECT_EQ(texts[0].FillColor, 0xFFFFFFFFu);
  EXPECT_EQ(texts[1].FillColor, 0xFFFF0000u);
  EXPECT_FLOAT_EQ(texts[0].Rect.Left, 2 + 4) << "a spacing, then a padding";
  EXPECT_FLOAT_EQ(texts[0].Rect.Top, 2 + 2) << "a spacing, then half a padding";
  const auto fills = canvas_.OfKind(TCanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].FillColor, 0xFFC0C0C0u);
  const auto borders = canvas_.OfKind(TCanvasOp::DrawRect);
  // One frame for each cell and none around the table as a whole.
  ASSERT_EQ(borders.size(), 2u);
  EXPECT_EQ(borders[0].StrokeColor, 0xFF000080u);
  // Each column gets (300 - 4 - 3 * 2) / 2 = 145, so the second cell starts at 149.
  EXPECT_FLOAT_EQ(borders[1].Rect.Left, 2 + 145 + 2) << "two columns share 300 - 4 - 3 spacings";
}

TEST_F(LabelPainting, TableCellsPaintTheirStyledRunsWrappedAtTheCellWidth) {
  std::vector<std::string> clicked;
  label_.SetOnLinkClick([&clicked](TObject*, const std::string& Href) { clicked.push_back(Href); });
  // One column of 292, text 284 wide: 47 characters of 6 fit on a line.
  const auto texts = Paint("<table headercolor=white><tr><th>head <i>it</i></th></tr><tr><td color=red>" +
                           std::string(45, 'x') + " <b>bold</b> <u>under</u> <s>out</s> <font size=24 color=green>big"
                           "</font> <a href=doc>link</a></td></tr></table>");
  // The x's with their blank are 46 characters, and "bold" would make 50, over the 47 that fit, so
  // the break falls before index 3. The indices below follow this list.
  ASSERT_EQ(Texts(texts), (std::vector<std::string>{"head ", "it", std::string(45, 'x') + " ", "bold", " ", "under",
                                                    " ", "out", " ", "big", " ", "link"}));
  EXPECT_TRUE(texts[1].FontStyle.contains(TFontStyle::fsBold)) << "a header run is bold";
  EXPECT_TRUE(texts[1].FontStyle.contains(TFontStyle::fsItalic));
  EXPECT_EQ(texts[1].FillColor, 0xFFFFFFFFu) << "in the header colour";
  EXPECT_EQ(texts[2].FillColor, 0xFFFF0000u) << "a run in the label's colour takes the cell's";
  EXPECT_TRUE(texts[3].FontStyle.contains(TFontStyle::fsBold));
  EXPECT_TRUE(texts[5].FontStyle.contains(TFontStyle::fsUnderline));
  EXPECT_TRUE(texts[7].FontStyle.contains(TFontStyle::fsStrikeOut));
  EXPECT_EQ(texts[9].FillColor, 0xFF008000u) << "a run with a colour of its own keeps it";
  EXPECT_EQ(texts[9].FontSize, 24);
  // The run has the label's colour, as index 2 has, but the link colour goes before the cell's
  // red.
  EXPECT_EQ(texts[11].FillColor, 0xFF0D6EFDu) << "a link in the link colour";
  EXPECT_FLOAT_EQ(texts[3].Rect.Left, 2 + 4) << "the bold word wraps to the cell's left edge";
  EXPECT_GT(texts[3].Rect.Top, texts[2].Rect.Top);
  for (const TCanvasOperation& text : texts) {
    EXPECT_LE(text.Rect.Right, 2 + 292 - 4 + 0.01F) << text.Text << " stays inside its cell";
  }
  EXPECT_FLOAT_EQ(label_.PaintedBottom(), label_.MeasureContentHeight());

  const TRectF link = texts[11].Rect;
  label_.MouseMove({}, link.Left + 2, link.Top + 2);
  EXPECT_EQ(label_.Cursor(), TCursor::crHandPoint);
  EXPECT_EQ(label_.Hint(), "doc");
  label_.MouseUp(TMouseButton::mbLeft, {}, link.Left + 2, link.Top + 2);
  EXPECT_EQ(clicked, std::vector<std::string>{"doc"}) << "a link in a cell is clicked like any other";
}

// What is painted must end where measuring said: a fitted label shows all of its content.
TEST_F(LabelPainting, PaintedBottomIsTheMeasuredHeight) {
  // No image is registered in this test, so the floats are drawn as frames; the sizes in the
  // markup make their layout independent of that.
  const std::pair<const char*, std::string> cases[] = {
      {"paragraph", "Lorem ipsum dolor sit amet, <b>consectetur</b> adipiscing elit, sed do eiusmod tempor "
                    "incididunt ut labore et <font size=18>dolore magna</font> aliqua. Ut enim ad minim veniam."},
      {"bullet list", "<li>first item with some words</li>\n<li>second item, long enough to wrap onto the next "
                      "line of the label</li>\n<li>third</li>"},
      {"floated images", "<img src=a width=60 height=80 align=left>Text beside a floated picture that wraps "
                         "around it for a while.<img src=b width=40 height=40 align=right> More text."},
      {"table", "Before<table border=1><tr><th>Name</th><th>Value</th></tr><tr><td>alpha</td><td>a longer "
                "value that wraps in its cell</td></tr></table>After"},
      {"styled table", "<table border=1><tr><th>Name <i>it</i></th><th>Value</th></tr><tr><td><b>alpha</b></td>"
                       "<td>a <font size=20>larger</font> value that <u>wraps</u> in <a href=x>its cell</a></td>"
                       "</tr></table>After"},
  };
  for (const auto& [name, markup] : cases) {
    Paint(markup);
    EXPECT_NEAR(label_.PaintedBottom(), label_.MeasureContentHeight(), 1) << name;
  }
}

} // namespace
} // namespace corvane
