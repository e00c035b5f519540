#pragma once

namespace corvane {

// Sets a guard flag for the lifetime of the object and puts its earlier value back on every
// way out. Unlike TFlagGuard, which lowers the flag, it suits operations that must leave an
// outer operation's flag as they found it.
class TFlagRestore {
public:
  TFlagRestore(bool& Flag, bool Value) : flag_(Flag), saved_(Flag) { flag_ = Value; }
  ~TFlagRestore() { flag_ = saved_; }
  TFlagRestore(const TFlagRestore&) = delete;
  TFlagRestore& operator=(const TFlagRestore&) = delete;

private:
  bool& flag_;
  bool saved_;
};

} // namespace corvane
