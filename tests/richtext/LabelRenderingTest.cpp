// The rich-text label painted with the real text backend (Pango on a Cairo bitmap): what is
// painted must end where measuring said, so that a label fitted to its measured height shows
// all of its content and no large empty band below it.

#include "../render/RenderTestSupport.h"

#include <corvane/platform/Application.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane {
namespace {

class LabelRendering : public testing::RenderBackendTest {
protected:
  // The lowest row of Bitmap with any painted pixel, plus one; 0 when nothing is painted.
  static int InkBottom(const TBitmap& Bitmap) {
    for (int y = Bitmap.Height() - 1; y >= 0; --y) {
      for (int x = 0; x < Bitmap.Width(); ++x) {
        if ((Bitmap.GetPixel(x, y) >> 24) != 0) return y + 1;
      }
    }
    return 0;
  }
};

TEST_F(LabelRendering, PaintedBottomIsTheMeasuredHeightWithinAPixel) {
  const std::pair<const char*, std::string> cases[] = {
      {"paragraph", "Lorem ipsum dolor sit amet, <b>consectetur adipiscing</b> elit, sed do <i>eiusmod tempor</i> "
                    "incididunt ut labore et <font size=18>dolore magna</font> aliqua. Ut enim ad minim veniam, "
                    "quis nostrud exercitation ullamco laboris."},
      {"bullet list", "<li>first item with some words</li>\n<li><b>second item</b>, long enough to wrap onto the "
                      "next line of the label</li>\n<li>third</li>"},
      {"floated images", "<img src=a width=60 height=80 align=left>Text beside a floated picture that wraps "
                         "around it for a while.<img src=b width=40 height=40 align=right> More text follows "
                         "here.<br clear=both>Below both."},
      {"table", "Before<table border=1><tr><th>Name</th><th>Value</th></tr><tr><td>alpha</td><td>a longer "
                "value that wraps in its cell over more than one line</td></tr></table>After"},
      {"styled table", "<table border=1 headercolor=navy><tr><th>Name <i>slanted</i></th><th>Value</th></tr><tr>"
                       "<td><b>alpha</b> <s>gone</s></td><td>a <font size=20>larger</font> value that <u>wraps</u> "
                       "in <a href=x>its cell</a> over more than one line</td></tr></table>After"},
  };
  for (const auto& [name, markup] : cases) {
    TCorvaneAdvancedHTMLLabel label(nullptr);
    label.SetWidth(280);
    label.SetMarkupText(markup);
    ASSERT_TRUE(label.AutoFitHeight() && label.MeasureContent());
    const float fitted = label.Height();

    TBitmap bitmap(280, 600);
    TCanvas& canvas = bitmap.Canvas();
    ASSERT_TRUE(canvas.BeginScene());
    label.PaintTo(canvas);
    canvas.EndScene();

    EXPECT_NEAR(label.PaintedBottom(), label.MeasureContentHeight(), 1) << name;
    EXPECT_NEAR(label.PaintedBottom(), fitted, 1) << name;
    const int ink = InkBottom(bitmap);
    EXPECT_LE(ink, fitted + 1) << name << ": everything painted lies inside the fitted height";
    EXPECT_GT(ink, fitted - 24) << name << ": no band of more than a line below the content";
  }
}

} // namespace
} // namespace corvane
