// Row finishing: equal row heights, vertical placement, collapsed panels, and what a mouse
// interaction holds back.

#include "HeightsTestDoubles.h"

#include <corvane/layout/ControlData.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using RowFinishing = LayoutFixture;

TEST_F(RowFinishing, EqualHeightsStretchShortRowsOnly) {
  TGridItem* small = AddItem("col-6", 30);
  TGridItem* tall = AddItem("col-6", 90);
  Layout->ForceRefresh();
  EXPECT_EQ(small->Height(), 90);
  EXPECT_EQ(tall->Height(), 90);

  // A row taller than 100: children without a height class go back to their natural height
  // (32 here, the default), children with one take the row's height.
  TGridItem* plain = AddItem("col-4", 30);
  TGridItem* classed = AddItem("col-4 h-150px", 30);
  TGridItem* shortClassed = AddItem("col-4 h-50px", 30);
  Layout->ForceRefresh();
  EXPECT_EQ(plain->Height(), 32);
  EXPECT_EQ(classed->Height(), 150);
  EXPECT_EQ(plain->Position().Y(), 98);
  // Row finishing stretches it to 150; the children it resized ask the container to realign,
  // and the realign applies the classes again.
  EXPECT_EQ(shortClassed->Height(), 50);
}

TEST_F(RowFinishing, WithoutEqualHeightsChildrenKeepTheirHeights) {
  Layout->SetEqualRowHeights(false);
  TGridItem* small = AddItem("col-6", 30);
  TGridItem* tall = AddItem("col-6", 90);
  TGridItem* next = AddItem("col-12", 20);
  Layout->ForceRefresh();
  EXPECT_EQ(small->Height(), 30);
  EXPECT_EQ(tall->Height(), 90);
  EXPECT_EQ(next->Position().Y(), 98);
}

TEST_F(RowFinishing, AlignedChildrenAreNotStretchedAndSitInTheirRow) {
  Layout->Padding().SetTop(10);
  AddItem("col-3", 80);
  TGridItem* top = AddItem("col-3 align-top", 30);
  TGridItem* middle = AddItem("col-3 align-middle mt-1", 30);
  TGridItem* bottom = AddItem("col-3 align-bottom", 30);
  Layout->ForceRefresh();
  EXPECT_EQ(top->Height(), 30);
  // align-top and align-bottom children leave their row after it is finished: top of the
  // container, and the bottom stack.
  EXPECT_EQ(top->Position().Y(), 0);
  EXPECT_EQ(middle->Position().Y(), 10 + 4 + (80 - 30 - 4) / 2.0F);
  EXPECT_EQ(bottom->Position().Y(), 600 - 30);
}

TEST_F(RowFinishing, ACollapsedPanelIsAsTallAsItsHeader) {
  auto* panel = new TCorvaneAdvancedPanel(Owner.get());
  panel->SetHeight(150);
  panel->SetParent(Layout);
  panel->CorvaneCSS().ParseCSSString("col-6 h-300px");
  panel->SetIsExpanded(false);
  panel->SetHeaderHeight(40);
  AddItem("col-6", 60);
  Layout->ForceRefresh();
  EXPECT_EQ(panel->Height(), 40);
}

TEST_F(RowFinishing, DuringAMouseInteractionPositionsMoveButHeightsStay) {
  TGridItem* small = AddItem("col-6", 30);
  TGridItem* tall = AddItem("col-6", 70);
  TGridItem* next = AddItem("col-12", 20);
  ASSERT_EQ(small->Height(), 70);
  Layout->MouseDown(TMouseButton::mbLeft, {}, 1, 1);
  tall->SetHeight(90);
  Layout->ForceRefresh();
  EXPECT_EQ(small->Height(), 70) << "not equalised while the user drags";
  EXPECT_EQ(next->Position().Y(), 98) << "but placed below the taller row";
}

TEST_F(RowFinishing, TabOrderFollowsRowsThenColumns) {
  TGridItem* a = AddItem("col-6", 30);
  TGridItem* b = AddItem("col-6", 30);
  TGridItem* c = AddItem("col-12", 30);
  for (TGridItem* item : {a, b, c}) item->SetCanFocus(true);
  SetControlLayoutIndex(c, 0);
  SetControlLayoutIndex(a, 1);
  SetControlLayoutIndex(b, 2);
  Layout->ForceRefresh();
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
}

// The pass's children cannot take the focus, but a child it does not place (no owner) can:
// the tab order is still settled after the pass.
TEST_F(RowFinishing, TabOrderSettlesAChildThePassLeavesOut) {
  AddItem("col-6", 30);
  AddItem("col-6", 30);
  auto* unowned = new TGridItem(nullptr); // freed with the container
  unowned->SetCanFocus(true);
  unowned->SetTabOrder(5);
  unowned->SetParent(Layout);
  Layout->ForceRefresh();
  EXPECT_EQ(unowned->TabOrder(), 0);
}

TEST_F(RowFinishing, APullLeftChildYieldsToAFocusableMemberEarlierInTabOrder) {
  TGridItem* first = AddItem("col-6", 30);
  TGridItem* pulled = AddItem("col-6 pull-left", 30);
  first->SetCanFocus(true);
  pulled->SetTabOrder(5);
  Layout->ForceRefresh();
  EXPECT_EQ(first->Position().X(), 0);
  EXPECT_EQ(pulled->Position().X(), 400);
}

} // namespace
} // namespace corvane::testing
