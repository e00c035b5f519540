#pragma once

#include <corvane/platform/DestructionWatch.h>

namespace corvane {

// Raises a re-entrancy flag for the lifetime of the guard and lowers it on every way out.
// Given the watch of the flag's owner, it leaves the flag alone when the owner was freed
// meanwhile (by a handler the guarded operation raised).
class TFlagGuard {
public:
  explicit TFlagGuard(bool& Flag) : flag_(Flag) { flag_ = true; }
  TFlagGuard(bool& Flag, const TDestructionWatch& Owner) : flag_(Flag), owner_(&Owner) { flag_ = true; }
  ~TFlagGuard() {
    if (owner_ == nullptr || owner_->Alive()) flag_ = false;
  }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& flag_;
  const TDestructionWatch* owner_ = nullptr;
};

} // namespace corvane
