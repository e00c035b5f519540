#pragma once

// A container's pass resizes its nested containers, and each of them lays itself out from
// inside that resize: one stretch of stack per level of nesting. Past MaxNesting nested
// passes a container's pass is queued instead, and the outermost pass on the stack runs the
// queue once it ends, outermost containers first; forms nested less deeply lay out exactly
// as before.

#include <cstddef>
#include <deque>
#include <unordered_set>

namespace corvane {

class TCorvaneLayout;

class TDeferredGridPasses {
public:
  static constexpr int MaxNesting = 64;

  // Queues the container's pass when MaxNesting passes are running; true when it did.
  bool DeferIfTooDeep(TCorvaneLayout& Layout);
  // Runs the queued passes when no pass is running any more and no one runs them already.
  void RunQueued();
  // A container that is freed before its turn.
  void Forget(const TCorvaneLayout& Layout);

  // Counts a pass for the length of a scope.
  class TNesting {
  public:
    explicit TNesting(TDeferredGridPasses& Passes) : passes_(Passes) { ++passes_.running_; }
    ~TNesting() { --passes_.running_; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

  private:
    TDeferredGridPasses& passes_;
  };

private:
  int running_ = 0;
  bool draining_ = false;
  std::deque<TCorvaneLayout*> queue_;
  std::unordered_set<const TCorvaneLayout*> pending_;
};

// The passes of the calling thread.
TDeferredGridPasses& DeferredGridPasses();

} // namespace corvane
