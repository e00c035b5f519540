#pragma once

namespace corvane {

// Raises a re-entrancy flag for the lifetime of the guard and lowers it on every way out.
class TFlagGuard {
public:
  explicit TFlagGuard(bool& Flag) : flag_(Flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& flag_;
};

} // namespace corvane
