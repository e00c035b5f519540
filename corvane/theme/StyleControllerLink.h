#pragma once

// The link from a control to the style controller it paints from. While linked, the holder
// hears of every change of the controller's scheme or sets; a controller being destroyed is
// forgotten — not asked to unsubscribe, as it calls nobody any more — and the holder hears
// of that too, the link then empty.

#include <corvane/platform/Component.h>
#include <corvane/platform/Event.h>

namespace corvane {

class TCorvaneStyleController;

class TStyleControllerLink final : public TComponent {
  CORVANE_CLASS(TStyleControllerLink)
public:
  explicit TStyleControllerLink(TNotifyEvent OnChange);
  ~TStyleControllerLink() override;

  [[nodiscard]] TCorvaneStyleController* Get() const { return FController; }
  // Moves the subscription to Value; tells the holder nothing (it knows).
  void Set(TCorvaneStyleController* Value);

  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void ControllerChanged(TObject* Sender);

  TCorvaneStyleController* FController = nullptr;
  TNotifyEvent FOnChange;
};

} // namespace corvane
