// The rich-text label read from a form file and placed by a layout container: it fits its
// height to its content at the width the grid gives it, and what follows moves below it.

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

// The button comes after the label and both ask for the full row, so its position depends on the
// height the label takes.
constexpr const char* Form = R"(object Grid: TCorvaneLayout
  Size.Width = 600
  object Note: TCorvaneAdvancedHTMLLabel
    MarkupText = '<b>aaaa</b> aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa'
    LineSpacing = 1.5
    CorvaneCSS.CSSClasses = 'col-12'
  end
  object After: TCorvaneButton
    CorvaneCSS.CSSClasses = 'col-12'
  end
end
)";

TEST(LabelInLayout, FitsItsHeightAtEachWidthTheGridGivesIt) {
  // Created before the form is read, so the label is measured with fixed character widths from the
  // start.
  testing::TFixedTextMetrics metrics;
  std::unique_ptr<TComponent> root = ReadForm(Form, "label.fmx");
  // These casts are to references, so a component of another type throws std::bad_cast and fails
  // the test at once.
  auto& grid = dynamic_cast<TCorvaneLayout&>(*root);
  auto& note = dynamic_cast<TCorvaneAdvancedHTMLLabel&>(*root->FindComponent("Note"));
  auto& after = dynamic_cast<TControl&>(*root->FindComponent("After"));
  EXPECT_EQ(note.LineSpacing(), 1.5F);
  EXPECT_TRUE(note.MeasureContent() && note.AutoFitHeight()) << "both on unless a form says otherwise";

  float previousHeight = 0;
  // Runs from wide to narrow, which is what lets each height be compared with the one before;
  // starting from 0 lets the first width pass.
  for (const float width : {600.0F, 300.0F, 150.0F}) {
    SCOPED_TRACE("grid width " + std::to_string(width));
    grid.SetWidth(width);
    // The height is read straight after SetWidth, so the grid must have laid out its children by
    // then. The expected value is the content's height, raised to 40 where it is less.
    EXPECT_FLOAT_EQ(note.Height(), std::max(note.MeasureContentHeight(), 40.0F));
    EXPECT_GT(note.Height(), previousHeight) << "a narrower label wraps onto more lines";
    // Allows a gap between the rows and rules out only an overlap.
    EXPECT_GE(after.Position().Y(), note.Position().Y() + note.Height());
    previousHeight = note.Height();
  }
}

TEST(LabelInLayout, WritesOnlyWhatDiffersFromItsDefaults) {
  TCorvaneAdvancedHTMLLabel label(nullptr);
  label.SetName("Note");
  label.SetMarkupText("<b>x</b>");
  label.SetMarkupEnabled(false);
  const std::string text = WriteForm(label);
  EXPECT_NE(text.find("MarkupText = '<b>x</b>'"), std::string::npos) << text;
  EXPECT_NE(text.find("MarkupEnabled = False"), std::string::npos) << text;
  // These two properties were left alone above, so their names must be missing from the text
  // altogether.
  EXPECT_EQ(text.find("MeasureContent"), std::string::npos) << text;
  EXPECT_EQ(text.find("LineSpacing"), std::string::npos) << text;
}

} // namespace
} // namespace corvane
