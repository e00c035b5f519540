// Ten thousand advanced buttons in one toggle group under a plain parent: joining them to
// the group, then selecting each in turn. Both should grow with the number of members, not
// with its square. The per_button counter is the time for one button.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/LayoutControl.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace corvane::bench {
namespace {

constexpr int MemberCount = 10'000;

void CountMembers(benchmark::State& State) {
  State.counters["per_button"] = benchmark::Counter(static_cast<double>(State.iterations()) * MemberCount,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::vector<TCorvaneAdvancedButton*> CreateGroup(TComponent& Owner, TFmxObject& Parent) {
  std::vector<TCorvaneAdvancedButton*> members;
  members.reserve(MemberCount);
  for (int k = 0; k < MemberCount; ++k) {
    auto* button = new TCorvaneAdvancedButton(&Owner);
    button->SetParent(&Parent);
    button->SetGroupName("choices");
    members.push_back(button);
  }
  return members;
}

void BM_CreateToggleGroup(benchmark::State& State) {
  for (auto _ : State) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* parent = new TLayout(owner.get());
    benchmark::DoNotOptimize(CreateGroup(*owner, *parent).size());
  }
  CountMembers(State);
}
BENCHMARK(BM_CreateToggleGroup)->Unit(benchmark::kMillisecond);

void BM_SelectEachToggleGroupMember(benchmark::State& State) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* parent = new TLayout(owner.get());
  const std::vector<TCorvaneAdvancedButton*> members = CreateGroup(*owner, *parent);
  for (auto _ : State)
    for (TCorvaneAdvancedButton* member : members) member->SetIsSelected(true);
  CountMembers(State);
}
BENCHMARK(BM_SelectEachToggleGroupMember)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
