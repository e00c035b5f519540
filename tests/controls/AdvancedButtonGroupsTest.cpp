// Toggle groups of advanced buttons: which buttons form a group, where each sits in a joined
// bar, how selection moves between members, and the class-string operations the button
// offers on itself.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

using enum TCorvaneAdvancedButton::TGroupPosition;
using TGroupPosition = TCorvaneAdvancedButton::TGroupPosition;

class AdvancedButtonGroups : public ::testing::Test {
protected:
  // A button under Host at X, in child order of the calls.
  TCorvaneAdvancedButton* AddButton(const std::string& GroupName, float X, TControl* Parent = nullptr) {
    auto* button = new TCorvaneAdvancedButton(&Host);
    button->SetParent(Parent != nullptr ? Parent : &Host);
    button->SetGroupName(GroupName);
    button->Position().SetX(X);
    return button;
  }

  TControl Host{nullptr};
};

TEST_F(AdvancedButtonGroups, PositionInTheJoinedBarForEveryArrangement) {
  struct TMember {
    const char* GroupName;
    float X;
    TGroupPosition Expected;
  };
  struct TCase {
    const char* Name;
    bool KeepGroupTogether;
    std::vector<TMember> Members; // in child order
  };
  const TCase cases[] = {
      {"three in order", true, {{"Tools", 0, gpFirst}, {"Tools", 100, gpMiddle}, {"Tools", 200, gpLast}}},
      {"three listed 200, 0, 100", true, {{"Tools", 200, gpLast}, {"Tools", 0, gpFirst}, {"Tools", 100, gpMiddle}}},
      {"two", true, {{"Tools", 120, gpLast}, {"Tools", 0, gpFirst}}},
      {"four", true,
       {{"Tools", 0, gpFirst}, {"Tools", 300, gpLast}, {"Tools", 100, gpMiddle}, {"Tools", 200, gpMiddle}}},
      {"one member", true, {{"Tools", 0, gpNone}}},
      {"not kept together", false, {{"Tools", 0, gpNone}, {"Tools", 100, gpNone}, {"Tools", 200, gpNone}}},
      {"no group name", true, {{"", 0, gpNone}, {"", 100, gpNone}}},
      {"a stranger between members", true, {{"Tools", 0, gpFirst}, {"", 100, gpNone}, {"Tools", 200, gpLast}}},
      {"names differing in case", true, {{"Tools", 0, gpNone}, {"tools", 100, gpNone}}},
      {"two groups side by side", true,
       {{"A", 0, gpFirst}, {"B", 100, gpFirst}, {"A", 200, gpLast}, {"B", 300, gpMiddle}, {"B", 400, gpLast}}},
      {"negative positions", true, {{"Tools", -50, gpMiddle}, {"Tools", -100, gpFirst}, {"Tools", 0, gpLast}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControl parent(nullptr);
    std::vector<TCorvaneAdvancedButton*> buttons;
    for (const TMember& m : c.Members) {
      buttons.push_back(AddButton(m.GroupName, m.X, &parent));
      buttons.back()->SetKeepGroupTogether(c.KeepGroupTogether);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(buttons[i]->GetGroupPosition(), c.Members[i].Expected) << "member " << i;
  }
}

TEST_F(AdvancedButtonGroups, AGroupIsTheSameNamedButtonsOfOneParentInChildOrder) {
  TControl elsewhere(nullptr);
  TCorvaneAdvancedButton* a = AddButton("Tools", 200);
  AddButton("tools", 0);
  TCorvaneAdvancedButton* b = AddButton("Tools", 0);
  TCorvaneAdvancedButton* away = AddButton("Tools", 100, &elsewhere);
  EXPECT_EQ(a->GetGroupButtons(), (std::vector<TCorvaneAdvancedButton*>{a, b}));
  EXPECT_EQ(away->GetGroupButtons(), std::vector<TCorvaneAdvancedButton*>{away});
  EXPECT_EQ(away->GetGroupPosition(), gpNone);

  TCorvaneAdvancedButton orphan(nullptr);
  orphan.SetGroupName("Tools");
  EXPECT_TRUE(orphan.GetGroupButtons().empty()) << "no parent, no group";
  EXPECT_EQ(orphan.GetGroupPosition(), gpNone);
}

TEST_F(AdvancedButtonGroups, SelectionMovesBetweenMembers) {
  TCorvaneAdvancedButton* first = AddButton("Tools", 0);
  TCorvaneAdvancedButton* second = AddButton("Tools", 100);
  TCorvaneAdvancedButton* third = AddButton("Tools", 200);
  auto selected = [&] {
    return std::vector<bool>{first->IsSelected(), second->IsSelected(), third->IsSelected()};
  };
  using TSelection = std::vector<bool>;

  first->Click();
  EXPECT_EQ(selected(), (TSelection{true, false, false}));
  second->Click();
  EXPECT_EQ(selected(), (TSelection{false, true, false}));
  second->Click();
  EXPECT_EQ(selected(), (TSelection{false, true, false})) << "a click never clears the selection";
  third->SetIsSelected(true);
  EXPECT_EQ(selected(), (TSelection{false, false, true}));
  first->SetSelected(true);
  EXPECT_EQ(selected(), (TSelection{true, false, false}));
  first->SetIsSelected(false);
  EXPECT_EQ(selected(), (TSelection{false, false, false})) << "a group may have nothing selected";
}

// The group follows its members as they are renamed, moved to another parent, selected
// before they join, and freed while selected.
TEST_F(AdvancedButtonGroups, SelectionFollowsMembersThatComeAndGo) {
  TControl elsewhere(nullptr);
  TCorvaneAdvancedButton* first = AddButton("Tools", 0);
  TCorvaneAdvancedButton* second = AddButton("Tools", 100);
  auto* latecomer = new TCorvaneAdvancedButton(&Host);
  latecomer->SetGroupName("Tools");
  latecomer->SetIsSelected(true);
  latecomer->SetParent(&Host);
  first->SetIsSelected(true);
  EXPECT_FALSE(latecomer->IsSelected()) << "a member that joined selected is cleared like any other";

  second->SetIsSelected(true);
  second->SetParent(&elsewhere);
  first->SetIsSelected(true);
  EXPECT_TRUE(second->IsSelected()) << "a button that left the group keeps its selection";
  EXPECT_EQ(first->GetGroupPosition(), gpFirst);
  EXPECT_EQ(latecomer->GetGroupPosition(), gpLast);

  latecomer->SetGroupName("Other");
  EXPECT_EQ(first->GetGroupPosition(), gpNone) << "alone in its group again";
  latecomer->SetIsSelected(true);
  EXPECT_TRUE(first->IsSelected()) << "another group's selection leaves this one alone";

  delete first;
  second->SetParent(&Host);
  second->SetGroupName("Other");
  second->SetIsSelected(false);
  second->SetIsSelected(true);
  EXPECT_FALSE(latecomer->IsSelected());
}

TEST_F(AdvancedButtonGroups, DeselectedSiblingsLoseHoverAndPressToo) {
  TCorvaneAdvancedButton* first = AddButton("Tools", 0);
  TCorvaneAdvancedButton* second = AddButton("Tools", 100);
  first->SetIsSelected(true);
  first->DoMouseEnter();
  first->MouseDown(TMouseButton::mbLeft, {}, 1, 1);
  ASSERT_TRUE(first->IsHovered());
  ASSERT_TRUE(first->IsButtonPressed());
  second->Click();
  EXPECT_FALSE(first->IsSelected());
  EXPECT_FALSE(first->IsHovered());
  EXPECT_FALSE(first->IsButtonPressed());
}

TEST_F(AdvancedButtonGroups, StaysDownWithoutAGroupLatchesUntilSwitchedOff) {
  TCorvaneAdvancedButton* lone = AddButton("", 0);
  lone->Click();
  EXPECT_FALSE(lone->IsSelected()) << "a plain button does not latch";
  lone->SetStaysDown(true);
  lone->Click();
  lone->Click();
  EXPECT_TRUE(lone->IsSelected());
  lone->SetStaysDown(false);
  EXPECT_FALSE(lone->IsSelected());
}

TEST_F(AdvancedButtonGroups, PositionRightOfPutsTheButtonAgainstItsNeighbour) {
  TCorvaneAdvancedButton* left = AddButton("", 30);
  left->Position().SetY(12);
  TCorvaneAdvancedButton* right = AddButton("", 0);
  right->PositionRightOf(left);
  EXPECT_EQ(right->Position().X(), 30 + left->Width());
  EXPECT_EQ(right->Position().Y(), 12);
  right->PositionRightOf(nullptr);
  EXPECT_EQ(right->Position().X(), 30 + left->Width());
}

TEST_F(AdvancedButtonGroups, TheButtonsClassOperationsWorkOnItsOwnRecord) {
  TCorvaneAdvancedButton* button = AddButton("", 0);
  button->CorvaneCSS().ParseCSSString("btn BTN-primary");
  EXPECT_TRUE(button->HasCSSClass("btn-primary"));
  button->RemoveCSSClass("btn-primary");
  EXPECT_EQ(button->GetComputedCSS(), "btn");
  button->AddCSSClass("BTN");
  EXPECT_EQ(button->GetComputedCSS(), "btn");
  button->ToggleCSSClass("m-1");
  EXPECT_EQ(button->GetComputedCSS(), "btn m-1");

  button->CorvaneCSS().ParseCSSString("col-4 m-1 btn btn-primary");
  button->SetColumn(6, 12);
  EXPECT_EQ(button->GetComputedCSS(), "col-6 col-sm-12") << "every other class is lost";
  button->SetColumn(12, 12, 6, 4, 3);
  EXPECT_EQ(button->GetComputedCSS(), "col-12 col-sm-12 col-md-6 col-lg-4 col-xl-3");

  button->CorvaneCSS().ParseCSSString("col-xs-12 col-sm-12 m-1");
  button->OptimizeForRowSharing();
  EXPECT_EQ(button->GetComputedCSS(), "col-xs-6 col-sm-6 m-1");

  button->StartNewRow(true);
  EXPECT_EQ(button->CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpAlways);
  button->StartNewRow(TCorvaneBreakpoint::bpMD);
  EXPECT_EQ(button->CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpMD);

  button->ClearCSSClasses();
  EXPECT_EQ(button->GetComputedCSS(), "");
}

} // namespace
} // namespace corvane::testing
