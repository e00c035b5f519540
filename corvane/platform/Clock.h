#pragma once

#include <chrono>

namespace corvane {

// Milliseconds since the clock's start, as double so that animation frames can fall
// between whole milliseconds.
using TMilliseconds = double;

// The application's source of time. The steady clock runs by itself; tests use
// TVirtualClock (corvane/testing.h), which moves only when told.
class TClock {
public:
  virtual ~TClock() = default;
  [[nodiscard]] virtual TMilliseconds Now() const = 0;
};

class TSteadyClock final : public TClock {
public:
  [[nodiscard]] TMilliseconds Now() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace corvane
