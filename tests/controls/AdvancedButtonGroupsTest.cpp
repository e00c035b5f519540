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
    // Host owns the button even when another control is its parent. Which group a button is in
    // depends on the parent, while its lifetime depends on Host.
    auto* button = new TCorvaneAdvancedButton(&Host);
    button->SetParent(Parent != nullptr ? Parent : &Host);
    button->SetGroupName(GroupName);
    // The position is set last, when the button is already in its group, so the group has to take
    // in a move after the joining.
    button->Position().SetX(X);
    return button;
  }

  // The indices of the selected buttons.
  static std::vector<std::size_t> SelectedAmong(const std::vector<TCorvaneAdvancedButton*>& Buttons) {
    std::vector<std::size_t> selected;
    for (std::size_t k = 0; k < Buttons.size(); ++k)
      if (Buttons[k]->IsSelected()) selected.push_back(k);
    return selected;
  }

  TControl Host{nullptr};
};

TEST_F(AdvancedButtonGroups, PositionInTheJoinedBarForEveryArrangement) {
  struct TMember {
    // An empty name means the button belongs to no group, even beside others with an empty name.
    const char* GroupName;
    float X;
    TGroupPosition Expected;
  };
  struct TCase {
    const char* Name;
    bool KeepGroupTogether;
    std::vector<TMember> Members; // in child order
  };
  // Positions go by X within one name and ignore whatever lies between. In the case of two groups
  // side by side, A sits at 0 and 200, so those are its first and last, while B at 100, 300 and
  // 400 gets first, middle and last, although the two are interleaved.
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
    // A new parent for each case keeps the Tools buttons of earlier cases out of the group.
    TControl parent(nullptr);
    std::vector<TCorvaneAdvancedButton*> buttons;
    for (const TMember& m : c.Members) {
      buttons.push_back(AddButton(m.GroupName, m.X, &parent));
      buttons.back()->SetKeepGroupTogether(c.KeepGroupTogether);
    }
    // A separate loop, because a member's position depends on those added after it: the first of
    // three stands alone until the second arrives.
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
  // The button at 200 comes before the one at 0, so the list keeps child order and does not sort
  // by X. The name in lower case and the button under the other parent are left out.
  EXPECT_EQ(a->GetGroupButtons(), (std::vector<TCorvaneAdvancedButton*>{a, b}));
  // A lone member is still a group of one in the list, though it has no position in a bar.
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
  // Reads the three buttons anew at each call, so one lambda serves after every step.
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
  // Setting the property clears the sibling just as a click does.
  third->SetIsSelected(true);
  EXPECT_EQ(selected(), (TSelection{false, false, true}));
  first->SetSelected(true);
  EXPECT_EQ(selected(), (TSelection{true, false, false}));
  // Only the property can empty the group; clicking the selected member does not.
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
  // The name and the selection are set while the button has no parent, so there is no group yet
  // that could clear a sibling or be told of the choice.
  latecomer->SetGroupName("Tools");
  latecomer->SetIsSelected(true);
  latecomer->SetParent(&Host);
  first->SetIsSelected(true);
  EXPECT_FALSE(latecomer->IsSelected()) << "a member that joined selected is cleared like any other";

  // Selected first and moved afterwards, so the button leaves while it is the group's selected
  // member.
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

  // The member is freed while selected, so the group must not keep hold of it when selections are
  // made later.
  delete first;
  second->SetParent(&Host);
  second->SetGroupName("Other");
  // Cleared first because the button is still selected from before it moved. Only then is the next
  // call a real change that has to clear latecomer.
  second->SetIsSelected(false);
  second->SetIsSelected(true);
  EXPECT_FALSE(latecomer->IsSelected());
}

// However the selection reaches a member, the group is left with that member selected alone.
TEST_F(AdvancedButtonGroups, EverySelectLeavesOneSelectedMember) {
  struct TCase {
    const char* Name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*Select)(TCorvaneAdvancedButton&);
  };
  const TCase cases[] = {
      {"click", [](TCorvaneAdvancedButton& b) { b.Click(); }},
      {"IsSelected", [](TCorvaneAdvancedButton& b) { b.SetIsSelected(true); }},
      {"Selected", [](TCorvaneAdvancedButton& b) { b.SetSelected(true); }},
  };
  std::vector<TCorvaneAdvancedButton*> members;
  for (int k = 0; k < 5; ++k) members.push_back(AddButton("Tools", 100.0F * static_cast<float>(k)));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The picks go forward and back, touch both ends, and choose 4 twice running, so selecting the
    // member that is already selected is covered as well.
    for (std::size_t picked : {2U, 0U, 4U, 4U, 1U, 3U}) {
      c.Select(*members[picked]);
      EXPECT_EQ(SelectedAmong(members), std::vector<std::size_t>{picked});
    }
  }
}

// The group forgets a selected member that leaves it in any way: selecting another member
// then clears nothing outside the group, and a departed member that comes back selected
// takes the selection over.
TEST_F(AdvancedButtonGroups, TheSelectedMemberLeavingTheGroupInAnyWay) {
  TControl elsewhere(nullptr);
  struct TCase {
    const char* Name;
    // Makes the member leave; returns it when it is still alive.
    TCorvaneAdvancedButton* (*Leave)(TCorvaneAdvancedButton&, TControl& Elsewhere);
    // Null for the destroyed member, which cannot return; the loop leaves that case before calling
    // it.
    void (*ComeBack)(TCorvaneAdvancedButton&, TControl& Host);
  };
  const TCase cases[] = {
      {"destroyed", [](TCorvaneAdvancedButton& b, TControl&) -> TCorvaneAdvancedButton* { delete &b; return nullptr; },
       nullptr},
      {"renamed",
       [](TCorvaneAdvancedButton& b, TControl&) { b.SetGroupName("Other"); return &b; },
       [](TCorvaneAdvancedButton& b, TControl&) { b.SetGroupName("Tools"); }},
      {"moved to another parent",
       [](TCorvaneAdvancedButton& b, TControl& away) { b.SetParent(&away); return &b; },
       [](TCorvaneAdvancedButton& b, TControl& host) { b.SetParent(&host); }},
      {"taken off its parent",
       [](TCorvaneAdvancedButton& b, TControl&) { b.SetParent(nullptr); return &b; },
       [](TCorvaneAdvancedButton& b, TControl& host) { b.SetParent(&host); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControl host(nullptr);
    std::vector<TCorvaneAdvancedButton*> members;
    for (int k = 0; k < 3; ++k) members.push_back(AddButton("Tools", 100.0F * static_cast<float>(k), &host));
    // The middle member is selected first, so what leaves is the one the group remembers.
    members[1]->SetIsSelected(true);
    // After the destroying case the pointer in the vector is no longer valid. It is erased at
    // once, without being read.
    TCorvaneAdvancedButton* departed = c.Leave(*members[1], elsewhere);
    members.erase(members.begin() + 1);

    // Selecting another member is the moment the group would clear its old one. If it still
    // remembered the departed button, it would change a stranger or touch freed memory.
    members[0]->Click();
    EXPECT_EQ(SelectedAmong(members), std::vector<std::size_t>{0});
    if (departed == nullptr) continue;
    EXPECT_TRUE(departed->IsSelected()) << "a button out of the group keeps its selection";
    // After the erase, index 1 is the button that was third.
    members[1]->SetIsSelected(true);
    EXPECT_TRUE(departed->IsSelected());

    c.ComeBack(*departed, host);
    // Added at the end, so the returning button has index 2. Index 1 was selected until then and
    // must be cleared by the return.
    members.push_back(departed);
    EXPECT_EQ(SelectedAmong(members), std::vector<std::size_t>{2}) << "it joins selected and takes the selection";
    members[0]->SetIsSelected(true);
    EXPECT_EQ(SelectedAmong(members), std::vector<std::size_t>{0});
    // Deleted while its parent for this case still exists, and as the selected state has just
    // moved on.
    delete departed;
  }
}

TEST_F(AdvancedButtonGroups, TheJoinedBarFollowsItsMembersAsTheyMove) {
  TCorvaneAdvancedButton* a = AddButton("Tools", 0);
  TCorvaneAdvancedButton* b = AddButton("Tools", 100);
  TCorvaneAdvancedButton* c = AddButton("Tools", 200);
  // The members now stand at 300, 100 and 200, so the order from the left is b, c, a.
  a->Position().SetX(300);
  EXPECT_EQ(std::vector({a->GetGroupPosition(), b->GetGroupPosition(), c->GetGroupPosition()}),
            std::vector({gpLast, gpFirst, gpMiddle}));
  // Moving by SetBounds counts as much as setting X: with c at -10 the order is c, b, a.
  c->SetBounds(-10, 0, 50, 40);
  EXPECT_EQ(std::vector({a->GetGroupPosition(), b->GetGroupPosition(), c->GetGroupPosition()}),
            std::vector({gpLast, gpMiddle, gpFirst}));
  // Now all three share -10. The button b arrives there before a, yet a comes first, because a
  // joined first.
  b->Position().SetX(-10);
  a->Position().SetX(-10);
  EXPECT_EQ(std::vector({a->GetGroupPosition(), b->GetGroupPosition(), c->GetGroupPosition()}),
            std::vector({gpFirst, gpMiddle, gpLast}))
      << "among equal X the order they joined in, whatever order they moved in";
}

TEST_F(AdvancedButtonGroups, DeselectedSiblingsLoseHoverAndPressToo) {
  TCorvaneAdvancedButton* first = AddButton("Tools", 0);
  TCorvaneAdvancedButton* second = AddButton("Tools", 100);
  first->SetIsSelected(true);
  first->DoMouseEnter();
  // There is no MouseUp, so the button stays pressed until something else releases it.
  first->MouseDown(TMouseButton::mbLeft, {}, 1, 1);
  // Without these two the checks for false at the end would pass for a button that was never
  // hovered or pressed.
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
  // The second click shows that staying down is a latch and not a toggle.
  lone->Click();
  EXPECT_TRUE(lone->IsSelected());
  // Switching the property off also drops the selection it was holding.
  lone->SetStaysDown(false);
  EXPECT_FALSE(lone->IsSelected());
}

TEST_F(AdvancedButtonGroups, PositionRightOfPutsTheButtonAgainstItsNeighbour) {
  TCorvaneAdvancedButton* left = AddButton("", 30);
  left->Position().SetY(12);
  TCorvaneAdvancedButton* right = AddButton("", 0);
  right->PositionRightOf(left);
  // The button goes to the neighbour's right edge with no gap, and takes over its Y of 12.
  EXPECT_EQ(right->Position().X(), 30 + left->Width());
  EXPECT_EQ(right->Position().Y(), 12);
  // With no neighbour the button stays where it was.
  right->PositionRightOf(nullptr);
  EXPECT_EQ(right->Position().X(), 30 + left->Width());
}

TEST_F(AdvancedButtonGroups, TheButtonsClassOperationsWorkOnItsOwnRecord) {
  TCorvaneAdvancedButton* button = AddButton("", 0);
  // Class names match whatever their case: the one given here in mixed case is found and removed
  // in lower case, and adding BTN later does not make a second btn.
  button->CorvaneCSS().ParseCSSString("btn BTN-primary");
  EXPECT_TRUE(button->HasCSSClass("btn-primary"));
  button->RemoveCSSClass("btn-primary");
  EXPECT_EQ(button->GetComputedCSS(), "btn");
  button->AddCSSClass("BTN");
  EXPECT_EQ(button->GetComputedCSS(), "btn");
  // The class is absent, so toggling adds it.
  button->ToggleCSSClass("m-1");
  EXPECT_EQ(button->GetComputedCSS(), "btn m-1");

  button->CorvaneCSS().ParseCSSString("col-4 m-1 btn btn-primary");
  // The arguments fill the breakpoints from the smallest up. With only two given, no md, lg or xl
  // class is produced.
  button->SetColumn(6, 12);
  EXPECT_EQ(button->GetComputedCSS(), "col-6 col-sm-12") << "every other class is lost";
  button->SetColumn(12, 12, 6, 4, 3);
  EXPECT_EQ(button->GetComputedCSS(), "col-12 col-sm-12 col-md-6 col-lg-4 col-xl-3");

  button->CorvaneCSS().ParseCSSString("col-xs-12 col-sm-12 m-1");
  // Each full width of 12 is halved to 6 so that two buttons fit in a row; the margin class stays.
  button->OptimizeForRowSharing();
  EXPECT_EQ(button->GetComputedCSS(), "col-xs-6 col-sm-6 m-1");

  // The overload taking a bool turns true into a new row at every width, while the other names the
  // breakpoint.
  button->StartNewRow(true);
  EXPECT_EQ(button->CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpAlways);
  button->StartNewRow(TCorvaneBreakpoint::bpMD);
  EXPECT_EQ(button->CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpMD);

  button->ClearCSSClasses();
  EXPECT_EQ(button->GetComputedCSS(), "");
}

} // namespace
} // namespace corvane::testing
