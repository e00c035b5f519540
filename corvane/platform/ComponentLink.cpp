/*
 * Holds one component pointer and clears it when that component's removal is announced; Set moves
 * the free-notification request from the old target to the new one.
 */
#include <corvane/platform/ComponentLink.h>

#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TComponentLink::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TComponentLink>("TComponentLink", &TComponent::StaticClassInfo()).Build();
  return info;
}

TComponentLink::~TComponentLink() { BeforeDestruction(); }

void TComponentLink::Set(TComponent* Target) {
  if (Target == target_) return;
  if (target_ != nullptr) RemoveFreeNotification(target_);
  target_ = Target;
  if (target_ != nullptr) FreeNotification(target_);
}

void TComponentLink::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Notices about other components, or other operations, leave the link as it is.
  if (Operation == TOperation::opRemove && AComponent == target_) target_ = nullptr;
}

} // namespace corvane
