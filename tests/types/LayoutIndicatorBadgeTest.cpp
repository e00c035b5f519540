// The design-time layout indicator badge that a record keeps for its owner control.

#include "CSSTestControl.h"

#include <corvane/controls/Badge.h>
#include <corvane/platform/Form.h>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::TCSSTestControl;

class LayoutIndicatorBadge : public ::testing::Test {
protected:
  // Design mode is set on the form alone; the owner control takes it from there.
  LayoutIndicatorBadge() {
    form->SetDesigning(true);
    owner = new TCSSTestControl(form.get());
    owner->SetParent(form.get());
  }
  TCorvaneCSS& css() { return owner->CorvaneCSS(); }
  // The cast gives null for a null result and also for an object that is not a badge, so a test
  // that needs a badge must check the pointer before using it.
  TCorvaneBadge* Ensure() { return dynamic_cast<TCorvaneBadge*>(css().EnsureLayoutIndicatorBadge()); }
  // A badge on the owner, as a designer or another record might have left it.
  TCorvaneBadge* AddBadge(bool Indicator, TControl* Target) {
    // The badge is owned by and placed on the owner whatever its target is. This lets a test put a
    // badge here that points at another control.
    auto* badge = new TCorvaneBadge(owner);
    badge->SetIsLayoutIndicator(Indicator);
    badge->SetTargetControl(Target);
    badge->SetParent(owner);
    return badge;
  }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TCSSTestControl* owner = nullptr;
};

// The badge starts hidden and without text. It is marked as not stored and deaf to hit tests,
// since it is a design aid and not part of the user's form.
TEST_F(LayoutIndicatorBadge, IsCreatedOnTheOwnerWithItsSettings) {
  TCorvaneBadge* badge = Ensure();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Owner(), owner);
  EXPECT_EQ(badge->Parent(), owner);
  EXPECT_EQ(badge->Name(), "");
  EXPECT_TRUE(badge->IsLayoutIndicator());
  EXPECT_TRUE(badge->FloatingMode());
  EXPECT_EQ(badge->TargetControl(), owner);
  EXPECT_FALSE(badge->Stored());
  EXPECT_FALSE(badge->Visible());
  EXPECT_FALSE(badge->HitTest());
  EXPECT_TRUE(badge->IsSubComponent());
  EXPECT_EQ(badge->BadgePosition(), TBadgePosition::bpTopLeft);
  EXPECT_EQ(badge->OffsetX(), -2.0f);
  EXPECT_EQ(badge->OffsetY(), -2.0f);
  EXPECT_EQ(badge->Text(), "");
  EXPECT_EQ(badge->BadgeColor(), 0xFFD0D0D0u);
  EXPECT_EQ(badge->TextColor(), 0xFF404040u);
  EXPECT_EQ(badge->FontSize(), 9.0f);
  EXPECT_EQ(badge->Padding(), 2.0f);
  EXPECT_EQ(badge->Height(), 16.0f);
  EXPECT_TRUE(badge->AutoSize());
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), badge);
}

TEST_F(LayoutIndicatorBadge, IsCreatedOnce) {
  TCorvaneBadge* first = Ensure();
  EXPECT_EQ(Ensure(), first);
  EXPECT_EQ(owner->ChildrenCount(), 1);
}

// The second record finds the badge by searching the owner's children, so two records on one
// control share a single indicator.
TEST_F(LayoutIndicatorBadge, AnExistingIndicatorIsAdopted) {
  TCorvaneBadge* first = Ensure();
  // Another record of the same owner has no stored reference.
  TCorvaneCSS other(owner);
  EXPECT_EQ(other.EnsureLayoutIndicatorBadge(), first);
  EXPECT_EQ(owner->ChildrenCount(), 1);
}

// The first two badges each miss one condition: one is no indicator, the other has no target. They
// are added ahead of the right one, so a search that stopped at the first badge would fail here.
TEST_F(LayoutIndicatorBadge, OnlyIndicatorsOfTheOwnerAreAdopted) {
  AddBadge(false, owner);
  AddBadge(true, nullptr);
  TCorvaneBadge* indicator = AddBadge(true, owner);
  EXPECT_EQ(Ensure(), indicator);
}

// Each refusal gives null and leaves no child behind. The end of loading does not create the badge
// late either, as the count of 0 after Loaded shows.
TEST_F(LayoutIndicatorBadge, IsNotMadeOutsideDesignModeOrWhileLoading) {
  form->SetDesigning(false);
  EXPECT_EQ(Ensure(), nullptr);
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), nullptr);
  form->SetDesigning(true);
  owner->BeginLoading();
  EXPECT_EQ(Ensure(), nullptr);
  static_cast<TComponent*>(owner)->Loaded();
  EXPECT_EQ(owner->ChildrenCount(), 0);
  TCorvaneCSS ownerless(nullptr);
  EXPECT_EQ(ownerless.EnsureLayoutIndicatorBadge(), nullptr);
  // With no owner there are no children to search, and the call simply returns.
  ownerless.FreeLayoutIndicatorBadge();
}

// Getting the same pointer back shows that leaving design mode only hides the reference; the badge
// is neither freed nor made anew.
TEST_F(LayoutIndicatorBadge, IsHiddenOutsideDesignModeButKept) {
  TCorvaneBadge* badge = Ensure();
  owner->SetDesigning(false);
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), nullptr);
  owner->SetDesigning(true);
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), badge);
}

// A badge is a control that can have a record of its own. Without this rule an indicator could be
// given an indicator, and so on.
TEST_F(LayoutIndicatorBadge, AnIndicatorGetsNoIndicator) {
  TCorvaneBadge* badge = Ensure();
  TCorvaneCSS badgeRecord(badge);
  EXPECT_EQ(badgeRecord.EnsureLayoutIndicatorBadge(), nullptr);
  for (TFmxObject* child : badge->Children()) EXPECT_EQ(dynamic_cast<TCorvaneBadge*>(child), nullptr);
}

// The record must drop its reference when the badge is deleted from outside. The new badge is not
// compared with the old pointer, because the allocator may reuse the address.
TEST_F(LayoutIndicatorBadge, AFreedBadgeIsForgotten) {
  delete Ensure();
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), nullptr);
  TCorvaneBadge* second = Ensure();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(owner->ChildrenCount(), 1);
}

// The stored reference is still valid here, but a badge whose parent is no longer the owner does
// not count. Both badges are alive, so their addresses can be compared.
TEST_F(LayoutIndicatorBadge, AMovedBadgeIsReplaced) {
  TCorvaneBadge* first = Ensure();
  first->SetParent(form.get());
  TCorvaneBadge* second = Ensure();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Parent(), owner);
}

// The owner holds four badges: the created indicator, a second indicator for it, a plain badge,
// and an indicator aimed at another control. Freeing takes the first two, not just the stored one,
// and leaves the others in their order.
TEST_F(LayoutIndicatorBadge, FreeingRemovesEveryIndicatorOfTheOwner) {
  Ensure();
  TCorvaneBadge* plain = AddBadge(false, owner);
  AddBadge(true, owner);
  auto* elsewhere = new TCSSTestControl(form.get());
  TCorvaneBadge* foreign = AddBadge(true, elsewhere);
  css().FreeLayoutIndicatorBadge();
  EXPECT_EQ(css().GetLayoutIndicatorBadge(), nullptr);
  ASSERT_EQ(owner->ChildrenCount(), 2);
  EXPECT_EQ(owner->Children()[0], plain);
  EXPECT_EQ(owner->Children()[1], foreign);
  css().FreeLayoutIndicatorBadge(); // nothing left to free
  EXPECT_EQ(owner->ChildrenCount(), 2);
}

// The owner is deleted while its record still refers to the badge. The form must also have dropped
// the owner from its components, or it would delete it again.
TEST_F(LayoutIndicatorBadge, DiesWithItsOwner) {
  Ensure();
  delete owner; // the sanitizer run checks that nothing dangles
  EXPECT_EQ(form->ComponentCount(), 0);
}

// The badge outlives its target, so it must hear of the destruction. Floating mode needs a target
// and goes off together with it.
TEST(BadgeTarget, IsForgottenWhenDestroyed) {
  TCorvaneBadge badge(nullptr);
  auto target = std::make_unique<TControl>(nullptr);
  badge.SetTargetControl(target.get());
  badge.SetFloatingMode(true);
  target.reset();
  EXPECT_EQ(badge.TargetControl(), nullptr);
  EXPECT_FALSE(badge.FloatingMode());
}

} // namespace
} // namespace corvane
