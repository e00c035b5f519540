// Tab controls, actions and their links, the scroll box and popup menus.

#include <corvane/platform/Actions.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/platform/TabControl.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace corvane {
namespace {

// Exercises tab pages, actions linked to controls, a scroll box and a popup menu through their
// public calls, without showing a window. The tab tests share this fixture, which puts two pages
// into a 300 x 200 tab control and counts its change events. The action tests follow a change from
// the action through its link to the control, and then delete actions, controls and lists in
// different orders to see that no side keeps a pointer to a freed one. The remaining tests check
// the scroll limits and that a disabled menu item ignores clicks.
class Tabs : public ::testing::Test {
protected:
  TForm form{nullptr};
  TTabControl* tabs = nullptr;
  TTabItem* first = nullptr;
  TTabItem* second = nullptr;
  int changes = 0;

  void SetUp() override {
    tabs = new TTabControl(&form);
    tabs->SetParent(&form);
    tabs->SetBounds(0, 0, 300, 200);
    // The handler is attached before any page exists, so the first page becoming active already
    // counts as a change and every test starts with changes at 1.
    tabs->SetOnChange([this](TObject*) { ++changes; });
    first = new TTabItem(&form);
    first->SetParent(tabs);
    second = new TTabItem(&form);
    second->SetParent(tabs);
  }
};

TEST_F(Tabs, FirstTabIsActiveAndOnlyTheActiveTabShows) {
  EXPECT_EQ(tabs->ActiveTab(), first);
  EXPECT_TRUE(first->Visible());
  EXPECT_FALSE(second->Visible());
  EXPECT_EQ(second->TabControl(), tabs);
  // The hidden page is sized as well, so it needs no layout when it is switched to.
  EXPECT_EQ(second->Width(), 300);
  tabs->SetTabIndex(1);
  EXPECT_TRUE(second->IsSelected());
  EXPECT_FALSE(first->Visible());
  // The second page is already active, so this call must not raise another change; the count stays
  // at 2.
  tabs->SetActiveTab(second);
  EXPECT_EQ(changes, 2) << "one change for the first tab arriving, one for the switch";
}

TEST_F(Tabs, PagesSitBelowTheStripAndKeepTheirChildrenOffTheEdges) {
  EXPECT_EQ(first->BoundsRect(), (TRectF{0, TTabControl::TabHeight, 300, 200}));
  tabs->SetHeight(260);
  // The page that is not showing follows the new height too.
  EXPECT_EQ(second->Height(), 260 - TTabControl::TabHeight);
  auto* label = new TControl(&form);
  label->SetParent(first);
  label->SetAlign(TAlignLayout::Top);
  // Alignment works inside the page's padding, so a control aligned to the top starts at the
  // padding and not at 0.
  EXPECT_EQ(label->Position().X(), TTabItem::PagePadding);
}

TEST_F(Tabs, AClickOnATabInTheStripShowsIt) {
  first->SetText("Orders");
  second->SetText("Customers");
  const TRectF one = tabs->TabRect(0);
  const TRectF two = tabs->TabRect(1);
  EXPECT_EQ(two.Left, one.Right) << "side by side";
  EXPECT_GT(two.Width(), one.Width()) << "as wide as their texts";
  // An index past the last tab yields an empty rectangle instead of failing.
  EXPECT_EQ(tabs->TabRect(2), TRectF{});
  tabs->MouseDown(TMouseButton::mbLeft, {}, two.CenterPoint().X, two.CenterPoint().Y);
  EXPECT_EQ(tabs->ActiveTab(), second);
  tabs->MouseDown(TMouseButton::mbLeft, {}, two.Right + 40, 10); // past the last tab
  tabs->MouseDown(TMouseButton::mbLeft, {}, one.CenterPoint().X, 100); // on the page
  EXPECT_EQ(tabs->ActiveTab(), second);
}

TEST_F(Tabs, CtrlTabAndCtrlShiftTabWalkTheTabsRoundTheEnds) {
  auto* third = new TTabItem(&form);
  third->SetParent(tabs);
  // The keys are sent to the form and not to the tabs, so the tabs must hold the focus for the
  // form to pass them on.
  tabs->SetFocus();
  struct TStep {
    TShiftState Shift;
    TTabItem* Expected;
  };
  const TShiftState ctrl{TShiftStateFlag::ssCtrl};
  const TShiftState back{TShiftStateFlag::ssCtrl, TShiftStateFlag::ssShift};
  // The steps build on each other, starting from the first tab: forward to the second and third,
  // round the end to the first, then backward round the start to the third.
  const TStep steps[] = {{ctrl, second}, {ctrl, third}, {ctrl, first}, {back, third}};
  for (const TStep& step : steps) {
    std::uint16_t key = vk::Tab;
    char32_t c = 0;
    form.KeyDown(key, c, step.Shift);
    EXPECT_EQ(tabs->ActiveTab(), step.Expected);
    EXPECT_EQ(form.Focused(), tabs) << "the focus stays on the tabs";
  }
}

TEST_F(Tabs, DeletingTheActiveTabActivatesTheFirstRemaining) {
  // The tab to be deleted is made active first; otherwise the first tab would be active anyway and
  // the test would prove nothing.
  tabs->SetActiveTab(second);
  delete second;
  EXPECT_EQ(tabs->ActiveTab(), first);
  EXPECT_TRUE(first->Visible());
}

TEST_F(Tabs, ChangeTabActionSwitchesAndForgetsADeletedTab) {
  auto* action = new TChangeTabAction(&form);
  action->SetTab(second);
  EXPECT_TRUE(action->Execute());
  EXPECT_EQ(tabs->ActiveTab(), second);
  // The action belongs to the form and outlives the tab, so it has to drop its pointer when the
  // tab goes.
  delete second;
  EXPECT_EQ(action->Tab(), nullptr);
}

TEST(Actions, ChangesReachLinkedClientsUntilUnlinked) {
  TForm form(nullptr);
  auto* action = new TAction(&form);
  auto* client = new TControl(&form);
  auto link = std::make_unique<TActionLink>(client);
  link->SetAction(action);
  action->SetEnabled(false);
  action->SetVisible(false);
  action->SetHint("Saves the file");
  EXPECT_FALSE(client->Enabled());
  EXPECT_FALSE(client->Visible());
  EXPECT_EQ(client->Hint(), "Saves the file");
  // Unlinking leaves the client with the values it last received. Enabling the action afterwards
  // does not reach it, so it stays disabled.
  link->SetAction(nullptr);
  action->SetEnabled(true);
  EXPECT_FALSE(client->Enabled());
}

TEST(Actions, ExecuteAndUpdateRunTheirHandlers) {
  TAction action(nullptr);
  // Without a handler there is nothing to run, and Execute reports that by returning false.
  EXPECT_FALSE(action.Execute());
  int executed = 0, updated = 0;
  action.SetOnExecute([&](TObject*) { ++executed; });
  action.SetOnUpdate([&](TObject*) { ++updated; });
  // A link without a client still forwards Execute and Update to its action.
  TActionLink link(nullptr);
  link.SetAction(&action);
  EXPECT_TRUE(link.Execute());
  EXPECT_TRUE(link.Update());
  EXPECT_EQ(executed, 1);
  EXPECT_EQ(updated, 1);
}

TEST(Actions, ActionDeletedBeforeItsLinkIsForgotten) {
  auto link = std::make_unique<TActionLink>(nullptr);
  auto* action = new TAction(nullptr);
  link->SetAction(action);
  delete action;
  EXPECT_EQ(link->Action(), nullptr);
  // The link outlives its action here. Had it kept the old pointer, Execute would run on freed
  // memory; instead it returns false, as with no action.
  EXPECT_FALSE(link->Execute());
}

TEST(Actions, TheIdleStepUpdatesTheLinksOfLiveControlsOnly) {
  TForm form(nullptr);
  auto* action = new TAction(&form);
  bool busy = false;
  int updates = 0;
  action->SetOnUpdate([&](TObject*) {
    ++updates;
    // The handler changes the action's state, which then travels through the link to the running
    // control, so the checks on its Enabled cover the whole path.
    action->SetEnabled(!busy);
  });
  auto* running = new TControl(&form);
  running->SetAction(action);
  auto* designed = new TControl(&form);
  designed->SetDesigning(true);
  designed->SetAction(action);
  auto* loading = new TControl(&form);
  loading->BeginLoading();
  loading->SetAction(action);

  busy = true;
  Application().Idle();
  EXPECT_EQ(updates, 1) << "only the running control's link asks the action";
  EXPECT_FALSE(running->Enabled());
  // Once reading has ended and Loaded has run, this control's link takes part as well. The second
  // idle step therefore makes two updates, 1 + 2 = 3, while the designed control is still left
  // out.
  loading->EndReading();
  loading->Loaded();
  busy = false;
  Application().Idle();
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(running->Enabled());
}

TEST(Actions, AnUpdateHandlerMayFreeLinkedControls) {
  // The application object is shared by all tests in the process, so the count is compared with
  // its value at the start and not with zero.
  const int linksBefore = Application().ActionLinkCount();
  TForm form(nullptr);
  auto* action = new TAction(&form);
  std::vector<TControl*> controls;
  for (int i = 0; i < 3; ++i) {
    controls.push_back(new TControl(&form));
    controls.back()->SetAction(action);
  }
  int updates = 0;
  action->SetOnUpdate([&](TObject*) {
    ++updates;
    // The loop variable is a reference to the stored pointer, so setting it to null changes the
    // vector. A second run of the handler would then delete null pointers, which does nothing.
    for (TControl*& control : controls) {
      delete control;
      control = nullptr;
    }
  });
  Application().Idle();
  EXPECT_EQ(updates, 1) << "the links freed meanwhile are skipped";
  EXPECT_EQ(Application().ActionLinkCount(), linksBefore);
}

TEST(Actions, AnActionListAndItsActionsMayGoInEitherOrder) {
  for (bool listFirst : {true, false}) {
    SCOPED_TRACE(listFirst ? "list first" : "actions first");
    // The list is declared first and so destroyed last. In the second pass the remaining action is
    // therefore also freed while its list still exists.
    auto list = std::make_unique<TActionList>(nullptr);
    auto first = std::make_unique<TAction>(nullptr);
    auto second = std::make_unique<TChangeTabAction>(nullptr);
    first->SetActionList(list.get());
    second->SetActionList(list.get());
    ASSERT_EQ(list->ActionCount(), 2);
    EXPECT_EQ(list->Actions(1), second.get());
    EXPECT_EQ(list->Actions(2), nullptr);
    if (listFirst) {
      list.reset();
      EXPECT_EQ(first->ActionList(), nullptr);
      EXPECT_EQ(second->GetParentComponent(), nullptr);
    } else {
      first.reset();
      EXPECT_EQ(list->ActionCount(), 1);
      // The gap closes when an action goes, so the second action moves from index 1 to index 0.
      EXPECT_EQ(list->Actions(0), second.get());
    }
  }
}

TEST(ScrollBox, ViewportStaysInsideTheContent) {
  TForm form(nullptr);
  auto* box = new TVertScrollBox(&form);
  box->SetParent(&form);
  box->SetBounds(0, 0, 200, 100);
  auto* tall = new TControl(&form);
  tall->SetBounds(0, 0, 200, 300);
  tall->SetParent(box);
  EXPECT_EQ(box->ContentBounds(), (TRectF{0, 0, 200, 300}));
  box->SetViewportPosition({0, 500});
  // The content is 300 high and the view 100, so the furthest offset is 300 - 100 = 200. A request
  // for 500 stops there, and one for -5 stops at 0.
  EXPECT_EQ(box->ViewportPosition(), (TPointF{0, 200}));
  box->SetViewportPosition({0, -5});
  EXPECT_EQ(box->ViewportPosition(), (TPointF{0, 0}));
  box->SetViewportPosition({0, 50});
  // Scrolling moves the child's absolute position and leaves its own bounds alone: an offset of 50
  // puts its top at -50, and hit testing has to use the same shift.
  EXPECT_EQ(tall->LocalToAbsolute({0, 0}), (TPointF{0, -50}));
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), tall);
}

TEST(PopupMenu, ItemsClickWhenEnabled) {
  TPopupMenu menu(nullptr);
  auto* item = new TMenuItem(&menu);
  item->SetParent(&menu);
  item->SetText("Controls Layout");
  int clicks = 0;
  item->SetOnClick([&](TObject*) { ++clicks; });
  menu.Popup(10, 20);
  EXPECT_TRUE(menu.IsOpen());
  // This check stops the test on failure, because the next line indexes the first item.
  ASSERT_EQ(menu.Items().size(), 1u);
  menu.Items()[0]->Click();
  item->SetEnabled(false);
  item->Click();
  EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace corvane
