// The advanced button's sizes: the size table, the height rules with and without a height
// class, manual heights from the wrapped caption (fixed text metrics: a character is half
// the font size wide, a line 1.2 font sizes high), the button's own classes in its class
// string, and radii and opacity following size and enabled state.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace corvane::testing {
namespace {

using enum TCorvaneButtonStyle;
using enum TCorvaneButtonSize;

// The members are built before the constructor body runs, so the fixed metrics are already in
// place when the button is created, and measured heights do not depend on installed fonts.
class AdvancedButtonSizes : public ::testing::Test {
protected:
  AdvancedButtonSizes() {
    Button = new TCorvaneAdvancedButton(&Host);
    Button->SetParent(&Host);
  }

  TFixedTextMetrics Metrics;
  TControl Host{nullptr};
  TCorvaneAdvancedButton* Button;
};

// One button goes through all four sizes in turn, so a row also fails if a size leaves behind a
// value of the size before it.
TEST_F(AdvancedButtonSizes, EachSizeSetsHeightFontAndPadding) {
  struct TCase {
    TCorvaneButtonSize Size;
    float Height;
    float FontSize;
    float PaddingX;
    float PaddingY;
  };
  // The manual size measures "Button": one line (a text height of 14 x 1.2, times 1.2)
  // plus 6 + 6 + 10.
  const TCase cases[] = {{bsSmall, 32, 12, 8, 4},
                         {bsDefault, 40, 14, 12, 6},
                         {bsLarge, 48, 16, 16, 8},
                         {bsManual, 20.16F + 22, 14, 12, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Size));
    Button->SetButtonSize(c.Size);
    EXPECT_NEAR(Button->Height(), c.Height, 0.01);
    EXPECT_NEAR(Button->Size().Height(), c.Height, 0.01);
    EXPECT_FALSE(Button->Size().PlatformDefault());
    EXPECT_EQ(Button->Font().Size(), c.FontSize);
    EXPECT_EQ(Button->Padding().Rect(), (TRectF{c.PaddingX, c.PaddingY, c.PaddingX, c.PaddingY}));
  }
}

TEST_F(AdvancedButtonSizes, SyncStyleClassesWritesStyleAndSizeAndKeepsTheUsersClasses) {
  struct TCase {
    TCorvaneButtonStyle Style;
    TCorvaneButtonSize Size;
    const char* Before;
    const char* After;
  };
  // The button's own classes are dropped whatever their case and place, then btn, style and size
  // are appended. The default size adds no class, nor do the colour scheme and custom colour
  // styles. The last rows pin layout classes: flex-fill and h-100 go when they stand with col-12
  // alone but stay beside align-middle, while ALIGN-TOP goes.
  const TCase cases[] = {
      {bsDanger, bsDefault, "col-4 m-1 btn btn-primary", "col-4 m-1 btn btn-danger"},
      {bsDanger, bsLarge, "col-4 m-1 btn btn-primary", "col-4 m-1 btn btn-danger btn-lg"},
      {bsPrimary, bsSmall, "col-6 btn btn-primary", "col-6 btn btn-primary btn-sm"},
      {bsOutlineInfo, bsDefault, "BTN-Danger m-2 btn-LG", "m-2 btn btn-outline-info"},
      {bsColorScheme, bsDefault, "btn btn-success p-1", "p-1 btn"},
      {bsCustomColour, bsLarge, "", "btn btn-lg"},
      {bsLink, bsDefault, "col-12 flex-fill h-100", "col-12 btn btn-link"},
      {bsLink, bsDefault, "col-12 flex-fill h-100 align-middle", "col-12 flex-fill h-100 align-middle btn btn-link"},
      {bsDark, bsDefault, "ALIGN-TOP col-3", "col-3 btn btn-dark"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Before);
    TCorvaneAdvancedButton button(nullptr);
    button.SetButtonStyle(c.Style);
    button.SetButtonSize(c.Size);
    // Parsed after the two setters because they rewrite the class string themselves; this way the
    // Before text reaches ApplyCorvaneStyle untouched.
    button.CorvaneCSS().ParseCSSString(c.Before);
    button.ApplyCorvaneStyle();
    EXPECT_EQ(button.CorvaneCSS().CSSClasses(), c.After);
  }
}

TEST_F(AdvancedButtonSizes, StyleAndSizeSettersRewriteTheClassString) {
  Button->CorvaneCSS().ParseCSSString("col-4 m-1 btn btn-primary");
  Button->SetButtonStyle(bsDanger);
  EXPECT_EQ(Button->CorvaneCSS().CSSClasses(), "col-4 m-1 btn btn-danger");
  Button->SetButtonSize(bsLarge);
  EXPECT_EQ(Button->CorvaneCSS().CSSClasses(), "col-4 m-1 btn btn-danger btn-lg");
  EXPECT_EQ(Button->Height(), 48);
  EXPECT_EQ(Button->Font().Size(), 16);
}

TEST_F(AdvancedButtonSizes, TheIntrinsicHeightHoldsUnlessAHeightClassOrTheLayoutDecides) {
  struct TCase {
    const char* Classes;
    bool Maintain;
    float Requested;
    float Height;
  };
  // With the rule on and no height class, 50, -5 and 1e9 all end at the default size's 40. A class
  // such as h-100, VH-50, min-vh-100 or mh-50 lets the requested height through, and so does
  // switching the rule off.
  const TCase cases[] = {
      {"btn btn-primary", true, 50, 40},     {"btn btn-primary", true, 40, 40},
      {"btn h-100", true, 50, 50},           {"btn VH-50", true, 70, 70},
      {"btn min-vh-100", true, 70, 70},      {"btn mh-50", true, 70, 70},
      {"btn btn-primary", false, 50, 50},    {"btn btn-primary", true, -5, 40},
      {"btn btn-primary", true, 1e9F, 40},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Classes);
    TCorvaneAdvancedButton button(nullptr);
    button.CorvaneCSS().ParseCSSString(c.Classes);
    button.SetMaintainIntrinsicHeight(c.Maintain);
    button.SetHeight(c.Requested);
    EXPECT_EQ(button.Height(), c.Height) << "Height setter";
    // Back to 40 first, or a height left by the setter above would satisfy the next check even if
    // SetBounds ignored its argument.
    button.SetHeight(40);
    button.SetBounds(0, 0, 120, c.Requested);
    EXPECT_EQ(button.Height(), c.Height) << "SetBounds";
  }
}

TEST_F(AdvancedButtonSizes, ANaNHeightIsReplacedByTheIntrinsicOne) {
  // NaN fails every ordered comparison, so a plain range check could let it slip past.
  Button->SetBounds(0, 0, 120, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Button->Height(), 40);
}

TEST_F(AdvancedButtonSizes, FocusLossAndForceGoBackToTheFixedHeight) {
  // The rule has to be off here, or the setter would turn 77 straight back into 40 and switching
  // it on again would have nothing to correct.
  Button->SetMaintainIntrinsicHeight(false);
  Button->SetHeight(77);
  Button->SetMaintainIntrinsicHeight(true);
  EXPECT_EQ(Button->Height(), 40) << "switching the rule on applies the size";
  // With h-100 in place, 77 gets through although the rule is on. ForceIntrinsicHeight respects
  // that class, while DoExit applies the fixed height regardless.
  Button->CorvaneCSS().ParseCSSString("btn h-100");
  Button->SetHeight(77);
  Button->ForceIntrinsicHeight();
  EXPECT_EQ(Button->Height(), 77) << "a height class hands the height to the layout";
  Button->DoExit();
  EXPECT_EQ(Button->Height(), 40) << "focus loss ignores height classes";
}

TEST_F(AdvancedButtonSizes, ManualHeightFollowsTheWrappedCaption) {
  struct TCase {
    const char* Caption;
    float Width;
    float Height;
  };
  // Font 14: 7 px a character, a line 16.8 x 1.2 = 20.16 high; padding 6 + 6 plus 10
  // around the text; available width = Width - 12 - 12 - 10, at least 50.
  constexpr float Line = 20.16F;
  // The long caption has 39 characters, 273 px. At width 120 a line holds 12 characters: one two,
  // three four, five six, seven eight. At 300 it holds 38, one too few, so the last word wraps.
  // The single long word is also 273 px but has no place to break.
  const TCase cases[] = {
      {"Save", 120, Line + 22},
      {"Save", 300, Line + 22},
      {"one two three four five six seven eight", 120, 4 * Line + 22}, // 86 px a line: 4 lines
      {"one two three four five six seven eight", 300, 2 * Line + 22}, // 266 px: 2 lines
      {"unbreakablewordthatiswiderthanthebutton", 120, Line + 22},     // one word, one line
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Caption << " at " << c.Width);
    auto button = std::make_unique<TCorvaneAdvancedButton>(nullptr);
    button->SetParent(&Host);
    button->SetButtonSize(bsManual);
    button->SetWidth(c.Width);
    button->SetText(c.Caption);
    EXPECT_NEAR(button->Height(), c.Height, 0.01);
    // A fresh calculation must agree with the height already applied, which shows that the applied
    // one is not stale.
    EXPECT_NEAR(button->CalculateManualHeight(), c.Height, 0.01);
  }
}

TEST_F(AdvancedButtonSizes, ManualHeightHasAMinimum) {
  Button->SetButtonSize(bsManual);
  // The caption Button alone needs 42.16, so the minimum of 60 wins.
  Button->SetMinimumHeight(60);
  EXPECT_EQ(Button->Height(), 60);
  Button->SetText("");
  EXPECT_EQ(Button->CalculateManualHeight(), 60);
  // The caption is empty by now, so the result is the bare minimum, without a line or padding that
  // could outweigh -10.
  Button->SetMinimumHeight(-10);
  EXPECT_EQ(Button->Height(), 0) << "a negative minimum is used as given; the control clamps at 0";
  // The expected 0 is what the step before left behind: the NaN is dropped and the height stays as
  // it was.
  Button->SetMinimumHeight(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Button->Height(), 0) << "a NaN height is never applied";
}

TEST_F(AdvancedButtonSizes, AViewportClassKeepsTheHeightButNotFontAndPadding) {
  Button->CorvaneCSS().ParseCSSString("btn vh-50");
  Button->SetMaintainIntrinsicHeight(false);
  // 90 belongs to no size. Without the class, switching the rule on would give 40 and the small
  // size 32.
  Button->SetHeight(90);
  Button->SetMaintainIntrinsicHeight(true);
  Button->SetButtonSize(bsSmall);
  EXPECT_EQ(Button->Height(), 90);
  EXPECT_EQ(Button->Font().Size(), 12);
  EXPECT_EQ(Button->Padding().Left(), 8);
}

TEST_F(AdvancedButtonSizes, AZeroRadiusBecomesTheSizesRadius) {
  struct TCase {
    TCorvaneButtonSize Size;
    float Radius;
  };
  const TCase cases[] = {{bsSmall, 3}, {bsDefault, 6}, {bsLarge, 8}, {bsManual, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Size));
    TCorvaneAdvancedButton button(nullptr);
    button.SetButtonSize(c.Size);
    // Zero asks for the radius that belongs to the current size, not for square corners, so the
    // size is set first. CornerRadius also carries both axis radii with it.
    button.SetCornerRadius(0);
    EXPECT_EQ(button.CornerRadius(), c.Radius);
    EXPECT_EQ(button.RadiusX(), c.Radius);
    EXPECT_EQ(button.RadiusY(), c.Radius);
  }
  // The reverse does not hold: one axis set on its own leaves CornerRadius at the default size's
  // 6.
  Button->SetRadiusX(2);
  EXPECT_EQ(Button->RadiusX(), 2);
  EXPECT_EQ(Button->CornerRadius(), 6);
}

TEST_F(AdvancedButtonSizes, DisabledButtonsFade) {
  Button->SetDisabledOpacity(0.3F);
  Button->SetEnabled(false);
  EXPECT_FLOAT_EQ(Button->Opacity(), 0.3F);
  Button->SetDisabledOpacity(7); // stored as given; the control's opacity stays within 0..1
  EXPECT_EQ(Button->DisabledOpacity(), 7);
  EXPECT_EQ(Button->Opacity(), 1);
  Button->SetEnabled(true);
  EXPECT_EQ(Button->Opacity(), 1);
}

TEST_F(AdvancedButtonSizes, GroupMembersBeforeTheLastOverlapTheirNeighbour) {
  TCorvaneAdvancedButton* members[3];
  for (int i = 0; i < 3; ++i) {
    members[i] = new TCorvaneAdvancedButton(&Host);
    members[i]->SetParent(&Host);
    members[i]->SetGroupName("Tools");
    members[i]->SetBounds(static_cast<float>(200 - 100 * i), 0, 120, 40);
  }
  // Listed 200, 100, 0: ordered by X the last in the list is the first in the bar.
  using enum TCorvaneAdvancedButton::TGroupPosition;
  EXPECT_EQ(members[0]->GetGroupPosition(), gpLast);
  EXPECT_EQ(members[1]->GetGroupPosition(), gpMiddle);
  EXPECT_EQ(members[2]->GetGroupPosition(), gpFirst);
  // The widths are set again now that all three members exist and their places are known. The
  // first and middle ones give up 8 of the 100, the last keeps it all.
  for (TCorvaneAdvancedButton* member : members) member->SetBounds(member->Position().X(), 0, 100, 40);
  EXPECT_EQ(members[0]->Width(), 100);
  EXPECT_EQ(members[1]->Width(), 92);
  EXPECT_EQ(members[2]->Width(), 92);
  // The current width of 92 is handed back in; taking the 8 off again would leave 84.
  members[2]->SetBounds(5, 0, members[2]->Width(), 40);
  EXPECT_EQ(members[2]->Width(), 92) << "moving a member does not narrow it again";
  members[1]->SetKeepGroupTogether(false);
  EXPECT_EQ(members[1]->GetGroupPosition(), gpNone);
}

TEST_F(AdvancedButtonSizes, ClickingAGroupMemberSelectsItAlone) {
  auto* first = new TCorvaneAdvancedButton(&Host);
  auto* second = new TCorvaneAdvancedButton(&Host);
  auto* other = new TCorvaneAdvancedButton(&Host);
  for (TCorvaneAdvancedButton* b : {first, second, other}) b->SetParent(&Host);
  first->SetGroupName("Tools");
  second->SetGroupName("Tools");
  other->SetGroupName("tools"); // another group: names are case-sensitive
  first->Click();
  other->Click();
  second->Click();
  EXPECT_FALSE(first->IsSelected());
  EXPECT_TRUE(second->IsSelected());
  EXPECT_TRUE(other->IsSelected());
  // Deselecting the chosen member does not pass the selection to another one, so a group may end
  // up with none selected.
  second->SetIsSelected(false);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_FALSE(second->IsSelected());
}

} // namespace
} // namespace corvane::testing
