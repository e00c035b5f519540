// One grid pass alone, and the class application of every child alone, on the grid
// relayout workload at N = 100, 1,000 and 10,000.

#include "RelayoutWorkload.h"

#include <benchmark/benchmark.h>

namespace corvane::bench {
namespace {

// Each iteration changes the width with the container suspended (no pass), then times one
// pass that moves and resizes every child.
void BM_PerformGridLayout(benchmark::State& State) {
  TRelayoutWorkload workload(static_cast<int>(State.range(0)), 800);
  TCorvaneLayout& layout = workload.Layout();
  bool wide = false;
  for (auto _ : State) {
    State.PauseTiming();
    wide = !wide;
    layout.SuspendLayout();
    layout.SetWidth(wide ? 1300 : 800);
    layout.ResumeLayout();
    State.ResumeTiming();
    layout.PerformGridLayout();
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_PerformGridLayout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_ClassApplication(benchmark::State& State) {
  TRelayoutWorkload workload(static_cast<int>(State.range(0)), 1300);
  TCorvaneLayout& layout = workload.Layout();
  for (auto _ : State) {
    for (TControl* child : workload.Children()) layout.ApplyCorvaneToControl(child);
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ClassApplication)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
} // namespace corvane::bench
