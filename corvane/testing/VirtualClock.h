#pragma once

#include <corvane/platform/Application.h>
#include <corvane/platform/Clock.h>

#include <memory>

namespace corvane::testing {

// A clock that moves only when told. Advance() walks time forward to each due timer tick
// and animation frame in order, running the application's event loop at each and then its
// idle step, so that a test sees exactly the sequence a running program would.
class TVirtualClock final : public TClock {
public:
  [[nodiscard]] TMilliseconds Now() const override { return now_; }

  void Advance(TMilliseconds Milliseconds) {
    const TMilliseconds target = now_ + Milliseconds;
    while (true) {
      const TMilliseconds next = Application().NextDueTime();
      if (next > target) break;
      now_ = std::max(now_, next);
      RunLoopOnce();
    }
    now_ = target;
    RunLoopOnce();
  }

private:
  static void RunLoopOnce() {
    Application().ProcessMessages();
    Application().Idle();
  }

  TMilliseconds now_ = 0;
};

// Installs a virtual clock on the application for the lifetime of this object and puts
// the previous clock back afterwards.
class TScopedVirtualClock {
public:
  TScopedVirtualClock() {
    auto clock = std::make_unique<TVirtualClock>();
    clock_ = clock.get();
    previous_ = Application().SetClock(std::move(clock));
  }
  ~TScopedVirtualClock() { Application().SetClock(std::move(previous_)); }
  TScopedVirtualClock(const TScopedVirtualClock&) = delete;
  TScopedVirtualClock& operator=(const TScopedVirtualClock&) = delete;

  TVirtualClock& operator*() const { return *clock_; }
  TVirtualClock* operator->() const { return clock_; }

private:
  TVirtualClock* clock_;
  std::unique_ptr<TClock> previous_;
};

} // namespace corvane::testing
