/*
 * Keeps a queue of containers whose passes were put off for depth, with a set beside it that says
 * which entries still count.
 */
#include <corvane/layout/DeferredGridPasses.h>

#include <corvane/layout/Layout.h>
#include <corvane/types/FlagGuard.h>

namespace corvane {

bool TDeferredGridPasses::DeferIfTooDeep(TCorvaneLayout& Layout) {
  if (running_ < MaxNesting) return false;
  // The set keeps a container from being queued twice while it waits.
  if (pending_.insert(&Layout).second) queue_.push_back(&Layout);
  return true;
}

void TDeferredGridPasses::RunQueued() {
  if (running_ > 0 || draining_) return;
  TFlagGuard draining(draining_);
  while (!queue_.empty()) {
    TCorvaneLayout* next = queue_.front();
    queue_.pop_front();
    // Forget removes a freed container from the set only, so its pointer may remain in the queue;
    // the failed erase skips it without dereferencing it. Erasing before the pass lets the
    // container be queued again during it.
    if (pending_.erase(next) > 0) next->PerformGridLayout();
  }
}

void TDeferredGridPasses::Forget(const TCorvaneLayout& Layout) {
  if (!pending_.empty()) pending_.erase(&Layout);
}

TDeferredGridPasses& DeferredGridPasses() {
  thread_local TDeferredGridPasses passes;
  return passes;
}

} // namespace corvane
