// A layout container with AutoHeight docked to the top of a vertical scroll box: it takes
// the viewport's width (the box less its scroll bar), grows with its content, reflows when
// the window's width changes, and the box scrolls exactly over it.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::testing {
namespace {

// Builds a form as text, reads it with ReadForm and checks that the Grid layout and the scroll box
// around it agree on their sizes. FormWithFields writes the wanted number of edits and puts the
// memo Notes after them, so Notes marks the end of the content. Load turns the text into live
// components, which the tests then resize or scroll through the form and the box. Each test calls
// Load first, because the fixture's pointers are null until then.
std::string FormWithFields(int Fields) {
  std::string text = "object Root: TForm\n"
                     "  ClientWidth = 900\n"
                     "  ClientHeight = 300\n"
                     "  object Box: TVertScrollBox\n"
                     "    Align = Client\n"
                     "    object Grid: TCorvaneLayout\n"
                     "      Align = Top\n"
                     "      AutoHeight = True\n"
                     "      CorvaneCSS.CSSClasses = 'p-3'\n";
  for (int i = 0; i < Fields; ++i)
    text += "      object Field" + std::to_string(i) +
            ": TCorvaneEdit\n"
            "        CorvaneCSS.CSSClasses = 'col-12 col-md-6 m-1'\n"
            "      end\n";
  text += "      object Notes: TCorvaneMemo\n"
          "        CorvaneCSS.CSSClasses = 'col-12 m-1 h-80px'\n"
          "      end\n"
          "    end\n"
          "  end\n"
          "end\n";
  return text;
}

class LayoutInScrollBox : public ::testing::Test {
protected:
  // The raw pointers refer into the tree that root holds, so they last only as long as root does.
  // A failed assert here leaves Load, not the test that called it.
  void Load(int Fields) {
    root = ReadForm(FormWithFields(Fields), "scrolling.fmx");
    form = dynamic_cast<TForm*>(root.get());
    box = dynamic_cast<TVertScrollBox*>(root->FindComponent("Box"));
    grid = dynamic_cast<TCorvaneLayout*>(root->FindComponent("Grid"));
    notes = dynamic_cast<TControl*>(root->FindComponent("Notes"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(grid, nullptr);
  }

  TFixedTextMetrics metrics;
  std::unique_ptr<TComponent> root;
  TForm* form = nullptr;
  TVertScrollBox* box = nullptr;
  TCorvaneLayout* grid = nullptr;
  TControl* notes = nullptr;
};

TEST_F(LayoutInScrollBox, GrowsWithItsContentAndReflowsAtEachWidth) {
  Load(12);
  float previousHeight = 0;
  for (const int width : {900, 600, 1200, 775, 400, 900}) {
    SCOPED_TRACE(width);
    form->SetSize(width, 300);
    const bool bar = box->IsScrollBarVisible(TOrientation::Vertical);
    EXPECT_TRUE(bar) << "twelve fields do not fit 300 pixels";
    EXPECT_FLOAT_EQ(grid->Width(), width - (bar ? TCustomScrollBox::ScrollBarThickness : 0));
    EXPECT_FLOAT_EQ(grid->Height(), notes->BoundsRect().Bottom + notes->Margins().Bottom() + grid->Padding().Bottom())
        << "as tall as its content";
    // The scroll range is the content height less the viewport height: a grid 800 tall in the 300
    // pixel box scrolls by at most 500.
    EXPECT_FLOAT_EQ(box->MaxViewportPosition().Y, grid->Height() - 300);
    // Only the step from 900 to 600 is compared, so 900 has to stand right before 600 in the list
    // of widths.
    if (width == 600) EXPECT_GT(grid->Height(), previousHeight) << "one column is taller than two";
    previousHeight = grid->Height();
  }
}

TEST_F(LayoutInScrollBox, ContentThatFitsLeavesNoBarAndTheFullWidth) {
  Load(2);
  form->SetSize(900, 300);
  EXPECT_FALSE(box->IsScrollBarVisible(TOrientation::Vertical));
  EXPECT_FLOAT_EQ(grid->Width(), 900);
  EXPECT_FLOAT_EQ(box->MaxViewportPosition().Y, 0);
}

TEST_F(LayoutInScrollBox, TheEndOfTheContentIsReachableAndHitWhereItIs) {
  Load(12);
  form->SetSize(600, 300);
  // The position lies far past the end, so the box has to clamp it to its largest offset for Notes
  // to land inside the 300 pixel window.
  box->SetViewportPosition({0, 1e6F});
  const TRectF shown = notes->AbsoluteRect();
  EXPECT_LE(shown.Bottom, 300);
  EXPECT_GT(shown.Top, 0);
  EXPECT_EQ(form->ObjectAtPoint(shown.CenterPoint()), notes);
}

} // namespace
} // namespace corvane::testing
