// Parts that controls, bounds, brushes and components make only when first used: unset,
// they read as empty; set, cleared, fired and freed, they behave as if always there.

#include <corvane/platform/Actions.h>
#include <corvane/platform/Bounds.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Shapes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The tests create controls, bounds, shapes and components directly, without a form, and call
// their input and notification methods by hand. Typically a part is read or changed, and the test
// then checks both its value and who was told of the change. Handlers count their calls or add to
// a log that the test owns, so order and repeats show up as well as presence.
TEST(SeldomParts, ControlHandlersHintAndActionReadEmptyUntilSet) {
  TControl control(nullptr);
  // Joined with ||, so a single handler that reads as set fails the check.
  EXPECT_FALSE(control.OnClick() || control.OnMouseDown() || control.OnMouseMove() || control.OnMouseUp() ||
               control.OnMouseEnter() || control.OnMouseLeave() || control.OnTap() || control.OnKeyDown() ||
               control.OnEnter() || control.OnExit() || control.OnResize() || control.OnResized() ||
               control.OnPainting() || control.OnPaint());
  EXPECT_EQ(control.Hint(), "");
  EXPECT_EQ(control.Action(), nullptr);
  EXPECT_EQ(control.ActionLink(), nullptr);
  // Clearing what was never set, and running input without handlers, changes nothing.
  control.SetOnClick(nullptr);
  control.SetHint("");
  control.Click();
  EXPECT_FALSE(control.OnClick());
  EXPECT_EQ(control.Hint(), "");
}

TEST(SeldomParts, ControlHandlersFireOnceSetAndStopWhenCleared) {
  TControl control(nullptr);
  std::vector<std::string> log;
  // Makes a handler that logs its text whatever arguments it gets, so one helper fits events with
  // different signatures. The text is captured by value because the parameter is gone once the
  // helper returns.
  auto logs = [&](const char* text) { return [&log, text](auto&&...) { log.push_back(text); }; };
  control.SetOnResize(logs("resize"));
  control.SetOnResized(logs("resized"));
  control.SetOnMouseDown(logs("down"));
  control.SetOnMouseMove(logs("move"));
  control.SetOnMouseUp(logs("up"));
  control.SetOnClick(logs("click"));
  control.SetOnMouseEnter(logs("enter"));
  control.SetOnMouseLeave(logs("leave"));
  control.SetOnTap(logs("tap"));
  control.SetOnKeyDown(logs("key"));
  control.SetOnEnter(logs("focus in"));
  control.SetOnExit(logs("focus out"));

  // The handlers are already in place, so this first change of size is logged, resize before
  // resized.
  control.SetBounds(0, 0, 20, 10);
  control.DoMouseEnter();
  control.MouseDown(TMouseButton::mbLeft, {}, 1, 1);
  control.MouseMove({}, 2, 2);
  // Logs two entries: the release over the pressed control also raises the click, after up.
  control.MouseUp(TMouseButton::mbLeft, {}, 2, 2);
  control.DoMouseLeave();
  control.Tap({1, 1});
  std::uint16_t key = 13;
  char32_t keyChar = 0;
  control.KeyDown(key, keyChar, {});
  control.DoEnter();
  control.DoExit();
  EXPECT_EQ(log, (std::vector<std::string>{"resize", "resized", "enter", "down", "move", "up", "click", "leave",
                                           "tap", "key", "focus in", "focus out"}));

  log.clear();
  control.SetOnClick(nullptr);
  control.SetOnResize(nullptr);
  control.Click();
  // The width goes from 20 to 30. With OnResize cleared only resized is logged, so clearing one
  // handler leaves its neighbours in place.
  control.SetBounds(0, 0, 30, 10);
  EXPECT_FALSE(control.OnClick());
  EXPECT_EQ(log, (std::vector<std::string>{"resized"}));

  control.SetHint("Saves the file");
  EXPECT_EQ(control.Hint(), "Saves the file");
}

TEST(SeldomParts, ClickRunsTheActionUnlessTheControlHasItsOwnHandler) {
  // Held by a unique_ptr so that the test can destroy the action while the control still refers to
  // it.
  auto action = std::make_unique<TAction>(nullptr);
  int executed = 0, clicked = 0;
  action->SetOnExecute([&](TObject*) { ++executed; });
  TControl control(nullptr);
  control.SetAction(action.get());
  control.Click();
  control.SetOnClick([&](TObject*) { ++clicked; });
  // The control's own handler now takes the action's place, so executed stays at 1.
  control.Click();
  EXPECT_EQ(executed, 1);
  EXPECT_EQ(clicked, 1);
  // Destroying the action must clear the control's pointer and its link, or the next click would
  // reach a freed object.
  action.reset();
  EXPECT_EQ(control.Action(), nullptr);
  EXPECT_EQ(control.ActionLink(), nullptr);
  control.Click();
  EXPECT_EQ(clicked, 2);
}

TEST(SeldomParts, BoundsKeepTheirDefaultAndTellTheirChangeHandler) {
  TBounds plain;
  EXPECT_EQ(plain.DefaultValue(), TRectF{});
  EXPECT_FALSE(plain.OnChange());
  // The rectangle given here becomes both the current value and the default.
  TBounds withDefault(TRectF{1, 2, 3, 4});
  EXPECT_EQ(withDefault.DefaultValue(), (TRectF{1, 2, 3, 4}));
  EXPECT_EQ(withDefault.Rect(), (TRectF{1, 2, 3, 4}));
  int changes = 0;
  withDefault.SetOnChange([&](TObject*) { ++changes; });
  withDefault.SetLeft(5);
  // Assign reports one change for the whole rectangle, making two with SetLeft, and it leaves the
  // default of the target alone.
  withDefault.Assign(plain);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(withDefault.DefaultValue(), (TRectF{1, 2, 3, 4}));
}

TEST(SeldomParts, ControlMarginsAndPaddingStillReachTheirControl) {
  TControl parent(nullptr);
  parent.SetBounds(0, 0, 100, 100);
  auto* child = new TControl(&parent);
  child->SetParent(&parent);
  child->SetAlign(TAlignLayout::Client);
  int paddingChanges = 0;
  // This handler must not displace the link by which padding realigns the control: the child still
  // has to move below.
  parent.Padding().SetOnChange([&](TObject*) { ++paddingChanges; });
  // Four sides set together count as one change, and the client child shrinks to 10, 10, 90, 90.
  parent.Padding().SetBounds(10, 10, 10, 10);
  EXPECT_EQ(child->BoundsRect(), (TRectF{10, 10, 90, 90}));
  // A margin adds to the padding, 10 + 5 = 15 on the left, and does not run the padding's handler.
  child->Margins().SetLeft(5);
  EXPECT_EQ(child->BoundsRect(), (TRectF{15, 10, 90, 90}));
  EXPECT_EQ(paddingChanges, 1);
}

TEST(SeldomParts, ABrushChangeRepaintsItsShapeAndRunsItsOwnHandler) {
  TRectangle shape(nullptr);
  EXPECT_FALSE(shape.Fill().OnChanged());
  int changes = 0;
  shape.Stroke().SetOnChanged([&](TObject*) { ++changes; });
  // Taken after the handler is set, so that the difference covers just the two changes below.
  const auto before = shape.RepaintCount();
  shape.Fill().SetColor(0xFF112233);
  shape.Stroke().SetThickness(3);
  // One repaint each for fill and stroke: the stroke's own handler runs beside the shape's
  // repaint, not instead of it.
  EXPECT_EQ(shape.RepaintCount(), before + 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shape.Stroke().Thickness(), 3);
  EXPECT_EQ(shape.Stroke().Dash(), TStrokeDash::Solid);
}

TEST(SeldomParts, NamesAreFoundWithoutRegardToCaseAndFollowRenames) {
  TComponent owner(nullptr);
  EXPECT_TRUE(owner.Components().empty());
  auto* first = new TComponent(&owner);
  first->SetName("SaveButton");
  auto* second = new TComponent(&owner);
  second->SetName("other");
  EXPECT_EQ(owner.FindComponent("savebutton"), first);
  EXPECT_EQ(owner.FindComponent("OTHER"), second);
  // A rename must drop the old name from the lookup as well as add the new one.
  first->SetName("Store");
  EXPECT_EQ(owner.FindComponent("SaveButton"), nullptr);
  EXPECT_EQ(owner.FindComponent("store"), first);
  delete first;
  EXPECT_EQ(owner.FindComponent("Store"), nullptr);
  second->SetName("STORE"); // the name is free again
  EXPECT_EQ(owner.FindComponent("store"), second);
  // An empty name takes the component out of the lookup, but its owner keeps it, as the count of 1
  // shows.
  second->SetName("");
  EXPECT_EQ(owner.FindComponent("store"), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(SeldomParts, DataSlotsSurviveTakingAndRefillingInAnyOrder) {
  // The different starting values tell a fresh object from one filled earlier, and one type from
  // another.
  struct TFirst : TObject { int value = 1; };
  struct TSecond : TObject { int value = 2; };
  struct TThird : TObject { int value = 3; };
  TControl control(nullptr);
  control.EnsureData<TFirst>().value = 10;
  control.EnsureData<TSecond>().value = 20;
  control.EnsureData<TThird>().value = 30;
  EXPECT_EQ(control.ReleaseData<TFirst>()->value, 10);
  // The first release handed over ownership and emptied the slot, so a second finds nothing.
  EXPECT_EQ(control.ReleaseData<TFirst>(), nullptr);
  control.SetData(std::make_unique<TFirst>());
  EXPECT_EQ(control.FindData<TFirst>()->value, 1);
  // Taking one slot must not disturb the others: the third is still found by its type, with its
  // 30.
  EXPECT_EQ(control.ReleaseData<TSecond>()->value, 20);
  EXPECT_EQ(control.FindData<TSecond>(), nullptr);
  EXPECT_EQ(control.FindData<TThird>()->value, 30);
  // The slot is still filled, so this replaces the object holding 30 with a fresh one holding 3.
  control.SetData(std::make_unique<TThird>());
  EXPECT_EQ(control.FindData<TThird>()->value, 3);
  EXPECT_EQ(control.FindData<TFirst>()->value, 1);
}

TEST(SeldomParts, ALeafHasNoChildrenUntilOneArrives) {
  TControl parent(nullptr);
  EXPECT_TRUE(parent.Children().empty());
  EXPECT_EQ(parent.ChildrenCount(), 0);
  // Removing from a parent that has no children must do nothing.
  parent.RemoveObject(0);
  // Without an owner the child is freed through its parent, by DeleteChildren below.
  auto* child = new TControl(nullptr);
  child->SetParent(&parent);
  child->BringToFront();
  EXPECT_EQ(child->Index(), 0);
  parent.DeleteChildren();
  EXPECT_TRUE(parent.Children().empty());
}

} // namespace
} // namespace corvane
