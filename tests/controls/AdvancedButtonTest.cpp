// The advanced button's model and input: initial values, text handling, the pointer and
// click state machine as a table of input sequences, the badge and style-controller
// hook-ups, actions, and every order in which the button and what it refers to can die.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Effects.h>
#include <corvane/testing.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

using enum TCorvaneButtonStyle;

// A button on a plain parent control, as a form would hold it.
class AdvancedButton : public ::testing::Test {
protected:
  AdvancedButton() {
    Button = new TCorvaneAdvancedButton(&Host);
    Button->SetParent(&Host);
  }

  TControl Host{nullptr};
  TCorvaneAdvancedButton* Button;
};

TEST_F(AdvancedButton, StartsWithTheInitialValues) {
  EXPECT_EQ(Button->Width(), 120);
  EXPECT_EQ(Button->Height(), 40);
  EXPECT_EQ(Button->Font().Family(), "Segoe UI");
  EXPECT_EQ(Button->Font().Size(), 14);
  EXPECT_EQ(Button->Padding().Rect(), (TRectF{12, 6, 12, 6}));
  EXPECT_EQ(Button->CornerRadius(), 6);
  EXPECT_EQ(Button->RadiusX(), 6);
  EXPECT_EQ(Button->RadiusY(), 6);
  EXPECT_EQ(Button->Opacity(), 1);
  EXPECT_EQ(Button->CorvaneCSS().CSSClasses(), "btn btn-primary");
  EXPECT_EQ(Button->ButtonStyle(), bsPrimary);
  EXPECT_EQ(Button->ButtonSize(), TCorvaneButtonSize::bsDefault);
  EXPECT_EQ(Button->ButtonLayout(), TCorvaneButtonLayout::blTextOnly);
  EXPECT_EQ(Button->Text(), "Button");
  EXPECT_EQ(Button->HTMLText(), "");
  EXPECT_FALSE(Button->UseHTMLText());
  EXPECT_EQ(Button->TextAlign(), TTextAlign::Center);
  EXPECT_EQ(Button->VertTextAlign(), TTextAlign::Center);
  EXPECT_TRUE(Button->ShowFocusRing());
  EXPECT_TRUE(Button->RippleEffect());
  EXPECT_TRUE(Button->HoverEffect());
  EXPECT_FALSE(Button->DropShadow());
  EXPECT_EQ(Button->DisabledOpacity(), 0.5F);
  EXPECT_TRUE(Button->MaintainIntrinsicHeight());
  EXPECT_EQ(Button->MinimumHeight(), 40);
  EXPECT_EQ(Button->GroupName(), "");
  EXPECT_FALSE(Button->StaysDown());
  EXPECT_FALSE(Button->IsSelected());
  EXPECT_TRUE(Button->KeepGroupTogether());
  EXPECT_EQ(Button->GroupSelectedColour(), 0u);
  EXPECT_EQ(Button->StyleController(), nullptr);
  EXPECT_EQ(Button->CustomFillColor(), 0u);
  EXPECT_EQ(Button->Action(), nullptr);
  EXPECT_EQ(Button->DataString(), "");
  EXPECT_FALSE(Button->IsHovered());
  EXPECT_FALSE(Button->IsButtonPressed());

  // The badge is a child the button makes for itself: it exists from the start but stays hidden
  // while its text is empty, and with HitTest off it does not take clicks away from the button
  // beneath it.
  TCorvaneBadge* badge = Button->Badge();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Parent(), Button);
  EXPECT_FALSE(badge->Stored());
  EXPECT_TRUE(badge->FloatingMode());
  EXPECT_EQ(badge->TargetControl(), Button);
  EXPECT_FALSE(badge->Visible());
  EXPECT_FALSE(badge->HitTest());

  TGlowEffect* glow = Button->GlowEffect();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->Parent(), Button);
  EXPECT_FALSE(glow->Enabled());
  EXPECT_EQ(glow->GlowColor(), 0xFF0000FFu);
  EXPECT_FLOAT_EQ(glow->Softness(), 0.7F);
  EXPECT_FLOAT_EQ(glow->Opacity(), 0.9F);

  const TCorvaneButtonBadgeSettings& settings = Button->BadgeSettings();
  EXPECT_EQ(settings.Text(), "");
  EXPECT_EQ(settings.BadgeColor(), 0xFFFF0000u);
  EXPECT_EQ(settings.Position(), TBadgePosition::bpTopRight);
  EXPECT_EQ(settings.OffsetX(), 8);
  EXPECT_EQ(settings.OffsetY(), -8);
  EXPECT_FALSE(settings.PulsateEnabled());
  EXPECT_EQ(settings.PulsateCount(), 0);
  EXPECT_EQ(Button->TextOffset().Top(), 0);
  EXPECT_EQ(Button->TextOffset().Right(), 0);
}

TEST_F(AdvancedButton, SettingsObjectsReportEachRealChangeOnce) {
  int badgeChanges = 0;
  int offsetChanges = 0;
  TCorvaneButtonBadgeSettings badge(nullptr);
  badge.SetOnChange([&](TObject*) { ++badgeChanges; });
  badge.SetOffsetX(8);  // equal: nothing
  badge.SetOffsetX(10); // one
  badge.SetOffsetY(std::numeric_limits<float>::quiet_NaN());
  badge.SetOffsetY(std::numeric_limits<float>::quiet_NaN()); // NaN always differs
  // The first NaN is a change from -8, and the second counts too because NaN is unequal even to
  // itself; with the 10 above that makes 3.
  EXPECT_EQ(badgeChanges, 3);
  Button->BadgeSettings().Assign(badge);
  EXPECT_EQ(Button->BadgeSettings().OffsetX(), 10);

  TCorvaneTextOffset offset(nullptr);
  offset.SetOnChange([&](TObject*) { ++offsetChanges; });
  offset.SetLeft(0);
  offset.SetLeft(3);
  TCorvaneTextOffset copy(nullptr);
  copy.SetOnChange([&](TObject*) { ++offsetChanges; });
  copy.Assign(offset);
  EXPECT_EQ(offsetChanges, 2) << "one change, one Assign";
  EXPECT_EQ(copy.Left(), 3);
}

TEST_F(AdvancedButton, MarkupInTheTextSwitchesTheMarkupCaptionOn) {
  struct TStep {
    const char* Text;
    const char* HTMLText;
    bool UseHTMLText;
  };
  // The steps run on one button, so each starts from the state the one before left. Loose angle
  // brackets with spaces do not count as markup; real tags do, also in upper case and
  // self-closing. Plain Close changes Text but leaves the old HTMLText and the flag alone.
  const TStep steps[] = {
      {"a < b > c", "", false},
      {"<b>Save</b>", "<b>Save</b>", true},
      {"Close", "<b>Save</b>", true}, // nothing switches it back but its own setter
      {"Line<BR/>two", "Line<BR/>two", true},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Text);
    Button->SetText(step.Text);
    EXPECT_EQ(Button->Text(), step.Text);
    EXPECT_EQ(Button->HTMLText(), step.HTMLText);
    EXPECT_EQ(Button->UseHTMLText(), step.UseHTMLText);
  }
}

// ---- The pointer and click state machine ----

enum class TInput : std::uint8_t { Enter, Leave, Move, Down, Up, RightDown, RightUp };

// The default point 10, 10 lies inside the 120 x 40 button, while an X of 200 lies outside. Enter
// and Leave ignore both coordinates.
struct TInputStep {
  TInput Input;
  float X = 10;
  float Y = 10;
};

// Enabled, HoverEffect and GroupName are inputs, the fields after them the state expected once all
// steps have run. Rows are filled by position, so they must spell out the defaulted fields to
// reach the later ones.
struct TStateCase {
  const char* Name;
  std::vector<TInputStep> Steps;
  bool Enabled = true;
  bool HoverEffect = true;
  std::string GroupName;
  bool Hovered;
  bool Pressed;
  int Clicks;
  TCursor Cursor;
};

// Calls the button's input methods directly, with no hit testing or window in between. Input
// therefore also reaches a disabled button, which has to refuse the click by itself.
void Feed(TCorvaneAdvancedButton& Button, const TInputStep& Step) {
  switch (Step.Input) {
  case TInput::Enter: Button.DoMouseEnter(); break;
  case TInput::Leave: Button.DoMouseLeave(); break;
  case TInput::Move: Button.MouseMove({}, Step.X, Step.Y); break;
  case TInput::Down: Button.MouseDown(TMouseButton::mbLeft, {}, Step.X, Step.Y); break;
  case TInput::Up: Button.MouseUp(TMouseButton::mbLeft, {}, Step.X, Step.Y); break;
  case TInput::RightDown: Button.MouseDown(TMouseButton::mbRight, {}, Step.X, Step.Y); break;
  case TInput::RightUp: Button.MouseUp(TMouseButton::mbRight, {}, Step.X, Step.Y); break;
  }
}

TEST_F(AdvancedButton, PointerSequencesDriveHoverPressAndClick) {
  using enum TInput;
  using enum TCursor;
  // A release at X 200 makes no click, yet hover stays on because no Move or Leave reported the
  // exit. Dragging out clears both flags, but the press is remembered: moving back in and
  // releasing still clicks once. A disabled button follows hover and cursor without clicking.
  // Without the hover effect, hover is tracked but the cursor is left alone.
  const TStateCase cases[] = {
      {"press and release inside", {{Enter}, {Down}, {Up}}, true, true, "", true, false, 1, crHandPoint},
      {"release outside", {{Enter}, {Down}, {Up, 200, 10}}, true, true, "", true, false, 0, crHandPoint},
      {"press then drag out", {{Enter}, {Move}, {Down}, {Move, 200, 10}}, true, true, "", false, false, 0, crDefault},
      {"drag out and back, release inside", {{Down}, {Move, 200, 10}, {Move}, {Up}}, true, true, "", true, false, 1,
       crHandPoint},
      {"disabled", {{Enter}, {Down}, {Up}}, false, true, "", true, false, 0, crHandPoint},
      {"right button", {{RightDown}, {RightUp}}, true, true, "", false, false, 0, crDefault},
      {"enter and leave", {{Enter}, {Down}, {Leave}}, true, true, "", false, false, 0, crDefault},
      {"a group member keeps its flags on leaving", {{Enter}, {Down}, {Leave}}, true, true, "Tools", true, true, 0,
       crHandPoint},
      {"no hover effect: the cursor stays", {{Move}, {Down}, {Up}}, true, false, "", true, false, 1, crDefault},
  };
  for (const TStateCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh button per row, freed at its end, so no hover, press or group membership carries
    // over to the next sequence.
    auto* button = new TCorvaneAdvancedButton(&Host);
    button->SetParent(&Host);
    button->SetEnabled(c.Enabled);
    button->SetHoverEffect(c.HoverEffect);
    button->SetGroupName(c.GroupName);
    int clicks = 0;
    TObject* sender = nullptr;
    button->SetOnClick([&](TObject* s) {
      ++clicks;
      sender = s;
    });
    for (const TInputStep& step : c.Steps) Feed(*button, step);
    EXPECT_EQ(button->IsHovered(), c.Hovered);
    EXPECT_EQ(button->IsButtonPressed(), c.Pressed);
    EXPECT_EQ(clicks, c.Clicks);
    if (c.Clicks > 0) {
      EXPECT_EQ(sender, button);
    }
    EXPECT_EQ(button->Cursor(), c.Cursor);
    delete button;
  }
}

TEST_F(AdvancedButton, AClickHandlerThatClicksAgainIsNotReentered) {
  int clicks = 0;
  // The inner Click comes while the handler is running and must do nothing, or the two would call
  // each other without end. The second outer Click proves that the guard is lifted afterwards: one
  // call each makes 2.
  Button->SetOnClick([&](TObject*) {
    ++clicks;
    Button->Click();
  });
  Button->Click();
  Button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(AdvancedButton, ALatchingButtonStaysSelected) {
  Button->SetStaysDown(true);
  Button->Click();
  EXPECT_TRUE(Button->IsSelected());
  // A second click does not toggle the selection off; turning StaysDown off is what releases it
  // here.
  Button->Click();
  EXPECT_TRUE(Button->IsSelected());
  Button->SetStaysDown(false);
  EXPECT_FALSE(Button->IsSelected());
}

TEST_F(AdvancedButton, FocusLossClearsHoverAndPress) {
  Button->DoMouseEnter();
  Button->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  // No Leave or Up arrives in this sequence, so DoExit alone has to reset both flags and the
  // cursor.
  Button->DoExit();
  EXPECT_FALSE(Button->IsHovered());
  EXPECT_FALSE(Button->IsButtonPressed());
  EXPECT_EQ(Button->Cursor(), TCursor::crDefault);
}

// ---- Actions ----

TEST_F(AdvancedButton, AnActionRunsInsteadOfOnClick) {
  struct TCase {
    const char* Name;
    bool ActionEnabled;
    int Executed;
  };
  // OnClick stays at 0 in both rows: an action replaces it, and a disabled action does not fall
  // back to it.
  const TCase cases[] = {{"enabled action", true, 1}, {"disabled action: nothing at all", false, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TAction action(nullptr);
    action.SetCaption("Save");
    action.SetHint("Saves");
    int executed = 0;
    int clicks = 0;
    action.SetOnExecute([&](TObject*) { ++executed; });
    Button->SetOnClick([&](TObject*) { ++clicks; });
    Button->SetAction(&action);
    EXPECT_EQ(Button->Text(), "Save");
    EXPECT_EQ(Button->Hint(), "Saves");
    // Changed after SetAction, so the new state has to travel through the link and cannot come
    // from values copied when the action was attached.
    action.SetEnabled(c.ActionEnabled);
    EXPECT_EQ(Button->Enabled(), c.ActionEnabled) << "the link follows the action";
    Button->Click();
    EXPECT_EQ(executed, c.Executed);
    EXPECT_EQ(clicks, 0);
    if (c.Executed > 0) {
      EXPECT_EQ(action.ActionComponent(), Button);
    }
    // The action is local to the row, so it is detached before it dies. The disabled row has also
    // switched the shared button off, which must not leak into a later row.
    Button->SetAction(nullptr);
    Button->SetEnabled(true);
  }
}

TEST_F(AdvancedButton, HandsOutItsOwnActionLink) {
  TAction action(nullptr);
  Button->SetAction(&action);
  EXPECT_NE(dynamic_cast<TCorvaneButtonActionLink*>(Button->ActionLink()), nullptr);
}

// ---- Badge and style controller ----

TEST_F(AdvancedButton, TheBadgeShowsACountAndPulsesOnlyOnAnEnabledVisibleButton) {
  struct TCase {
    const char* Text;
    bool Enabled;
    bool Visible;
    bool BadgeVisible;
    bool Pulsing;
  };
  // The text decides whether the badge shows: 0 and empty hide it. The button's Enabled and
  // Visible decide the pulsing, so a badge hidden by its text still has the flag set, and one on a
  // disabled button shows 3 without pulsing.
  const TCase cases[] = {
      {"3", true, true, true, true},  {"0", true, true, false, true}, {"", true, true, false, true},
      {"3", false, true, true, false}, {"3", true, false, true, false},
  };
  TScopedVirtualClock clock;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    auto* button = new TCorvaneAdvancedButton(&Host);
    button->SetParent(&Host);
    button->SetEnabled(c.Enabled);
    button->SetVisible(c.Visible);
    button->BadgeSettings().SetPulsateEnabled(true);
    button->BadgeSettings().SetText(c.Text);
    EXPECT_EQ(button->Badge()->Visible(), c.BadgeVisible);
    EXPECT_EQ(button->Badge()->PulsateEnabled(), c.Pulsing);
    EXPECT_EQ(button->Badge()->Text(), c.Text);
    delete button;
  }
}

TEST_F(AdvancedButton, TheBadgeSitsOnTheChosenCornerWithTheSettingsOffsets) {
  TFixedTextMetrics metrics;
  Button->BadgeSettings().SetText("7"); // a 24 x 24 circle
  // Top right: 120 - 24 + 8 = 104 across and 0 - 8 = -8 down, so the badge sticks out over the
  // corner.
  EXPECT_EQ(Button->Badge()->Position().X(), 120 - 24 + 8);
  EXPECT_EQ(Button->Badge()->Position().Y(), -8);
  Button->BadgeSettings().SetPosition(TBadgePosition::bpBottomLeft);
  // The offsets are added with the same signs here, not mirrored: 0 + 8 = 8 across and 40 - 24 - 8
  // = 8 down.
  EXPECT_EQ(Button->Badge()->Position().X(), 8);
  EXPECT_EQ(Button->Badge()->Position().Y(), 40 - 24 - 8);
}

TEST_F(AdvancedButton, AStyleControllerTurnsTheStyleIntoTheColourScheme) {
  TCorvaneStyleController controller(nullptr);
  Button->SetStyleController(&controller);
  EXPECT_EQ(Button->ButtonStyle(), bsColorScheme);
  EXPECT_EQ(Button->CorvaneCSS().CSSClasses(), "btn btn-primary") << "no class sync yet";
  Button->ApplyCorvaneStyle();
  // The colour scheme style has no class of its own, so the sync removes btn-primary and puts
  // nothing in its place.
  EXPECT_EQ(Button->CorvaneCSS().CSSClasses(), "btn");
  const auto before = Button->RepaintCount();
  controller.SetColorScheme(TCorvaneGridColorScheme::gcsDark);
  EXPECT_GT(Button->RepaintCount(), before) << "a scheme change repaints the button";
  // The controller is a local and goes before the fixture's button, so the link is undone first.
  Button->SetStyleController(nullptr);
}

// ---- Life cycle in every freeing order ----

TEST(AdvancedButtonLifeCycle, StyleControllerFirst) {
  auto controller = std::make_unique<TCorvaneStyleController>(nullptr);
  TCorvaneAdvancedButton button(nullptr);
  button.SetStyleController(controller.get());
  // The controller dies while the button still points at it, so the button's reference has to be
  // cleared. The button's own destructor then runs with no controller left to unlink from.
  controller.reset();
  EXPECT_EQ(button.StyleController(), nullptr);
}

TEST(AdvancedButtonLifeCycle, ButtonBeforeItsStyleController) {
  TCorvaneStyleController controller(nullptr);
  auto button = std::make_unique<TCorvaneAdvancedButton>(nullptr);
  button->SetStyleController(&controller);
  button.reset();
  controller.SetColorScheme(TCorvaneGridColorScheme::gcsDanger); // calls nobody gone
}

TEST(AdvancedButtonLifeCycle, BadgeAndGlowFirst) {
  TCorvaneAdvancedButton button(nullptr);
  // Both parts belong to the button but may be deleted from outside. The accessors must then
  // return null, and the text, hover and visibility calls below have to cope with the missing
  // parts; reaching the end is their check.
  delete button.Badge();
  delete button.GlowEffect();
  EXPECT_EQ(button.Badge(), nullptr);
  EXPECT_EQ(button.GlowEffect(), nullptr);
  button.BadgeSettings().SetText("4");
  button.DoMouseEnter();
  button.SetVisible(false);
}

TEST(AdvancedButtonLifeCycle, ActionFirst) {
  auto action = std::make_unique<TAction>(nullptr);
  TCorvaneAdvancedButton button(nullptr);
  button.SetAction(action.get());
  // Freeing the action has to clear the button's link, after which a click goes to OnClick again
  // instead of a freed action.
  action.reset();
  EXPECT_EQ(button.Action(), nullptr);
  int clicks = 0;
  button.SetOnClick([&](TObject*) { ++clicks; });
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(AdvancedButtonLifeCycle, ButtonBeforeItsAction) {
  TAction action(nullptr);
  auto button = std::make_unique<TCorvaneAdvancedButton>(nullptr);
  button->SetAction(&action);
  // Executed from code, not by a control, so no component is recorded. A click records the button,
  // and freeing the button must clear that pointer again, or the action would keep a dangling one.
  action.Execute();
  EXPECT_EQ(action.ActionComponent(), nullptr);
  button->Click();
  EXPECT_EQ(action.ActionComponent(), button.get());
  button.reset();
  EXPECT_EQ(action.ActionComponent(), nullptr);
  action.SetEnabled(false); // no link left to tell
}

TEST(AdvancedButtonLifeCycle, FreedFromItsOwnClickHandler) {
  struct TCase {
    const char* Name;
    bool ThroughThePointer;
    bool StaysDownInGroup;
  };
  const TCase cases[] = {
      {"Click", false, false}, {"mouse release", true, false}, {"mouse release, latched group member", true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControl host(nullptr);
    auto* button = new TCorvaneAdvancedButton(&host);
    button->SetParent(&host);
    if (c.StaysDownInGroup) {
      button->SetStaysDown(true);
      button->SetGroupName("Tools");
    }
    bool freed = false;
    button->SetOnClick([&](TObject* Sender) {
      // The button is freed while its own Click or MouseUp is still on the stack, so after the
      // handler returns that code must not touch the object.
      delete Sender;
      freed = true;
    });
    if (c.ThroughThePointer) {
      button->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
      button->MouseUp(TMouseButton::mbLeft, {}, 5, 5);
    } else {
      button->Click();
    }
    EXPECT_TRUE(freed);
    // The child must have left the host's list, otherwise the host's destructor would delete it a
    // second time.
    EXPECT_EQ(host.ChildrenCount(), 0);
  }
}

TEST(AdvancedButtonLifeCycle, PulsingBadgeDiesWithTheButton) {
  TScopedVirtualClock clock;
  {
    TControl host(nullptr);
    auto* button = new TCorvaneAdvancedButton(&host);
    button->SetParent(&host);
    button->BadgeSettings().SetPulsateEnabled(true);
    button->BadgeSettings().SetText("9");
    // Advances into a pulse so that the animation is running when the host is freed.
    clock->Advance(200);
  }
  // The clock outlives the block, so time can go on after the button is gone. An animation that
  // survived would now step on a freed badge; the count of 0 shows that none did.
  clock->Advance(1000);
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
}

} // namespace
} // namespace corvane::testing
