// The container's timer: a periodic tick from construction, and one-shot handlers after a
// mouse press (mouse interaction ends after 100 ms, recent interaction 300 ms later) and
// after a child's removal (indices settle after 500 ms). All run on the application's clock.

#include <corvane/layout/Layout.h>

#include <corvane/platform/Timer.h>

namespace corvane {

void TCorvaneLayout::ArmTimer(TNotifyEvent Handler, int Interval) {
  FLayoutTimer->SetEnabled(false);
  FLayoutTimer->SetInterval(Interval);
  FLayoutTimer->SetOnTimer(std::move(Handler));
  FLayoutTimer->SetEnabled(true);
}

void TCorvaneLayout::LayoutTimerTick(TObject* /*Sender*/) {
  if (IsDestroying()) {
    FLayoutTimer->SetEnabled(false);
    return;
  }
  // The timer stays on whatever the checks below do.
  struct TKeepRunning {
    TCorvaneLayout& Layout;
    ~TKeepRunning() {
      if (!Layout.IsDestroying()) Layout.FLayoutTimer->SetEnabled(true);
    }
  } keepRunning{*this};
  if (!FUpdating)
    for (TControl* control : ValidControls()) CorrectEditHeight(control);
  CheckChildVisibility();
  if (!IsDesigning()) return;
  // A pass owed in the designer waits until resizing has rested for half a second.
  if (MillisecondCounter() - FDesignerActiveTime < 500) return;
  if (FPendingLayoutUpdate && !FUpdating && !IsDestroying()) {
    FPendingLayoutUpdate = false;
    UpdateLayout();
    RefreshLayout();
  }
}

void TCorvaneLayout::MouseInteractionEnded(TObject* /*Sender*/) {
  FMouseInteracting = false;
  ArmTimer(TNotifyEvent(this, &TCorvaneLayout::RecentInteractionEnded), 300);
}

void TCorvaneLayout::RecentInteractionEnded(TObject* /*Sender*/) {
  FRecentMouseInteraction = false;
  FLayoutTimer->SetEnabled(false);
  FLayoutTimer->SetOnTimer(TNotifyEvent(this, &TCorvaneLayout::LayoutTimerTick));
}

void TCorvaneLayout::IndicesSettled(TObject* /*Sender*/) {
  FLayoutIndicesCorrupted = false;
  FLayoutTimer->SetEnabled(false);
  FLayoutTimer->SetOnTimer(TNotifyEvent(this, &TCorvaneLayout::LayoutTimerTick));
}

} // namespace corvane
