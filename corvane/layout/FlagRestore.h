#pragma once

#include <corvane/platform/DestructionWatch.h>

namespace corvane {

// Sets a guard flag for the lifetime of the object and puts its earlier value back on every
// way out. Unlike TFlagGuard, which lowers the flag, it suits operations that must leave an
// outer operation's flag as they found it. Given the watch of the flag's owner, it leaves the
// flag alone when the owner was freed meanwhile.
class TFlagRestore {
public:
  TFlagRestore(bool& Flag, bool Value) : flag_(Flag), saved_(Flag) { flag_ = Value; }
  TFlagRestore(bool& Flag, bool Value, const TDestructionWatch& Owner) : flag_(Flag), saved_(Flag), owner_(&Owner) {
    flag_ = Value;
  }
  ~TFlagRestore() {
    if (owner_ == nullptr || owner_->Alive()) flag_ = saved_;
  }
  TFlagRestore(const TFlagRestore&) = delete;
  TFlagRestore& operator=(const TFlagRestore&) = delete;

private:
  bool& flag_;
  bool saved_;
  const TDestructionWatch* owner_ = nullptr;
};

} // namespace corvane
