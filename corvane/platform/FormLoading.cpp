/*
 * Holds back callbacks while at least one TFinishingFormLoad is alive and runs them from the
 * outermost one's Finish. Depth and the queue are one static state, shared by nested loads.
 */
#include <corvane/platform/FormLoading.h>

#include <corvane/platform/ComponentLink.h>

#include <memory>
#include <vector>

namespace corvane {

namespace {

struct TDeferredWork {
  std::unique_ptr<TComponentLink> Subject;
  std::function<void()> Work;
};

struct TFinishingState {
  int Depth = 0;
  std::vector<TDeferredWork> Deferred;
};

TFinishingState& Finishing() {
  static TFinishingState state;
  return state;
}

// Work may itself defer more (a nested form read by a Loaded): taken in rounds until none is
// left.
void RunDeferred() {
  TFinishingState& state = Finishing();
  while (!state.Deferred.empty()) {
    // The queue is moved out before it runs, because a callback that defers more work would
    // otherwise grow the vector being iterated.
    std::vector<TDeferredWork> round = std::move(state.Deferred);
    state.Deferred.clear();
    for (TDeferredWork& deferred : round)
      if (deferred.Subject->Get() != nullptr) deferred.Work();
  }
}

} // namespace

TFinishingFormLoad::TFinishingFormLoad() { ++Finishing().Depth; }

TFinishingFormLoad::~TFinishingFormLoad() {
  TFinishingState& state = Finishing();
  if (--state.Depth == 0) state.Deferred.clear();
}

void TFinishingFormLoad::Finish() {
  if (Finishing().Depth == 1) RunDeferred();
}

bool DeferUntilFormLoaded(TComponent& Subject, std::function<void()> Work) {
  TFinishingState& state = Finishing();
  if (state.Depth == 0) return false;
  // A subject already queued keeps its first callback and place; the new Work is discarded, yet
  // the answer is still true.
  for (const TDeferredWork& deferred : state.Deferred)
    if (deferred.Subject->Get() == &Subject) return true;
  auto link = std::make_unique<TComponentLink>();
  link->Set(&Subject);
  state.Deferred.push_back({std::move(link), std::move(Work)});
  return true;
}

} // namespace corvane
