// Measuring the rich-text label with fixed text metrics: each character is half the font
// size wide, so "a" at size 12 is 6 wide and every expected number below is exact.

#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/richtext/TableGeometry.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

class LabelMeasurement : public ::testing::Test {
protected:
  // A label 300 wide at font size 12 that neither fits itself nor reports a fixed height.
  LabelMeasurement() {
    label_.SetAutoFitHeight(false);
    label_.SetWidth(300);
    label_.TextSettings().Font().SetSize(12);
  }

  float Measure(const std::string& Markup) {
    label_.SetMarkupText(Markup);
    return label_.MeasureContentHeight();
  }

  testing::TFixedTextMetrics metrics_;
  TCorvaneAdvancedHTMLLabel label_{nullptr};
};

TEST_F(LabelMeasurement, LineHeightFollowsTheFontSizeAndLineSpacing) {
  EXPECT_FLOAT_EQ(label_.LineHeight(12), 16.8F);
  EXPECT_FLOAT_EQ(label_.LineHeight(5), 16) << "never below 16";
  EXPECT_FLOAT_EQ(label_.LineHeight(30), 42);
  label_.SetLineSpacing(2);
  EXPECT_FLOAT_EQ(label_.LineHeight(12), 24) << "12 x 1.4 + 1 x 12 x 0.6";
}

TEST_F(LabelMeasurement, AOneLineEstimateWhenContentIsNotMeasured) {
  label_.SetMarkupText("anything");
  label_.SetMeasureContent(false);
  EXPECT_FLOAT_EQ(label_.MeasureHeight(), 24.8F);
  EXPECT_FLOAT_EQ(label_.MeasureContentHeight(), 26.8F);
}

TEST_F(LabelMeasurement, AFixedHeightWinsOverEverythingElse) {
  label_.SetMarkupText("<table><tr><td>x</td></tr></table>");
  label_.SetFixedHeight(50);
  label_.SetAutoFitHeight(true);
  EXPECT_EQ(label_.MeasureHeight(), 50);
}

TEST_F(LabelMeasurement, AFittingLabelAnswersItsCurrentHeight) {
  label_.SetMarkupText("x");
  label_.SetAutoFitHeight(true);
  label_.SetHeight(77);
  EXPECT_EQ(label_.MeasureHeight(), 77);
}

struct TMeasureCase {
  const char* Name;
  std::string Markup;
  float Width;
  float Expected;
};

TEST_F(LabelMeasurement, ContentHeights) {
  const std::string word180 = std::string(29, 'a') + " "; // 30 characters: 180 wide
  const std::string word150(25, 'b');                     // 150 wide
  const std::string word30 = "aaaa ";                     // 30 wide
  const TMeasureCase cases[] = {
      {"one short line is raised to size x 1.4 + 10", "Hi", 300, 26.8F},
      {"two words of 180 and 150 wrap onto two lines of 18", word180 + word150, 300, 36},
      {"a label narrower than 100 measures as 100 wide", word30 + word30 + "aaaa", 50, 26.8F},
      {"a centred image 40 high: a line and the image, no extra line",
       "<img src=x width=10 height=40 align=center>", 300, 58},
      {"a line break with clear is measured like any line break", "a<br clear=both>b", 300, 36},
      {"a larger font makes its line taller", "a<br><font size=30>B</font>", 300, 18 + 42},
      {"a larger font raises its line before it wraps, and the line it wraps onto",
       word180 + "<font size=20>" + word150 + "</font>", 300, 28 + 28},
      {"an empty line still counts", "a\n\nb", 300, 54},
      {"inline images advance along the line", "<img src=x width=150 height=10>" + word180, 300, 36},
      {"an inline image too wide for the rest of the line starts a new one",
       word180 + "<img src=x width=150 height=10>", 300, 36},
  };
  for (const TMeasureCase& c : cases) {
    label_.SetWidth(c.Width);
    EXPECT_FLOAT_EQ(Measure(c.Markup), c.Expected) << c.Name;
  }
}

// A cell content of one line at size 12.
float OneLineAt12(const TTableCell& /*Cell*/, float /*ContentWidth*/) { return 14.4F; }

TEST_F(LabelMeasurement, ATableOfTwoRowsOfOneCell) {
  const float height = Measure("<table><tr><td>a</td></tr><tr><td>b</td></tr></table>");
  // Each row: the cell text (one line, 1.2 x 12) plus one padding of 4, above 1.5 x 12.
  EXPECT_FLOAT_EQ(height, 2 * (14.4F + 4) + 3 * 2);
  const TTableGeometry geometry =
      MeasureTable(label_.Segments().front().Style.TableData, label_.Width(), 12, OneLineAt12);
  ASSERT_EQ(geometry.ColumnWidths.size(), 1u);
  EXPECT_FLOAT_EQ(geometry.ColumnWidths[0], 300 - 4 - 4) << "the width less 4, less a spacing on each side";
}

TEST_F(LabelMeasurement, TableColumnsShareWhatRequestedWidthsLeave) {
  label_.SetMarkupText("<table><tr><td width=100>a</td><td>b</td><td>c</td></tr><tr><td>d</td></tr></table>");
  const TTableGeometry geometry = MeasureTable(label_.Segments().front().Style.TableData, 300, 12, OneLineAt12);
  ASSERT_EQ(geometry.ColumnWidths.size(), 3u);
  EXPECT_FLOAT_EQ(geometry.ColumnWidths[0], 100);
  EXPECT_FLOAT_EQ(geometry.ColumnWidths[1], (296 - 100 - 8) / 2.0F);
  EXPECT_FLOAT_EQ(geometry.ColumnWidths[2], (296 - 100 - 8) / 2.0F);
  EXPECT_FLOAT_EQ(geometry.RowHeights[0], 18.4F);
  EXPECT_FLOAT_EQ(geometry.RowHeights[1], 18.4F) << "a short row keeps the font's minimum";
}

TEST_F(LabelMeasurement, WrappedCellTextMakesItsRowTaller) {
  // Column 292 wide, text 292 - 8 = 284 wide: 48 characters per line at 6 each.
  label_.SetMarkupText("<table><tr><td>" + std::string(40, 'x') + " " + std::string(40, 'y') + "</td></tr></table>");
  EXPECT_FLOAT_EQ(label_.MeasureContentHeight(), 2 * 14.4F + 4 + 2 + 2);
}

TEST_F(LabelMeasurement, ACellLineIsAsHighAsItsLargestRun) {
  // A line of text is 1.2 x its size high: 1.2 x 24 for the larger run, plus one padding.
  EXPECT_FLOAT_EQ(Measure("<table><tr><td>a <font size=24>big</font></td><td>b</td></tr></table>"),
                  28.8F + 4 + 2 + 2);
  // A line break starts a new line in a cell, plain or styled.
  EXPECT_FLOAT_EQ(Measure("<table><tr><td>a<br>b</td></tr></table>"), 2 * 14.4F + 4 + 2 + 2);
  EXPECT_FLOAT_EQ(Measure("<table><tr><td><b>a</b><br><i>b</i></td></tr></table>"), 2 * 14.4F + 4 + 2 + 2);
}

TEST_F(LabelMeasurement, MarkupLeavesRoomBelowThatGrowsWithTheText) {
  label_.SetMarkupText("<img src=x width=10 height=12 align=center>"); // content 18 + 12 = 30
  ASSERT_FLOAT_EQ(label_.MeasureContentHeight(), 30);
  label_.SetText(std::string(30, 't'));
  EXPECT_FLOAT_EQ(label_.MeasureHeight(), 70) << "30 + 10, then + 30 as 40 < 50 and 30 characters > 20";
  label_.SetText(std::string(101, 't'));
  EXPECT_FLOAT_EQ(label_.MeasureHeight(), 75) << "+ 15 for more than 100 characters, then + 30 as 45 < 50";
  label_.SetText("short");
  EXPECT_FLOAT_EQ(label_.MeasureHeight(), 40);
}

TEST_F(LabelMeasurement, UpdateHeightFitsTheLabelToItsContent) {
  label_.SetMarkupText(std::string(29, 'a') + " " + std::string(25, 'b'));
  label_.SetAutoFitHeight(true);
  EXPECT_FLOAT_EQ(label_.Height(), 36);
  label_.SetMarkupText("a\nb\nc");
  EXPECT_FLOAT_EQ(label_.Height(), 54);
  label_.SetWidth(150);
  label_.SetMarkupText(std::string(29, 'a') + " " + std::string(25, 'b') + " c");
  EXPECT_FLOAT_EQ(label_.Height(), 54) << "three lines at 150 wide";
  label_.SetWidth(400);
  EXPECT_FLOAT_EQ(label_.Height(), 40) << "a new width fits the height anew";
  label_.SetMeasureContent(false);
  EXPECT_FLOAT_EQ(label_.Height(), 24.8F);
}

// The fit is remembered for the width it was measured at; whatever changes the content or
// its measure at that same width must still refit.
TEST_F(LabelMeasurement, ARememberedFitFollowsEveryChangeAtTheSameWidth) {
  label_.SetMarkupText("a\nb\nc");
  label_.SetAutoFitHeight(true);
  const float threeLines = label_.Height();
  label_.SetLineSpacing(2);
  EXPECT_GT(label_.Height(), threeLines) << "line spacing at the same width";
  label_.SetLineSpacing(1);
  EXPECT_FLOAT_EQ(label_.Height(), threeLines);
  label_.TextSettings().Font().SetSize(24);
  EXPECT_GT(label_.Height(), threeLines) << "font size at the same width";
  label_.TextSettings().Font().SetSize(12);
  EXPECT_FLOAT_EQ(label_.Height(), threeLines);
  label_.SetHeight(5);
  label_.UpdateHeight();
  EXPECT_FLOAT_EQ(label_.Height(), threeLines) << "a height set from outside is fitted back";
}

// The label keeps its words' widths from one width to the next; they belong to the
// measuring backend they were taken with.
TEST_F(LabelMeasurement, WordWidthsAreMeasuredAgainUnderANewBackend) {
  Measure(std::string(20, 'a') + " " + std::string(20, 'b'));
  const float halfWide = label_.MeasureContentHeight();
  {
    const testing::TFixedTextMetrics wider({1.0F, 1.2F});
    label_.SetWidth(301); // the same content at a new width: the kept widths are asked for
    EXPECT_GT(label_.MeasureContentHeight(), halfWide) << "each word 240 wide no longer shares a line";
  }
  label_.SetWidth(300);
  EXPECT_FLOAT_EQ(label_.MeasureContentHeight(), halfWide);
}

TEST_F(LabelMeasurement, PlainTextAndSegments) {
  label_.SetMarkupText("<li>one</li>\n<b>two</b>");
  EXPECT_EQ(label_.PlainText(), "\u2022 one\r\ntwo");
  EXPECT_EQ(label_.Segments().size(), 3u);

  label_.SetText("<b>not markup</b>");
  label_.SetMarkupEnabled(false);
  ASSERT_EQ(label_.Segments().size(), 1u);
  EXPECT_EQ(label_.Segments()[0].Text, "<b>not markup</b>");
  EXPECT_FALSE(label_.Segments()[0].Style.IsBold);
  EXPECT_EQ(label_.Segments()[0].Style.FontSize, 12);
}

TEST_F(LabelMeasurement, NoSegmentsMeasureAsAnEmptyLabel) {
  EXPECT_FLOAT_EQ(label_.MeasureContentHeight(), 40) << "the larger of 12 x 1.4 + 10 and 40";
  EXPECT_FLOAT_EQ(label_.GetClearY(10, ""), 10);
  EXPECT_FLOAT_EQ(label_.GetClearY(10, "left"), 14) << "a clear without floats still moves 4";
}

TEST_F(LabelMeasurement, TheColourOfTheTextIsBlackWhenNotSet) {
  label_.TextSettings().SetFontColor(0);
  EXPECT_EQ(label_.GetTextColor(), 0xFF000000u);
  label_.TextSettings().SetFontColor(0xFF112233);
  EXPECT_EQ(label_.GetTextColor(), 0xFF112233u);
}

} // namespace
} // namespace corvane
