// Advanced buttons whose actions switch tabs: a button is disabled while its tab is the one
// shown, every linked button follows the tab control after the tab control's own handler,
// and buttons, actions and the tab control may go in any order.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Actions.h>
#include <corvane/platform/TabControl.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

constexpr int TabCount = 3;

// A tab control of three tabs and, for each tab, a tab-changing action and a button with it.
// Everything is owned here, so a test may free any piece in any order.
struct TTabScene {
  TTabScene() {
    Tabs = std::make_unique<TTabControl>(nullptr);
    for (int i = 0; i < TabCount; ++i) {
      auto* tab = new TTabItem(nullptr); // freed with the tab control, its parent
      tab->SetParent(Tabs.get());
      Actions[i] = std::make_unique<TChangeTabAction>(nullptr);
      Actions[i]->SetTab(tab);
      Buttons[i] = std::make_unique<TCorvaneAdvancedButton>(nullptr);
      Buttons[i]->SetAction(Actions[i].get());
    }
  }

  std::unique_ptr<TTabControl> Tabs;
  std::array<std::unique_ptr<TChangeTabAction>, TabCount> Actions;
  std::array<std::unique_ptr<TCorvaneAdvancedButton>, TabCount> Buttons;
};

std::vector<bool> EnabledStates(const TTabScene& Scene) {
  std::vector<bool> states;
  for (const auto& button : Scene.Buttons) states.push_back(button->Enabled());
  return states;
}

TEST(AdvancedButtonTabs, TheButtonForTheShownTabIsDisabled) {
  TTabScene scene;
  for (const auto& button : scene.Buttons) EXPECT_EQ(button->LinkedTabControl(), scene.Tabs.get());
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{false, true, true}));
  scene.Tabs->SetTabIndex(2);
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{true, true, false}));
  scene.Buttons[1]->Click();
  EXPECT_EQ(scene.Tabs->TabIndex(), 1) << "the action switches the tab";
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{true, false, true}));
}

TEST(AdvancedButtonTabs, TheTabControlsOwnHandlerRunsFirst) {
  TTabScene scene;
  std::vector<bool> seenByHandler;
  scene.Tabs->SetOnChange([&](TObject*) { seenByHandler = EnabledStates(scene); });
  scene.Tabs->SetTabIndex(1);
  EXPECT_EQ(seenByHandler, (std::vector<bool>{false, true, true})) << "the buttons had not followed yet";
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{true, false, true}));
}

TEST(AdvancedButtonTabs, AHandlerSwitchingTabsAgainLeavesEveryButtonRight) {
  TTabScene scene;
  scene.Tabs->SetOnChange([&](TObject*) {
    if (scene.Tabs->TabIndex() == 1) scene.Tabs->SetTabIndex(2);
  });
  scene.Tabs->SetTabIndex(1);
  EXPECT_EQ(scene.Tabs->TabIndex(), 2);
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{true, true, false}));
}

TEST(AdvancedButtonTabs, AnotherActionOrNoneEndsTheLink) {
  TTabScene scene;
  TAction plain(nullptr);
  plain.SetCaption("Plain");
  scene.Buttons[0]->SetAction(&plain);
  EXPECT_EQ(scene.Buttons[0]->LinkedTabControl(), nullptr);
  EXPECT_TRUE(scene.Buttons[0]->Enabled());
  EXPECT_EQ(scene.Buttons[0]->Text(), "Plain");
  scene.Buttons[1]->SetAction(nullptr);
  EXPECT_EQ(scene.Buttons[1]->LinkedTabControl(), nullptr);
  scene.Buttons[1]->SetEnabled(true);
  scene.Tabs->SetTabIndex(1);
  EXPECT_TRUE(scene.Buttons[1]->Enabled()) << "an unlinked button no longer follows";
}

TEST(AdvancedButtonTabs, ActionEnabledStateByKindOfAction) {
  TTabScene scene;
  TChangeTabAction withoutTab(nullptr);
  TAction disabled(nullptr);
  disabled.SetEnabled(false);
  TBasicAction basic(nullptr);
  EXPECT_FALSE(ActionEnabledState(nullptr, scene.Actions[0].get())) << "its tab is shown";
  EXPECT_TRUE(ActionEnabledState(nullptr, scene.Actions[1].get()));
  EXPECT_TRUE(ActionEnabledState(nullptr, &withoutTab));
  EXPECT_FALSE(ActionEnabledState(nullptr, &disabled));
  EXPECT_TRUE(ActionEnabledState(nullptr, &basic));
  EXPECT_TRUE(ActionEnabledState(nullptr, nullptr));
}

TEST(AdvancedButtonTabs, TheIdleStepCatchesUpWithChangesNobodyAnnounced) {
  TScopedVirtualClock clock;
  TTabScene scene;
  // Pointing the first action at the second tab tells no button.
  scene.Actions[0]->SetTab(scene.Tabs->Tabs(1));
  scene.Actions[1]->SetTab(scene.Tabs->Tabs(0));
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{false, true, true}));
  clock->Advance(0);
  EXPECT_EQ(EnabledStates(scene), (std::vector<bool>{true, false, true}));

  TAction save(nullptr);
  bool saving = false;
  save.SetOnUpdate([&](TObject*) { save.SetEnabled(!saving); });
  scene.Buttons[2]->SetAction(&save);
  saving = true;
  clock->Advance(0);
  EXPECT_FALSE(scene.Buttons[2]->Enabled());
  saving = false;
  clock->Advance(0);
  EXPECT_TRUE(scene.Buttons[2]->Enabled());
}

// ---- Any order of ending links and freeing ----

enum class TEnding : std::uint8_t {
  enUnlink,     // UnlinkTabControl, the action stays
  enFreeButton, // the button goes
  enFreeAction, // the action goes, the button stays
};

// One step of an order: a button's ending, or (Button == -1) freeing the tab control.
struct TStep {
  int Button;
  TEnding Ending;
};

std::string Describe(const std::vector<TStep>& Order) {
  static constexpr const char* Names[] = {"unlink", "free button", "free action"};
  std::string text;
  for (const TStep& step : Order) {
    if (!text.empty()) text += ", ";
    text += step.Button < 0 ? std::string("free tab control")
                            : std::string(Names[static_cast<int>(step.Ending)]) + " " + std::to_string(step.Button);
  }
  return text;
}

// Every order of the three buttons' endings, each of the three kinds of ending per button,
// with the tab control freed before, between or after them.
std::vector<std::vector<TStep>> AllOrders() {
  std::vector<std::vector<TStep>> orders;
  std::array<int, TabCount> buttons{0, 1, 2};
  do {
    for (int kinds = 0; kinds < 27; ++kinds) {
      for (int tabsAt = 0; tabsAt <= TabCount; ++tabsAt) {
        std::vector<TStep> order;
        for (int i = 0, k = kinds; i < TabCount; ++i, k /= 3) {
          if (i == tabsAt) order.push_back({-1, TEnding::enUnlink});
          order.push_back({buttons[i], static_cast<TEnding>(k % 3)});
        }
        if (tabsAt == TabCount) order.push_back({-1, TEnding::enUnlink});
        orders.push_back(order);
      }
    }
  } while (std::next_permutation(buttons.begin(), buttons.end()));
  return orders;
}

TEST(AdvancedButtonTabs, LinksStayValidInEveryOrderOfEndingAndFreeing) {
  for (const std::vector<TStep>& order : AllOrders()) {
    SCOPED_TRACE(Describe(order));
    TTabScene scene;
    int ownHandlerCalls = 0;
    scene.Tabs->SetOnChange([&](TObject*) { ++ownHandlerCalls; });
    std::array<bool, TabCount> following{true, true, true};
    for (const TStep& step : order) {
      if (step.Button < 0) {
        scene.Tabs.reset();
        for (const auto& button : scene.Buttons) {
          if (button) {
            EXPECT_EQ(button->LinkedTabControl(), nullptr);
          }
        }
        continue;
      }
      following[step.Button] = false;
      switch (step.Ending) {
      case TEnding::enUnlink:
        if (scene.Buttons[step.Button]) scene.Buttons[step.Button]->UnlinkTabControl();
        break;
      case TEnding::enFreeButton: scene.Buttons[step.Button].reset(); break;
      case TEnding::enFreeAction: scene.Actions[step.Button].reset(); break;
      }
      if (!scene.Tabs) continue;
      // Show each tab in turn: the tab control's handler always runs, the buttons still
      // following are re-evaluated, the others are left as they are.
      for (const auto& button : scene.Buttons) {
        if (button) button->SetEnabled(true);
      }
      for (int turn = 1; turn <= TabCount; ++turn) {
        const int shown = (scene.Tabs->TabIndex() + 1) % TabCount;
        const int callsBefore = ownHandlerCalls;
        scene.Tabs->SetTabIndex(shown);
        EXPECT_EQ(ownHandlerCalls, callsBefore + 1);
        for (int i = 0; i < TabCount; ++i) {
          if (!scene.Buttons[i]) continue;
          if (following[i]) {
            EXPECT_EQ(scene.Buttons[i]->Enabled(), i != shown) << "button " << i;
          } else {
            EXPECT_TRUE(scene.Buttons[i]->Enabled()) << "button " << i << " no longer follows";
          }
        }
      }
    }
  }
}

} // namespace
} // namespace corvane::testing
