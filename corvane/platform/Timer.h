#pragma once

#include <corvane/platform/Clock.h>
#include <corvane/platform/Component.h>
#include <corvane/platform/Event.h>

namespace corvane {

// A timer of the application's event loop. It runs while Enabled, Interval > 0 and an
// OnTimer handler is assigned; changing any of the three restarts the wait from now.
class TTimer : public TComponent {
  CORVANE_CLASS(TTimer)
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  // Milliseconds between ticks.
  [[nodiscard]] int Interval() const { return interval_; }
  void SetInterval(int Value);
  [[nodiscard]] TNotifyEvent OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent Value);

  // Whether the timer is registered with the application and waiting for its next tick.
  [[nodiscard]] bool IsRunning() const { return running_; }
  [[nodiscard]] TMilliseconds DueTime() const { return due_; }

  // Called by the application when the tick is due.
  void Fire();

private:
  void Restart();

  TNotifyEvent on_timer_;
  TMilliseconds due_ = 0;
  int interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
};

} // namespace corvane
