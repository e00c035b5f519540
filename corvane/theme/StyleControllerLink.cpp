/*
 * Ties a holder to at most one style controller by a subscription and a free notification that are
 * taken up and dropped together, and passes both kinds of event to the holder's one callback.
 */
#include <corvane/theme/StyleControllerLink.h>

#include <corvane/platform/Properties.h>
#include <corvane/theme/StyleController.h>

namespace corvane {

const TClassInfo& TStyleControllerLink::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TStyleControllerLink>("TStyleControllerLink", &TComponent::StaticClassInfo()).Build();
  return info;
}

TStyleControllerLink::TStyleControllerLink(TNotifyEvent OnChange)
    : TComponent(nullptr), FOnChange(std::move(OnChange)) {}

TStyleControllerLink::~TStyleControllerLink() {
  BeforeDestruction();
  if (FController != nullptr) FController->Unsubscribe(TNotifyEvent(this, &TStyleControllerLink::ControllerChanged));
}

void TStyleControllerLink::Set(TCorvaneStyleController* Value) {
  if (Value == FController) return;
  // Handlers compare equal by object and method, so an event built afresh finds the one subscribed
  // earlier.
  const TNotifyEvent handler(this, &TStyleControllerLink::ControllerChanged);
  if (FController != nullptr) {
    FController->Unsubscribe(handler);
    RemoveFreeNotification(FController);
  }
  FController = Value;
  if (FController != nullptr) {
    FreeNotification(FController);
    FController->Subscribe(handler);
  }
}

void TStyleControllerLink::ControllerChanged(TObject* Sender) { FOnChange(Sender); }

void TStyleControllerLink::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove || AComponent != FController) return;
  // Cleared before the callback, so a holder that calls Get() from it sees null. Sender is the
  // link here, not the controller.
  FController = nullptr;
  FOnChange(this);
}

} // namespace corvane
