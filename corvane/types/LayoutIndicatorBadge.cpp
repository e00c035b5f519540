// The design-time layout indicator badge of a style-class record's owner control. A layout
// container shows each child's layout index in it. The owner control owns the badge as a
// component; the record only refers to it through a link that forgets a destroyed badge.

#include <corvane/types/CorvaneCSS.h>

#include <corvane/controls/Badge.h>
#include <corvane/platform/ComponentLink.h>

#include <exception>

namespace corvane {

namespace {
bool IsIndicatorOf(const TCorvaneBadge* Badge, const TControl* Owner) {
  return Badge != nullptr && !Badge->IsDestroying() && Badge->IsLayoutIndicator() &&
         Badge->TargetControl() == Owner;
}

bool MayHaveIndicator(const TControl* Owner) {
  if (Owner == nullptr) return false;
  // An indicator gets no indicator of its own.
  if (const auto* badge = dynamic_cast<const TCorvaneBadge*>(Owner); badge && badge->IsLayoutIndicator())
    return false;
  return Owner->IsDesigning() && !Owner->IsLoading() && !Owner->IsReading() && !Owner->IsDestroying();
}

void DetachAndFree(TFmxObject* Object) {
  if (Object->Parent() != nullptr) Object->SetParent(nullptr);
  delete Object;
}
} // namespace

TComponent* TCorvaneCSS::StoredBadge() const {
  return FSeldom && FSeldom->LayoutIndicatorBadge ? FSeldom->LayoutIndicatorBadge->Get() : nullptr;
}

void TCorvaneCSS::StoreBadge(TComponent* Badge) {
  if (Badge == nullptr) {
    if (FSeldom) FSeldom->LayoutIndicatorBadge.reset();
    return;
  }
  auto& link = SeldomUsed().LayoutIndicatorBadge;
  if (!link) link = std::make_unique<TComponentLink>();
  link->Set(Badge);
}

TComponent* TCorvaneCSS::GetLayoutIndicatorBadge() const {
  return OwnerIsDesigning() ? StoredBadge() : nullptr;
}

TComponent* TCorvaneCSS::EnsureLayoutIndicatorBadge() {
  // 1. Only a designing owner that is not loading or dying gets one.
  if (!MayHaveIndicator(FOwner)) return nullptr;
  // 2. The stored badge, while it still sits on the owner.
  if (TComponent* stored = StoredBadge()) {
    const auto* badge = dynamic_cast<const TCorvaneBadge*>(stored);
    if (badge != nullptr && badge->Parent() == FOwner) return stored;
    StoreBadge(nullptr);
  }
  // 3. and 4. Adopt an indicator child, or create one.
  TComponent* badge = AdoptIndicatorChild();
  if (badge == nullptr) badge = CreateIndicatorBadge();
  StoreBadge(badge);
  return badge;
}

TComponent* TCorvaneCSS::AdoptIndicatorChild() {
  for (TFmxObject* child : FOwner->Children()) {
    auto* badge = dynamic_cast<TCorvaneBadge*>(child);
    if (IsIndicatorOf(badge, FOwner)) return badge;
  }
  return nullptr;
}

TComponent* TCorvaneCSS::CreateIndicatorBadge() {
  TCorvaneBadge* badge = nullptr;
  try {
    badge = new TCorvaneBadge(FOwner); // owned by the owner control
    badge->SetName("");
    badge->SetIsLayoutIndicator(true);
    badge->SetFloatingMode(true);
    badge->SetTargetControl(FOwner);
    badge->SetStored(false);
    badge->SetVisible(false);
    badge->SetHitTest(false);
    badge->SetParent(FOwner);
    badge->SetSubComponent(true);
    badge->SetBadgePosition(TBadgePosition::bpTopLeft);
    badge->SetOffsetX(-2);
    badge->SetOffsetY(-2);
    badge->SetText("");
    badge->SetBadgeColor(0xFFD0D0D0);
    badge->SetTextColor(0xFF404040);
    badge->SetFontSize(9);
    badge->SetPadding(2);
    badge->SetHeight(16);
    badge->SetAutoSize(true);
    return badge;
  } catch (const std::exception&) {
    // A half-configured badge would later be adopted as if it were complete.
    delete badge;
    return nullptr;
  }
}

void TCorvaneCSS::FreeLayoutIndicatorBadge() {
  // 1. A dying owner frees its components itself.
  if (FOwner == nullptr || FOwner->IsDestroying()) {
    StoreBadge(nullptr);
    return;
  }
  // 2. The stored badge.
  TComponent* stored = StoredBadge();
  StoreBadge(nullptr);
  if (auto* badge = dynamic_cast<TFmxObject*>(stored); badge != nullptr && !badge->IsDestroying()) {
    try {
      DetachAndFree(badge);
    } catch (const std::exception&) {
      // The badge stays where it is; the sweep below may still catch it.
    }
  }
  // 3. Every other indicator child that targets the owner.
  FreeIndicatorChildren();
}

void TCorvaneCSS::FreeIndicatorChildren() {
  try {
    std::size_t index = FOwner->Children().size();
    while (index > 0) {
      --index;
      const auto& children = FOwner->Children();
      if (index >= children.size()) {
        index = children.size();
        continue;
      }
      auto* badge = dynamic_cast<TCorvaneBadge*>(children[index]);
      if (IsIndicatorOf(badge, FOwner)) DetachAndFree(badge);
    }
  } catch (const std::exception&) {
    // A failure ends the sweep; what is left stays on the owner.
  }
}

} // namespace corvane
