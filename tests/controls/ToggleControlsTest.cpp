// The switch, the check box and the radio button: their states, what clicks, taps and keys
// do to them, the events they raise, the switch's slide on the application clock, and
// radio groups under one parent.

#include <corvane/controls/CheckBox.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Input.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// Hands the key straight to the control, so the control need not have the focus. The character
// defaults to 0 for keys that are recognised by their code alone.
void Press(TControl& Control, std::uint16_t Key, char32_t KeyChar = 0) {
  char32_t keyChar = KeyChar;
  Control.KeyDown(Key, keyChar, {});
}

// Goes through the form with form coordinates, so finding the control under the mouse and giving
// it the focus are part of the test. The point is 10 px from the left edge at half height, so the
// control must be wider than that.
void ClickAt(TForm& Form, TControl& Control) {
  const TPointF point = Control.LocalToAbsolute({10, Control.Height() / 2});
  Form.MouseDown(TMouseButton::mbLeft, {}, point.X, point.Y);
  Form.MouseUp(TMouseButton::mbLeft, {}, point.X, point.Y);
}

class SwitchTest : public ::testing::Test {
protected:
  SwitchTest() {
    form.SetWidth(400);
    form.SetHeight(200);
    toggle = new TCorvaneSwitch(&form);
    toggle->SetParent(&form);
    // The state is read inside the handler, so the list shows that IsChecked already has its new
    // value when the event is raised.
    toggle->SetOnSwitch([this](TObject* Sender) {
      EXPECT_EQ(Sender, toggle);
      states.push_back(toggle->IsChecked());
    });
  }
  // Declared before the form, so it is destroyed after it and a slide still running has its clock
  // until the switch is gone.
  TScopedVirtualClock clock;
  TForm form{nullptr};
  TCorvaneSwitch* toggle = nullptr;
  std::vector<bool> states;
};

TEST_F(SwitchTest, ClicksTapsAndKeysFlipItAndEachFlipRaisesOnSwitch) {
  ClickAt(form, *toggle);
  toggle->Tap({5, 5});
  Press(*toggle, vk::Space);
  Press(*toggle, vk::Return);
  Press(*toggle, vk::Letter('A')); // other keys do nothing
  // Four entries for five inputs: the click, the tap, Space and Return each flip the state, and
  // the letter adds nothing.
  EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(toggle->IsFocused()) << "a click gives it the keyboard";
}

TEST_F(SwitchTest, SettingTheSameStateRaisesNothingAndADisabledSwitchIgnoresInput) {
  // A new switch is off, so this sets the state it already has.
  toggle->SetIsChecked(false);
  toggle->SetEnabled(false);
  ClickAt(form, *toggle);
  toggle->Tap({5, 5});
  Press(*toggle, vk::Space);
  EXPECT_TRUE(states.empty());
  EXPECT_FALSE(toggle->IsChecked());
}

TEST_F(SwitchTest, TheThumbSlidesToItsSideInAboutAHundredAndFiftyMilliseconds) {
  toggle->SetIsChecked(true);
  EXPECT_TRUE(toggle->IsChecked()) << "the state changes at once, the thumb follows";
  // The clock has not moved yet, so no frame has been drawn and the thumb is still at the off
  // side.
  EXPECT_EQ(toggle->ThumbPosition(), 0);
  clock->Advance(75);
  // At half of the 150 ms the thumb must be under way but not there. The wide range leaves room
  // for the frame timing.
  EXPECT_GT(toggle->ThumbPosition(), 0.3F);
  EXPECT_LT(toggle->ThumbPosition(), 1.0F);
  clock->Advance(100); // the slide's last frame falls within a frame's time of 150 ms
  EXPECT_EQ(toggle->ThumbPosition(), 1);
  EXPECT_FALSE(toggle->IsSliding());
}

TEST_F(SwitchTest, ASlideReversedHalfwayReturnsFromWhereTheThumbIs) {
  toggle->SetIsChecked(true);
  clock->Advance(75);
  const float halfway = toggle->ThumbPosition();
  toggle->SetIsChecked(false);
  EXPECT_EQ(toggle->ThumbPosition(), halfway) << "no jump";
  // A frame takes about 16.7 ms, so 20 ms contains at least one, and the thumb must already have
  // turned back.
  clock->Advance(20); // at least one frame
  EXPECT_LT(toggle->ThumbPosition(), halfway);
  clock->Advance(150);
  EXPECT_EQ(toggle->ThumbPosition(), 0);
}

TEST_F(SwitchTest, TheThumbPositionStaysWithinTheTrack) {
  // NaN compares false with everything, so it would slip through a plain range test in the setter.
  // For the same reason both checks below fail if it is stored.
  for (const float value : {-3.0F, 7.0F, std::numeric_limits<float>::quiet_NaN()}) {
    toggle->SetThumbPosition(value);
    EXPECT_GE(toggle->ThumbPosition(), 0);
    EXPECT_LE(toggle->ThumbPosition(), 1);
  }
}

TEST(CheckBox, ClicksWalkThroughTheStatesAllowGrayedLetsThemReach) {
  using enum TCorvaneCheckState;
  struct TCase {
    bool AllowGrayed;
    TCorvaneCheckState Start;
    std::vector<TCorvaneCheckState> AfterEachClick;
  };
  // Without AllowGrayed the clicks alternate between two states; with it they go round three, and
  // grayed follows checked.
  const TCase cases[] = {
      {false, csUnchecked, {csChecked, csUnchecked, csChecked}},
      {true, csUnchecked, {csChecked, csGrayed, csUnchecked, csChecked}},
      {false, csGrayed, {csUnchecked, csChecked}}, // code may set grayed; a click leaves it
  };
  for (const TCase& c : cases) {
    TCorvaneCheckBox box(nullptr);
    box.SetAllowGrayed(c.AllowGrayed);
    box.SetState(c.Start);
    int changes = 0;
    // Attached after the start state is set, so only the clicks are counted.
    box.SetOnChange([&](TObject*) { ++changes; });
    std::vector<TCorvaneCheckState> seen;
    for (std::size_t i = 0; i < c.AfterEachClick.size(); ++i) {
      box.Click();
      seen.push_back(box.State());
    }
    EXPECT_EQ(seen, c.AfterEachClick);
    EXPECT_EQ(changes, static_cast<int>(c.AfterEachClick.size()));
  }
}

TEST(CheckBox, IsCheckedReadsAndWritesTheCheckedState) {
  TCorvaneCheckBox box(nullptr);
  int changes = 0;
  box.SetOnChange([&](TObject*) { ++changes; });
  box.SetIsChecked(true);
  EXPECT_EQ(box.State(), TCorvaneCheckState::csChecked);
  // Already checked, so this must not count as a change.
  box.SetIsChecked(true);
  box.SetState(TCorvaneCheckState::csGrayed);
  EXPECT_FALSE(box.IsChecked());
  // IsChecked is false for a grayed box as well, yet this call must still move it to unchecked. A
  // setter that compared only the boolean would return early.
  box.SetIsChecked(false);
  EXPECT_EQ(box.State(), TCorvaneCheckState::csUnchecked);
  // The three changes are to checked, to grayed and to unchecked.
  EXPECT_EQ(changes, 3);
  Press(box, vk::Space);
  EXPECT_TRUE(box.IsChecked());
}

class RadioGroupTest : public ::testing::Test {
protected:
  // The form owns each button whatever its parent is. OnChange is attached last, so parenting and
  // naming the group leave no entries in the list.
  TCorvaneRadioButton* Add(TFmxObject* Parent, const std::string& Group) {
    auto* radio = new TCorvaneRadioButton(&form);
    radio->SetParent(Parent);
    radio->SetGroupName(Group);
    radio->SetOnChange([this, radio](TObject*) { changes.push_back(radio); });
    return radio;
  }
  TForm form{nullptr};
  std::vector<TCorvaneRadioButton*> changes;
};

TEST_F(RadioGroupTest, CheckingOneUnchecksTheOthersOfItsGroupUnderTheSameParentOnly) {
  TCorvaneRadioButton* small = Add(&form, "size");
  TCorvaneRadioButton* large = Add(&form, "size");
  TCorvaneRadioButton* red = Add(&form, "colour");
  auto* box = new TControl(&form);
  box->SetParent(&form);
  TCorvaneRadioButton* elsewhere = Add(box, "size");
  small->SetIsChecked(true);
  red->SetIsChecked(true);
  elsewhere->SetIsChecked(true);
  // A click takes the same path as setting the state: it checks this button and clears the one
  // checked before in its group.
  large->Click();
  EXPECT_FALSE(small->IsChecked());
  EXPECT_TRUE(large->IsChecked());
  EXPECT_TRUE(red->IsChecked()) << "another group";
  EXPECT_TRUE(elsewhere->IsChecked()) << "another parent";
  // The order matters: the button that loses the check reports its change before the one that
  // gains it, so small appears a second time ahead of large.
  EXPECT_EQ(changes, (std::vector<TCorvaneRadioButton*>{small, red, elsewhere, small, large}));
}

TEST_F(RadioGroupTest, AClickNeverUnchecksAndJoiningAGroupWithACheckedMemberUnchecks) {
  TCorvaneRadioButton* first = Add(&form, "a");
  TCorvaneRadioButton* second = Add(&form, "b");
  first->SetIsChecked(true);
  first->Click();
  EXPECT_TRUE(first->IsChecked());
  second->SetIsChecked(true);
  // Two members of one group would now be checked. The newcomer gives way and the member already
  // there keeps its check.
  second->SetGroupName("a");
  EXPECT_FALSE(second->IsChecked());
  EXPECT_TRUE(first->IsChecked());
}

TEST_F(RadioGroupTest, ArrowsMoveTheCheckAndTheFocusThroughTheGroupAndWrapAround) {
  TCorvaneRadioButton* one = Add(&form, "g");
  TCorvaneRadioButton* two = Add(&form, "g");
  TCorvaneRadioButton* off = Add(&form, "g");
  TCorvaneRadioButton* three = Add(&form, "g");
  // Placed between two and three, so the arrows must step over it in both directions.
  off->SetEnabled(false);
  one->SetIsChecked(true);
  one->SetFocus();
  struct TStep {
    std::uint16_t Key;
    TCorvaneRadioButton* Expected;
  };
  // Right goes from two past the disabled button to three, Down wraps from the last to the first,
  // Up wraps back, and Left passes the disabled button again.
  const TStep steps[] = {{vk::Down, two}, {vk::Right, three}, {vk::Down, one}, {vk::Up, three}, {vk::Left, two}};
  for (const TStep& step : steps) {
    // Asked for anew at each step, because the focus moves with the check and the next key belongs
    // to the button that now has it.
    auto* focused = dynamic_cast<TCorvaneRadioButton*>(form.Focused());
    ASSERT_NE(focused, nullptr);
    Press(*focused, step.Key);
    EXPECT_TRUE(step.Expected->IsChecked());
    EXPECT_EQ(form.Focused(), step.Expected) << "the disabled member is passed over";
  }
  EXPECT_FALSE(off->IsChecked());
}

} // namespace
} // namespace corvane::testing
