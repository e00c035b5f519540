// Advanced buttons in one toggle group under a plain parent: creating them and joining them
// to the group, then selecting each in turn. Both should grow with the number of members, not
// with its square: the per_button counter, the time for one button, stays the same from a
// thousand members to ten thousand.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/LayoutControl.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace corvane::bench {
namespace {

void CountMembers(benchmark::State& State) {
  State.counters["per_button"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::vector<TCorvaneAdvancedButton*> CreateGroup(TComponent& Owner, TFmxObject& Parent, std::int64_t Count) {
  std::vector<TCorvaneAdvancedButton*> members;
  members.reserve(static_cast<std::size_t>(Count));
  for (std::int64_t k = 0; k < Count; ++k) {
    auto* button = new TCorvaneAdvancedButton(&Owner);
    button->SetParent(&Parent);
    button->SetGroupName("choices");
    members.push_back(button);
  }
  return members;
}

// Freeing the group is not timed.
void BM_CreateToggleGroup(benchmark::State& State) {
  for (auto _ : State) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* parent = new TLayout(owner.get());
    benchmark::DoNotOptimize(CreateGroup(*owner, *parent, State.range(0)).size());
    State.PauseTiming();
    owner.reset();
    State.ResumeTiming();
  }
  CountMembers(State);
}
BENCHMARK(BM_CreateToggleGroup)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_SelectEachToggleGroupMember(benchmark::State& State) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* parent = new TLayout(owner.get());
  const std::vector<TCorvaneAdvancedButton*> members = CreateGroup(*owner, *parent, State.range(0));
  for (auto _ : State)
    for (TCorvaneAdvancedButton* member : members) member->SetIsSelected(true);
  CountMembers(State);
}
BENCHMARK(BM_SelectEachToggleGroupMember)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
