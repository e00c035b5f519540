// Focus, tab order and mouse routing through a form.

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Drives a form with focus calls, key presses and mouse events, and checks which control ends up
// focused, hovered, pressed or clicked. Add puts named controls into the form, and their enter and
// exit handlers write to the shared log, which shows the order of focus changes. The tests then
// act on the form or on a control and read the result from the form, the control or the log.
class Focus : public ::testing::Test {
protected:
  TForm form{nullptr};
  std::vector<std::string> log;

  // The form owns each control even when another parent is given. The handlers capture the name by
  // value because they run long after this call has returned.
  TControl* Add(const std::string& name, int tabOrder, bool canFocus = true, TFmxObject* parent = nullptr) {
    auto* c = new TControl(&form);
    c->SetName(name);
    c->SetCanFocus(canFocus);
    c->SetTabOrder(tabOrder);
    c->SetBounds(0, 0, 50, 20);
    c->SetOnEnter([this, name](TObject*) { log.push_back("enter " + name); });
    c->SetOnExit([this, name](TObject*) { log.push_back("exit " + name); });
    c->SetParent(parent != nullptr ? parent : &form);
    return c;
  }
  std::string FocusedName() const { return form.Focused() ? form.Focused()->Name() : "none"; }
};

TEST_F(Focus, SetFocusMovesFocusWithEnterAndExit) {
  TControl* a = Add("A", 0);
  TControl* b = Add("B", 1);
  a->SetFocus();
  b->SetFocus();
  EXPECT_TRUE(b->IsFocused());
  EXPECT_FALSE(a->IsFocused());
  // The old control's exit has to come before the new one's enter.
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
}

TEST_F(Focus, ControlsThatCannotTakeFocusAreSkipped) {
  TControl* label = Add("Label", 0, /*canFocus=*/false);
  label->SetFocus();
  EXPECT_EQ(form.Focused(), nullptr);
  TControl* edit = Add("Edit", 1);
  edit->SetEnabled(false);
  edit->SetFocus();
  EXPECT_EQ(form.Focused(), nullptr);
}

TEST_F(Focus, TabFollowsTabOrderThenWrapsAndShiftTabGoesBack) {
  Add("Third", 2);
  Add("First", 0);
  // Shares tab order 1 with Second but cannot take focus, so Tab must pass over it. The controls
  // are also added out of order, so creation order cannot give the expected result.
  Add("Skipped", 1, false);
  Add("Second", 1);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    std::uint16_t key = vk::Tab;
    char32_t ch = 0;
    form.KeyDown(key, ch, {});
    order.push_back(FocusedName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third", "First"}));
  std::uint16_t key = vk::Tab;
  char32_t ch = 0;
  form.KeyDown(key, ch, {TShiftStateFlag::ssShift});
  EXPECT_EQ(FocusedName(), "Third");
}

// The panel takes no focus itself, but its place, 1, decides when its children are reached.
// Inner's 0 counts only inside the panel and does not compete with Outer's 0.
TEST_F(Focus, TabDescendsIntoContainersInTheirPlace) {
  TControl* panel = Add("Panel", 1, false);
  Add("Inner", 0, true, panel);
  Add("Outer", 0);
  Add("Last", 2);
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    form.SelectNextControl();
    order.push_back(FocusedName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Outer", "Inner", "Last"}));
}

TEST_F(Focus, HidingOrDeletingTheFocusedControlClearsFocus) {
  TControl* a = Add("A", 0);
  TControl* b = Add("B", 1);
  a->SetFocus();
  a->SetVisible(false);
  EXPECT_EQ(form.Focused(), nullptr);
  b->SetFocus();
  // The form must drop its pointer to the focused control as part of the deletion.
  delete b;
  EXPECT_EQ(form.Focused(), nullptr);
}

TEST_F(Focus, MouseRoutingHoverPressAndClick) {
  TControl* a = Add("A", 0);
  a->SetBounds(10, 10, 50, 20);
  int clicks = 0;
  a->SetOnClick([&](TObject*) { ++clicks; });
  form.MouseMove({}, 20, 15);
  EXPECT_TRUE(a->IsMouseOver());
  form.MouseDown(TMouseButton::mbLeft, {}, 20, 15);
  EXPECT_TRUE(a->IsPressed());
  EXPECT_TRUE(a->IsFocused()) << "a press focuses a control that can take focus";
  form.MouseUp(TMouseButton::mbLeft, {}, 20, 15);
  EXPECT_EQ(clicks, 1);
  form.MouseDown(TMouseButton::mbLeft, {}, 20, 15);
  // The press was inside (10, 10, 60, 30) but the release is not, so there is no click. The hover
  // ends with this event, without a MouseMove.
  form.MouseUp(TMouseButton::mbLeft, {}, 200, 200);
  EXPECT_EQ(clicks, 1) << "releasing outside is no click";
  EXPECT_FALSE(a->IsMouseOver());
}

TEST_F(Focus, ClickHandlerThatDeletesItsControlIsSafe) {
  TControl* a = Add("A", 0);
  // Deleting the control also destroys the event whose handler is running, so the handler touches
  // nothing afterwards, and the form must not use the control once the click returns.
  a->SetOnClick([a](TObject*) { delete a; });
  form.MouseMove({}, 5, 5);
  form.MouseDown(TMouseButton::mbLeft, {}, 5, 5);
  form.MouseUp(TMouseButton::mbLeft, {}, 5, 5);
  EXPECT_EQ(form.ChildrenCount(), 0);
  EXPECT_EQ(form.Hovered(), nullptr);
  EXPECT_EQ(form.Focused(), nullptr);
}

} // namespace
} // namespace corvane
