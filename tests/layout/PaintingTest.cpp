// What the container paints (row colours, the design-time breakpoint indicator), the
// design-time context menu, the button behaviour's colours and presses on children.

#include "ModelTestSupport.h"

#include <corvane/controls/FamilyControls.h>
#include <corvane/platform/Menu.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// The fixture paints its container into a recording canvas, so tests compare lists of drawing
// operations instead of pixels. Texts reads whatever the last paint left on the canvas, so a test
// paints first and asks afterwards. The tests for presses, hover and highlighting skip the canvas:
// they call the container's handlers directly and check fill colours, hit-test flags, click
// counters or the number of children.
class Painting : public LayoutFixture {
protected:
  // Clearing first keeps an earlier paint out of the result, which matters to a test that paints
  // at two widths. The reference is to the member, so the next call replaces what it shows.
  TRecordingCanvas& PaintLayout() {
    Canvas.Clear();
    Layout->PaintTo(Canvas);
    return Canvas;
  }
  [[nodiscard]] std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TCanvasOperation& o : Canvas.OfKind(TCanvasOp::FillText)) texts.push_back(o.Text);
    return texts;
  }

  TFixedTextMetrics Metrics;
  TRecordingCanvas Canvas;
};

TEST_F(Painting, RowColoursAlternateAndZeroLeavesARowUnpainted) {
  Layout->SetEvenRowColour(0xFFF0F0F0);
  // Each col-12 child fills a row of its own, giving rows 0 to 4. Only the even colour is set, so
  // three rectangles are expected.
  for (int i = 0; i < 5; ++i) AddItem("col-12", 30);
  Layout->RefreshLayout();
  std::vector<float> tops;
  for (const TCanvasOperation& o : PaintLayout().OfKind(TCanvasOp::FillRect))
    if (o.FillColor == 0xFFF0F0F0) tops.push_back(o.Rect.Top);
  std::vector<float> rowTops;
  for (TControl* child : Layout->ValidControls()) rowTops.push_back(child->Position().Y());
  ASSERT_EQ(tops.size(), 3U);
  // Rows 0, 2 and 4 (each row rectangle starts at or above its child).
  EXPECT_LE(tops[0], rowTops[0]);
  // Together with the next check this pins the rectangle to row 2: below the top of row 1, yet no
  // lower than the top of row 2, whatever the gap between rows.
  EXPECT_LE(tops[1], rowTops[2]);
  EXPECT_GT(tops[1], rowTops[1]);
  EXPECT_LE(tops[2], rowTops[4]);
  EXPECT_GT(tops[2], rowTops[3]);
}

TEST_F(Painting, DesignModeShowsTheBreakpointBoxAndTheCentreText) {
  Owner->SetDesigning(true);
  Layout->SetBounds(0, 0, 800, 300);
  // Resizing alone draws nothing on this canvas; the texts appear only with the paint that
  // follows.
  EXPECT_EQ(Texts().size(), 0U);
  PaintLayout();
  // The short label is drawn twice, first in grey and then in black on top, so the order of the
  // operations matters to the colour checks below.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"MD", "MD", "MD (800px)", "Tablet / Small Desktop"}));
  const std::vector<TCanvasOperation> texts = Canvas.OfKind(TCanvasOp::FillText);
  EXPECT_EQ(texts[0].FillColor, 0xFF696969U);
  EXPECT_EQ(texts[1].FillColor, 0xFF000000U);
  // The label's box is 48 wide and ends 2 before the right edge: 800 - 2 = 798, and 798 - 48 =
  // 750.
  EXPECT_EQ(texts[1].Rect.Left, 750);
  EXPECT_EQ(texts[1].Rect.Right, 798);
  EXPECT_FLOAT_EQ(texts[2].Opacity, 0.4F);
  EXPECT_EQ(texts[2].FontSize, 18);
  EXPECT_TRUE(texts[3].FontStyle.contains(TFontStyle::fsItalic));

  // At 150 wide the two label texts remain, but the centre text and its description are left out.
  Layout->SetBounds(0, 0, 150, 300);
  PaintLayout();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"XS", "XS"}));
}

// Uses the same 800 width that yields four texts in design mode, so only the missing design flag
// can account for the empty list.
TEST_F(Painting, RunTimeShowsNoIndicator) {
  Layout->SetBounds(0, 0, 800, 300);
  PaintLayout();
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Painting, RightPressInTheDesignerOpensTheMenuAndItsItemExplains) {
  TScopedScriptedDialogs dialogs;
  // The flag has to be set before the second container is created. The fixture's own container
  // already exists, and turning its owner to design mode afterwards gives it no menu.
  Owner->SetDesigning(true);
  TCorvaneLayout* designed = NewLoadedLayout(*Owner, 400, 200);
  ASSERT_NE(designed->ContextMenu(), nullptr);
  EXPECT_EQ(Layout->ContextMenu(), nullptr); // made at run time
  designed->MouseDown(TMouseButton::mbRight, {}, 10, 20);
  EXPECT_TRUE(designed->ContextMenu()->IsOpen());
  const std::vector<TMenuItem*> items = designed->ContextMenu()->Items();
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0]->Text(), "Controls Layout");
  items[0]->Click();
  ASSERT_EQ(dialogs->Messages.size(), 1U);
  EXPECT_EQ(dialogs->Messages[0].Text, "Controls Layout Editor is only available at design time.");
}

TEST_F(Painting, ButtonBehaviourColours) {
  Layout->Fill().SetColor(0xFF111111);
  Layout->SetHoverColor(0xFF222222);
  Layout->SetClickedColor(0xFF333333);
  TGridItem* child = AddItem("col-6");
  Layout->SetBehaviour(TBehaviour::bhButton);
  // The child stops taking hits, so the whole area acts as one button.
  EXPECT_FALSE(child->HitTest());

  Layout->LayoutMouseEnter(Layout);
  EXPECT_EQ(Layout->Fill().Color(), 0xFF222222U);
  Layout->LayoutMouseLeave(Layout);
  EXPECT_EQ(Layout->Fill().Color(), 0xFF111111U);

  // The clicked colour lasts only while the handler runs, so it is recorded from inside. MouseDown
  // alone fires the click, and the resting colour is back when it returns.
  std::vector<TAlphaColor> duringClick;
  Layout->SetOnClick(TNotifyEvent([&](TObject*) { duringClick.push_back(Layout->Fill().Color()); }));
  Layout->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  EXPECT_EQ(duringClick, (std::vector<TAlphaColor>{0xFF333333}));
  EXPECT_EQ(Layout->Fill().Color(), 0xFF111111U);

  Layout->SetOnClick(TNotifyEvent([&](TObject*) { Layout->Fill().SetColor(0xFFFF0000); }));
  Layout->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  // The hover round shows that leaving returns to the handler's red and not to the 0xFF111111 set
  // at the start.
  Layout->LayoutMouseEnter(Layout);
  Layout->LayoutMouseLeave(Layout);
  EXPECT_EQ(Layout->Fill().Color(), 0xFFFF0000U); // the handler's colour is the resting one
}

TEST_F(Painting, BackToLayoutBehaviourRestoresTheHitTestsSavedAtLoading) {
  auto* layout = new TCorvaneLayout(Owner.get());
  layout->BeginLoading();
  auto* taking = new TGridItem(Owner.get());
  taking->SetParent(layout);
  auto* refusing = new TGridItem(Owner.get());
  // Refusing hits before loading separates a true restore from simply switching every child back
  // on.
  refusing->SetHitTest(false);
  refusing->SetParent(layout);
  layout->EndReading();
  layout->Loaded();
  layout->SetBehaviour(TBehaviour::bhButton);
  EXPECT_FALSE(taking->HitTest());
  layout->SetBehaviour(TBehaviour::bhLayout);
  EXPECT_TRUE(taking->HitTest());
  EXPECT_FALSE(refusing->HitTest());
}

TEST_F(Painting, AHitTestChangedAfterLoadingDoesNotChangeWhatIsRestored) {
  auto* layout = new TCorvaneLayout(Owner.get());
  layout->BeginLoading();
  auto* nested = new TCorvaneLayout(Owner.get());
  nested->SetParent(layout);
  nested->BeginLoading();
  // This item is a grandchild of the outer container, so the outer one must save and restore
  // states below its direct children.
  auto* deep = new TGridItem(Owner.get());
  deep->SetParent(nested);
  layout->EndReading();
  nested->EndReading();
  layout->Loaded();
  nested->Loaded();
  deep->SetHitTest(false); // after both containers saved the states
  layout->SetBehaviour(TBehaviour::bhButton);
  EXPECT_FALSE(deep->HitTest());
  layout->SetBehaviour(TBehaviour::bhLayout);
  EXPECT_TRUE(deep->HitTest()) << "the state saved at loading";
  deep->SetHitTest(false);
  // The nested container was never made a button here; assigning bhLayout still restores its saved
  // states.
  nested->SetBehaviour(TBehaviour::bhLayout);
  EXPECT_TRUE(deep->HitTest()) << "the nested container saved it too";
}

TEST_F(Painting, PressOnAChildFiresItsClickButNotALabels) {
  auto* button = new TCorvaneButton(Owner.get());
  button->CorvaneCSS().SetCSSClasses("col-6");
  button->SetParent(Layout);
  auto* label = new TCorvaneLabel(Owner.get());
  label->CorvaneCSS().SetCSSClasses("col-6");
  label->SetParent(Layout);
  // The centres are computed from positions, so the children must be placed first.
  Layout->RefreshLayout();
  int buttonClicks = 0;
  int labelClicks = 0;
  button->SetOnClick(TNotifyEvent([&](TObject*) { ++buttonClicks; }));
  label->SetOnClick(TNotifyEvent([&](TObject*) { ++labelClicks; }));
  const auto centre = [](const TControl* c) {
    return TPointF{c->Position().X() + c->Width() / 2, c->Position().Y() + c->Height() / 2};
  };
  EXPECT_EQ(Layout->ControlAtPoint(centre(button)), button);
  // The press goes to the container, which finds the child under the point and fires that child's
  // click.
  Layout->MouseDown(TMouseButton::mbLeft, {}, centre(button).X, centre(button).Y);
  Layout->MouseDown(TMouseButton::mbLeft, {}, centre(label).X, centre(label).Y);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(labelClicks, 0);
}

TEST_F(Painting, HighlightDuringSuspensionOnlyRemembers) {
  TGridItem* child = AddItem("col-6");
  Layout->SuspendHighlighting();
  Layout->HighlightControl(child);
  EXPECT_EQ(Layout->ChildrenCount(), 1); // no frame made
  Layout->ResumeHighlighting();
  EXPECT_EQ(Layout->ChildrenCount(), 1); // and none shown: there was no overlay yet
  // The highlight frame is itself a child of the container, so the count rises from 1 to 2. The
  // control remembered during suspension did not produce one on resuming.
  Layout->HighlightControl(child);
  EXPECT_EQ(Layout->ChildrenCount(), 2);
  delete child; // the frame goes with the highlighted child
  EXPECT_EQ(Layout->ChildrenCount(), 0);
}

} // namespace
} // namespace corvane::testing
