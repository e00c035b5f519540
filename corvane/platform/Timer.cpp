#include <corvane/platform/Timer.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TTimer::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TTimer>("TTimer", &TComponent::StaticClassInfo())
                                     .Creatable()
                                     .Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
                                     .Property("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
                                     .Event("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer)
                                     .Build();
  return info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
  BeforeDestruction();
  if (running_) Application().UnregisterTimer(this);
}

void TTimer::SetEnabled(bool Value) {
  if (Value == enabled_) return;
  enabled_ = Value;
  Restart();
}

void TTimer::SetInterval(int Value) {
  if (Value == interval_) return;
  interval_ = Value;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
  on_timer_ = std::move(Value);
  Restart();
}

void TTimer::Restart() {
  const bool shouldRun = enabled_ && interval_ > 0 && static_cast<bool>(on_timer_) && !IsDestroying();
  if (running_) Application().UnregisterTimer(this);
  running_ = false;
  if (!shouldRun) return;
  due_ = Application().Clock().Now() + interval_;
  running_ = true;
  Application().RegisterTimer(this);
}

void TTimer::Fire() {
  // The next tick is counted from this one so that the schedule does not drift; a timer
  // that fell more than a whole interval behind (a busy loop) skips the missed ticks.
  // The handler may change or stop the timer.
  const TMilliseconds now = Application().Clock().Now();
  due_ = (due_ + interval_ <= now) ? now + interval_ : due_ + interval_;
  on_timer_(this);
}

} // namespace corvane
