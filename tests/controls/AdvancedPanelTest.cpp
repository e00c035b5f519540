// The advanced panel: expanding and collapsing by header clicks, taps and keys with the
// slide on the application clock, the events, the body its children are placed in, auto
// height, and a collapsed card read from a form file.

#include <corvane/controls/AdvancedPanel.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/Input.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// A 300 x 200 panel at (10, 10) in a 600 x 600 form. Events are listed in the order they are
// raised, so tests check both number and order. Slides move when a test advances the clock, which
// makes heights in mid-slide repeatable.
class AdvancedPanelTest : public ::testing::Test {
protected:
  AdvancedPanelTest() {
    form.SetWidth(600);
    form.SetHeight(600);
    // The form is passed as owner and the fixture never deletes the panel; this pointer is only
    // borrowed.
    panel = new TCorvaneAdvancedPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 10, 300, 200);
    panel->SetOnExpand([this](TObject*) { events.emplace_back("expand"); });
    panel->SetOnCollapse([this](TObject*) { events.emplace_back("collapse"); });
  }
  // Takes panel coordinates but sends press and release through the form, so the form has to find
  // the panel itself. With the panel at (10, 10), the point (150, 20) becomes (160, 30).
  void ClickAt(float X, float Y) {
    const TPointF point = panel->LocalToAbsolute({X, Y});
    form.MouseDown(TMouseButton::mbLeft, {}, point.X, point.Y);
    form.MouseUp(TMouseButton::mbLeft, {}, point.X, point.Y);
  }
  TControl* AddChild(TAlignLayout Align, float Height) {
    auto* child = new TControl(&form);
    child->SetParent(panel);
    child->SetHeight(Height);
    child->SetAlign(Align);
    return child;
  }

  // Declared before the form, so it exists before the panel is built and is destroyed after it.
  TScopedVirtualClock clock;
  TForm form{nullptr};
  TCorvaneAdvancedPanel* panel = nullptr;
  std::vector<std::string> events;
};

TEST_F(AdvancedPanelTest, AHeaderClickCollapsesToTheHeaderOverTheSlideAndAnotherOpensAgain) {
  ClickAt(150, 20);
  EXPECT_FALSE(panel->IsExpanded());
  EXPECT_EQ(events, std::vector<std::string>{"collapse"}) << "raised at once";
  EXPECT_EQ(panel->Height(), 200);
  // The clock counts milliseconds, so SlideSeconds * 500 is half the slide. The next step brings
  // the total to 1100, a tenth past the end, so rounding cannot leave the slide unfinished.
  clock->Advance(TCorvaneAdvancedPanel::SlideSeconds * 500);
  EXPECT_GT(panel->Height(), 40);
  EXPECT_LT(panel->Height(), 200);
  clock->Advance(TCorvaneAdvancedPanel::SlideSeconds * 600);
  EXPECT_EQ(panel->Height(), 40);
  ClickAt(150, 20);
  clock->Advance(TCorvaneAdvancedPanel::SlideSeconds * 1100);
  EXPECT_EQ(panel->Height(), 200) << "back to the height it had";
  EXPECT_EQ(events, (std::vector<std::string>{"collapse", "expand"}));
}

TEST_F(AdvancedPanelTest, OnlyTheHeaderTogglesAndOnlyWhenCollapsible) {
  // The header covers the top 40, so y = 100 is in the body and y = 20 in the header.
  ClickAt(150, 100); // the body
  EXPECT_TRUE(panel->IsExpanded());
  panel->Tap({150, 100});
  EXPECT_TRUE(panel->IsExpanded());
  panel->SetCollapsible(false);
  ClickAt(150, 20);
  panel->Tap({150, 20});
  EXPECT_TRUE(panel->IsExpanded());
  panel->SetCollapsible(true);
  panel->Tap({150, 20});
  EXPECT_FALSE(panel->IsExpanded());
}

TEST_F(AdvancedPanelTest, SpaceAndReturnToggleTheFocusedPanel) {
  panel->SetFocus();
  for (const std::uint16_t key : {vk::Space, vk::Return}) {
    // KeyDown takes the key by reference and sets it to 0 once handled, so it needs a copy it can
    // change. The clock stands still between the two keys: the state flips at once, not when the
    // slide ends.
    std::uint16_t k = key;
    char32_t c = 0;
    panel->KeyDown(k, c, {});
    EXPECT_EQ(k, 0) << "the key is used up";
  }
  EXPECT_EQ(events, (std::vector<std::string>{"collapse", "expand"}));
}

TEST_F(AdvancedPanelTest, DockedChildrenArePlacedInTheBodyBetweenHeaderAndFooter) {
  panel->SetShowFooter(true);
  TControl* top = AddChild(TAlignLayout::Top, 50);
  TControl* client = AddChild(TAlignLayout::Client, 10);
  // The header ends at 40 and the top child at 90. The client child gets the rest down to 200 - 30
  // = 170, so its requested height of 10 becomes 80.
  EXPECT_EQ(top->BoundsRect(), (TRectF{0, 40, 300, 90}));
  EXPECT_EQ(client->BoundsRect(), (TRectF{0, 90, 300, 170})) << "the footer keeps its 30";
  panel->Padding().SetLeft(8);
  EXPECT_EQ(top->Position().X(), 8);
  panel->SetWidth(400);
  EXPECT_EQ(top->Width(), 392) << "the body reflows with the card";
}

TEST_F(AdvancedPanelTest, AutoHeightFitsTheCardToItsChildrenAndFollowsThem) {
  TControl* top = AddChild(TAlignLayout::Top, 50);
  panel->Padding().SetBottom(10);
  panel->SetAutoHeight(true);
  EXPECT_EQ(panel->Height(), 40 + 50 + 10);
  top->SetHeight(120);
  EXPECT_EQ(panel->Height(), 40 + 120 + 10) << "a docked child that grows makes the card grow";
  panel->SetShowFooter(true);
  EXPECT_EQ(panel->Height(), 40 + 120 + 10 + 30);
  panel->SetIsExpanded(false);
  clock->Advance(1000);
  EXPECT_EQ(panel->Height(), 40);
  panel->SetIsExpanded(true);
  clock->Advance(1000);
  // This is the fitted height, 40 + 120 + 10 + 30, and matches the fixture's starting 200 only by
  // coincidence. Collapsed, just the header's 40 counted.
  EXPECT_EQ(panel->Height(), 200);
}

TEST_F(AdvancedPanelTest, ReversingHalfwayReturnsFromWhereTheCardIs) {
  panel->SetIsExpanded(false);
  clock->Advance(TCorvaneAdvancedPanel::SlideSeconds * 500);
  const float halfway = panel->Height();
  panel->SetIsExpanded(true);
  // No time has passed since the reversal, so any difference here would be a visible jump.
  EXPECT_EQ(panel->Height(), halfway);
  clock->Advance(1000);
  EXPECT_EQ(panel->Height(), 200) << "the height to open to is kept through the reversal";
}

TEST_F(AdvancedPanelTest, BadHeightsCountAsZero) {
  // NaN compares false with everything, so a check for less than zero alone would let it through.
  for (const float bad : {-5.0F, std::numeric_limits<float>::quiet_NaN()}) {
    panel->SetHeaderHeight(bad);
    EXPECT_EQ(panel->HeaderHeight(), 0);
    panel->SetFooterHeight(bad);
    EXPECT_EQ(panel->FooterHeight(), 0);
  }
}

TEST(AdvancedPanelForm, ACollapsedCardIsWrittenWithTheHeightToOpenToAndReadBackClosed) {
  TScopedVirtualClock clock;
  // IsExpanded comes before HeaderHeight in the text, so the closed height must follow a header
  // height read later.
  auto root = ReadForm("object Root: TForm\n"
                       "  object Card: TCorvaneAdvancedPanel\n"
                       "    Size.Width = 300\n"
                       "    Size.Height = 180\n"
                       "    Title = 'Network'\n"
                       "    IsExpanded = False\n"
                       "    HeaderHeight = 44\n"
                       "  end\n"
                       "end\n",
                       "card.fmx");
  auto* card = dynamic_cast<TCorvaneAdvancedPanel*>(root->FindComponent("Card"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Height(), 44);
  EXPECT_EQ(card->ExpandedHeight(), 180);
  const std::string written = WriteForm(*root);
  // The card's own height is now 44, so without this property the 180 to open to would be lost on
  // saving.
  EXPECT_NE(written.find("ExpandedHeight = 180"), std::string::npos) << written;
  EXPECT_EQ(written.find("ExpandFraction"), std::string::npos) << written;
  auto again = ReadForm(written, "again.fmx");
  // Writing what was just read must give the same text, or a form would change with each save.
  EXPECT_EQ(WriteForm(*again), written);
  auto* reread = dynamic_cast<TCorvaneAdvancedPanel*>(again->FindComponent("Card"));
  reread->SetIsExpanded(true);
  clock->Advance(1000);
  EXPECT_EQ(reread->Height(), 180);
}

} // namespace
} // namespace corvane::testing
