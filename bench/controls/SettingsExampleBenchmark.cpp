// Loading the settings example (examples/settings.fmx: panels of switches, check boxes,
// radio buttons, progress bars and circles, and a grid) from its form file and laying it
// out at 1280 pixels. Time per iteration = one load.

#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/testing/VirtualClock.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace corvane::bench {
namespace {

void BM_LoadSettingsExample(benchmark::State& State) {
  testing::TScopedVirtualClock clock;
  for (auto _ : State) {
    std::unique_ptr<TComponent> root = ReadFormFile(CORVANE_EXAMPLES_DIR "/settings.fmx");
    auto* form = dynamic_cast<TForm*>(root.get());
    if (form == nullptr) {
      State.SkipWithError("examples/settings.fmx is not a form");
      return;
    }
    form->SetSize(1280, 800);
    benchmark::DoNotOptimize(form->Width());
  }
}
BENCHMARK(BM_LoadSettingsExample)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
