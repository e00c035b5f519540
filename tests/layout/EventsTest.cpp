// Framework events and the layout timer on a virtual clock, and bad input: children removed
// or deleted from handlers and while the timer is armed, containers deleted while children
// still know them.

#include "ModelTestSupport.h"

#include <corvane/layout/ControlData.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Timer.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

class Events : public LayoutFixture {
protected:
  // The timer's state as (handler, interval, enabled).
  void ExpectTimer(void (TCorvaneLayout::*Handler)(TObject*), int Interval, bool Enabled) {
    // One timer serves several waits in turn, so the handler shows which wait is running and is
    // checked together with the interval and the state.
    const TTimer& timer = Layout->LayoutTimer();
    EXPECT_TRUE(timer.OnTimer() == TNotifyEvent(Layout, Handler));
    EXPECT_EQ(timer.Interval(), Interval);
    EXPECT_EQ(timer.Enabled(), Enabled);
  }
};

// ---- The timer ----

TEST_F(Events, MousePressEndsInteractionAfter100AndRecentInteractionAfter400) {
  AddItem("col-6");
  // The point lies to the right of the six-column child, so the press falls on the container's
  // empty area.
  Layout->MouseDown(TMouseButton::mbLeft, {}, 700, 500);
  EXPECT_TRUE(Layout->IsMouseInteracting());
  EXPECT_TRUE(Layout->HasRecentMouseInteraction());
  ExpectTimer(&TCorvaneLayout::MouseInteractionEnded, 100, true);

  Clock->Advance(99);
  EXPECT_TRUE(Layout->IsMouseInteracting());
  Clock->Advance(1);
  EXPECT_FALSE(Layout->IsMouseInteracting());
  EXPECT_TRUE(Layout->HasRecentMouseInteraction());
  // The first handler arms the timer again for the second stage: 100 and then 300 more make the
  // 400 of the recent interaction.
  ExpectTimer(&TCorvaneLayout::RecentInteractionEnded, 300, true);

  Clock->Advance(300);
  EXPECT_FALSE(Layout->HasRecentMouseInteraction());
  // When both stages are over the timer returns to the periodic handler but stays off. The 300 is
  // only what the last stage left behind.
  ExpectTimer(&TCorvaneLayout::LayoutTimerTick, 300, false);
  Clock->Advance(5000);
  ExpectTimer(&TCorvaneLayout::LayoutTimerTick, 300, false);
}

TEST_F(Events, RemovalSettlesIndicesAfter500) {
  TGridItem* a = AddItem("col-6");
  TGridItem* b = AddItem("col-6");
  // This takes the child out without freeing it, which is why the test deletes it at the end.
  Layout->RemoveObject(a);
  // The remaining child is renumbered at once, yet the indices count as corrupted until the timer
  // has run its 500.
  EXPECT_EQ(GetControlLayoutIndex(b), 0);
  EXPECT_TRUE(Layout->AreLayoutIndicesCorrupted());
  ExpectTimer(&TCorvaneLayout::IndicesSettled, 500, true);
  Clock->Advance(499);
  EXPECT_TRUE(Layout->AreLayoutIndicesCorrupted());
  Clock->Advance(1);
  EXPECT_FALSE(Layout->AreLayoutIndicesCorrupted());
  ExpectTimer(&TCorvaneLayout::LayoutTimerTick, 500, false);
  delete a;
}

TEST_F(Events, RunTimeRemovalNoticeRestartsTheTickAt50) {
  Layout->MouseDown(TMouseButton::mbLeft, {}, 700, 500);
  Clock->Advance(400); // the one-shot handlers have run: the timer is off
  // The item never had a parent, so the layout hears of its end only through the owner they share.
  delete new TGridItem(Owner.get());
  ExpectTimer(&TCorvaneLayout::LayoutTimerTick, 50, true);
}

TEST_F(Events, DesignModeOwedPassWaitsForHalfASecondOfRest) {
  AddItem("col-6");
  TGridItem* removed = AddItem("col-6");
  Clock->Advance(1000);
  Owner->SetDesigning(true);
  // Counts as activity at clock time 1000, so the owed pass may not run before 1500.
  Layout->SetWidth(700); // the designer resizes: activity at 1000
  Layout->RemoveObject(removed);
  EXPECT_TRUE(Layout->IsLayoutUpdatePending());
  // A running periodic tick.
  TTimer& timer = Layout->LayoutTimer();
  // Set by hand because it is the periodic tick that checks for rest. The ticks at 100 to 400 find
  // too little of it and the one at 500 does the pass; the timer stays on afterwards.
  timer.SetOnTimer(TNotifyEvent(Layout, &TCorvaneLayout::LayoutTimerTick));
  timer.SetInterval(100);
  timer.SetEnabled(true);

  const auto passes = Layout->GridLayoutCount();
  Clock->Advance(499);
  EXPECT_TRUE(Layout->IsLayoutUpdatePending());
  EXPECT_EQ(Layout->GridLayoutCount(), passes);
  Clock->Advance(1);
  EXPECT_FALSE(Layout->IsLayoutUpdatePending());
  EXPECT_GT(Layout->GridLayoutCount(), passes);
  EXPECT_TRUE(timer.Enabled());
  delete removed;
}

TEST_F(Events, HiddenChildIsNoticedAndShownNewcomerIsOnlyRecorded) {
  TGridItem* item = AddItem("col-6");
  // The first check records which children are visible, so that the second has something to
  // compare with.
  Layout->TestVisibilityCheck();
  const auto passes = Layout->GridLayoutCount();
  item->SetVisible(false);
  Layout->TestVisibilityCheck();
  EXPECT_GT(Layout->GridLayoutCount(), passes);
  EXPECT_EQ(Layout->ValidControls().size(), 0U);
}

TEST_F(Events, ChildAddedWithoutHeightGetsItsResolvedHeight) {
  TGridItem* item = AddItem("col-6", 0);
  EXPECT_FLOAT_EQ(item->Height(), Layout->ResolveChildHeight(item));
  // Without this, a resolved height of 0 would satisfy the comparison above.
  EXPECT_GT(item->Height(), 0);
}

TEST_F(Events, PlainControlsAreRefusedAtRunTimeUnlessAllowed) {
  auto* plain = new TControl(Owner.get());
  EXPECT_THROW(plain->SetParent(Layout), Exception);
  // The refusal must leave the control as it was, so that it can be given to the container again
  // once the restriction is lifted.
  EXPECT_EQ(plain->Parent(), nullptr);
  Layout->SetRestrictToCorvane(false);
  plain->SetParent(Layout);
  EXPECT_EQ(plain->Parent(), Layout);
}

// ---- Bad input ----

TEST_F(Events, ChildRemovingASiblingFromItsResizeHandler) {
  auto* probe = new TProbeItem(Owner.get());
  probe->CorvaneCSS().SetCSSClasses("col-6");
  probe->SetParent(Layout);
  TGridItem* victim = AddItem("col-6");
  AddItem("col-6");
  // The victim sits between the probe and a third child, so the list of children changes while the
  // container is going through it. The parent test stops a second removal on later resizes.
  probe->OnOwnResize = [&] {
    if (victim != nullptr && victim->Parent() == Layout) Layout->RemoveObject(victim);
  };
  Layout->SetWidth(500);
  Layout->SetWidth(900);
  EXPECT_EQ(victim->Parent(), nullptr);
  delete victim;
  // The handler is still installed and runs again at width 700, so the pointer has to be null by
  // then.
  victim = nullptr;
  Clock->Advance(1000);
  Layout->SetWidth(700);
}

TEST_F(Events, RequestsFromInsideAPassTerminate) {
  auto* probe = new TProbeItem(Owner.get());
  probe->CorvaneCSS().SetCSSClasses("col-6");
  probe->SetParent(Layout);
  int resizes = 0;
  probe->OnOwnResize = [&] {
    ++resizes;
    // Both calls ask for a new pass while one is running. The loose bound below checks that the
    // requests come to an end, not how many resizes they cost.
    Layout->ForceRefresh();
    Layout->RefreshLayout();
  };
  Layout->SetWidth(500);
  EXPECT_LT(resizes, 50);
}

TEST_F(Events, ChildThatResizesItselfOnEveryResizeSettles) {
  Layout->SetAutoHeight(true);
  auto* probe = new TProbeItem(Owner.get());
  probe->CorvaneCSS().SetCSSClasses("col-6");
  probe->SetParent(Layout);
  // It insists on 50 px whatever height the container gives it.
  int resizes = 0;
  probe->OnOwnResize = [&] {
    ++resizes;
    // SetHeight raises another resize, and the comparison ends that chain, since the nested call
    // already finds 50.
    if (probe->Height() != 50) probe->SetHeight(50);
  };
  Layout->SetWidth(500);
  EXPECT_LT(resizes, 100);
  // Twenty ticks of the periodic timer each run a bounded amount of work.
  Layout->LayoutTimer().SetOnTimer(TNotifyEvent(Layout, &TCorvaneLayout::LayoutTimerTick));
  Layout->LayoutTimer().SetInterval(100);
  Layout->LayoutTimer().SetEnabled(true);
  // Counted from here so that the resizes of the width change are left out. 2000 ms at an interval
  // of 100 make twenty ticks, which allows fewer than 100 resizes per tick on average.
  const int before = resizes;
  Clock->Advance(2000);
  EXPECT_LT(resizes - before, 2000);
}

TEST_F(Events, ChildrenRemovedFromInsideTheContainersHandlers) {
  Layout->SetAutoHeight(true);
  TGridItem* clicked = AddItem("col-6", 40);
  TGridItem* dropped = AddItem("col-6", 40);
  Layout->SetOnAutoHeight(TAutoHeightEvent([&](TObject*, float) {
    if (dropped != nullptr) {
      TGridItem* going = dropped;
      // Cleared before the delete, because losing a child can change the automatic height and
      // enter this handler again.
      dropped = nullptr;
      delete going;
    }
  }));
  // The child frees itself inside its own click, so the container must not use it once the handler
  // returns.
  clicked->SetOnClick(TNotifyEvent([&](TObject*) { delete clicked; }));
  Layout->RefreshLayout();
  EXPECT_EQ(dropped, nullptr);
  // One pixel inside the child's corner, so that the press is forwarded to it as a click.
  Layout->MouseDown(TMouseButton::mbLeft, {}, clicked->Position().X() + 1, clicked->Position().Y() + 1);
  Clock->Advance(1000);
  EXPECT_TRUE(Layout->ValidControls().empty());
}

TEST_F(Events, ChildDeletedWhileTheTimerIsArmed) {
  TGridItem* pressed = AddItem("col-6");
  TGridItem* removed = AddItem("col-6");
  // The press lands on the first child, which is then deleted while the interaction wait is still
  // running.
  Layout->MouseDown(TMouseButton::mbLeft, {}, 10, 10);
  delete pressed;
  Layout->RemoveObject(removed);
  delete removed;
  // Longer than the waits for the press and for the indices together, so a handler that still held
  // a deleted child would run into it here.
  Clock->Advance(2000);
  EXPECT_TRUE(Layout->ValidControls().empty());
}

TEST_F(Events, ContainerDeletedWhileAFormerChildStillKnowsIt) {
  TGridItem* item = AddItem("col-6");
  Layout->SetChildControlHeight(item, 80);
  auto* other = new TGridItem(Owner.get());
  // The item leaves the layout alive, after the layout has set its height and hooked its events.
  // Deleting the layout must therefore also undo its handlers on a child it no longer holds.
  item->SetParent(other);
  delete Layout;
  Layout = nullptr;
  item->SetBounds(0, 0, 300, 40);            // no resize handler of the deleted container
  item->CorvaneCSS().SetCSSClasses("col-4"); // no change handler of it either
  Clock->Advance(1000);
}

TEST_F(Events, ContainerDeletedWithItsChildrenAndTimerRunning) {
  AddItem("col-6");
  TCorvaneLayout* inner = NewLoadedLayout(*Owner, 400, 100, Layout);
  AddItem("col-12", 32, inner);
  Layout->MouseDown(TMouseButton::mbLeft, {}, 700, 500);
  // The point is below the inner container's 32-pixel child, so the inner layout arms a timer of
  // its own besides the outer one.
  inner->MouseDown(TMouseButton::mbLeft, {}, 10, 90);
  delete Layout;
  Layout = nullptr;
  Clock->Advance(1000);
  // The count covers the whole application, so it also shows that the inner container went with
  // the outer one and stopped its timer.
  EXPECT_EQ(Application().RunningTimerCount(), 0);
}

} // namespace
} // namespace corvane::testing
