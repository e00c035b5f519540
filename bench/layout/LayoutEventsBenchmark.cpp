// A window being resized across every breakpoint: the showcase form (examples/showcase.fmx,
// a page of layout containers nested two deep) gets a new width, and the application
// then runs what that sets off until the layout is idle: the resize and realign events, the
// passes they ask for, and the containers' timers on the application clock (a virtual one,
// advanced by one timer period at a time until no container owes a pass).
//
// One iteration is one width change; a run is 100 of them, cycling through two widths in
// each of xs, sm, md, lg, xl and xxl so that every change crosses or moves within a
// breakpoint. Counters, per width change and summed over the form's containers: grid
// passes run and class applications made. Text is measured with Pango, as the corvane
// program does.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/testing/VirtualClock.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace corvane::bench {
namespace {

// Two widths per breakpoint, xs to xxl (lower bounds 0, 576, 768, 992, 1200, 1400).
constexpr std::array<int, 12> CWidths{400, 560, 620, 740, 800, 960, 1000, 1180, 1250, 1380, 1500, 1700};
constexpr int CFormHeight = 760;
constexpr TMilliseconds CTimerPeriod = 100; // a container's periodic tick
constexpr int CMaxTimerPeriods = 50;        // a form that still owes passes by then is left as it is

// The build passes the examples directory: __FILE__ is relative when the compiler cache
// rewrites paths, so it does not lead to the source tree from the build directory.
std::filesystem::path ShowcasePath() { return std::filesystem::path(CORVANE_EXAMPLES_DIR) / "showcase.fmx"; }

void CollectLayouts(const TFmxObject& Parent, std::vector<const TCorvaneLayout*>& Layouts) {
  for (const TFmxObject* child : Parent.Children()) {
    if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child)) Layouts.push_back(layout);
    CollectLayouts(*child, Layouts);
  }
}

bool OwesPass(const std::vector<const TCorvaneLayout*>& Layouts) {
  for (const TCorvaneLayout* layout : Layouts)
    if (layout->IsLayoutUpdatePending() || layout->IsPerformingGridLayout()) return true;
  return false;
}

struct TLayoutCounts {
  std::uint64_t Passes = 0;
  std::uint64_t ClassApplications = 0;
};

TLayoutCounts CountsOf(const std::vector<const TCorvaneLayout*>& Layouts) {
  TLayoutCounts counts;
  for (const TCorvaneLayout* layout : Layouts) {
    counts.Passes += layout->GridLayoutCount();
    counts.ClassApplications += layout->ClassApplicationCount();
  }
  return counts;
}

// The showcase form on a virtual clock, with its containers at hand.
class TShowcase {
public:
  TShowcase() {
    UseRenderBackend();
    std::unique_ptr<TComponent> root = ReadFormFile(ShowcasePath());
    form_.reset(dynamic_cast<TForm*>(root.get()));
    if (form_ == nullptr) throw std::runtime_error("showcase.fmx does not describe a form");
    root.release();
    CollectLayouts(*form_, layouts_);
    ChangeWidth(CWidths.back());
  }

  // The width change and everything the application runs until the layout is idle.
  void ChangeWidth(int Width) {
    form_->SetSize(Width, CFormHeight);
    Application().ProcessMessages();
    for (int period = 0; period < CMaxTimerPeriods; ++period) {
      clock_->Advance(CTimerPeriod);
      if (!OwesPass(layouts_)) return;
    }
  }

  [[nodiscard]] TLayoutCounts Counts() const { return CountsOf(layouts_); }

private:
  // Declared before the form: the form's timers unregister before the clock goes back.
  testing::TScopedVirtualClock clock_;
  std::unique_ptr<TForm> form_;
  std::vector<const TCorvaneLayout*> layouts_;
};

void BM_WidthChangeUntilIdle(benchmark::State& State) {
  std::unique_ptr<TShowcase> showcase;
  try {
    showcase = std::make_unique<TShowcase>();
  } catch (const std::exception& error) {
    State.SkipWithError(error.what());
    return;
  }
  const TLayoutCounts before = showcase->Counts();
  std::size_t next = 0;
  for (auto _ : State) {
    showcase->ChangeWidth(CWidths[next]);
    next = (next + 1) % CWidths.size();
  }
  const TLayoutCounts after = showcase->Counts();
  State.counters["passes_per_change"] =
      benchmark::Counter(static_cast<double>(after.Passes - before.Passes), benchmark::Counter::kAvgIterations);
  State.counters["class_applications_per_change"] = benchmark::Counter(
      static_cast<double>(after.ClassApplications - before.ClassApplications), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WidthChangeUntilIdle)->Iterations(100)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvane::bench
