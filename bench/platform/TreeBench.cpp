// Building, destroying and realigning control trees.

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Counts the bytes the program allocates, to report memory per control.
std::atomic<std::size_t> g_allocated{0};

} // namespace

void* operator new(std::size_t size) {
  g_allocated += size;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace corvane;

// A form owning N plain controls, each a child of one panel, as a form file would build it.
void BM_BuildAndDestroyTree(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::size_t before = g_allocated;
    auto form = std::make_unique<TForm>(nullptr);
    auto* panel = new TControl(form.get());
    panel->SetParent(form.get());
    for (int i = 0; i < count; ++i) {
      auto* control = new TControl(form.get());
      control->SetBounds(0, float(i), 100, 20);
      control->SetParent(panel);
    }
    bytes = g_allocated - before;
    form.reset();
  }
  state.counters["bytes_per_control"] = double(bytes) / count;
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildAndDestroyTree)->Arg(10000)->Unit(benchmark::kMillisecond);

// A parent of N top-docked children resized: one realign places every child.
void BM_RealignDockedChildren(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TControl parent(nullptr);
  parent.SetBounds(0, 0, 800, 600);
  for (int i = 0; i < count; ++i) {
    auto* child = new TControl(&parent);
    child->SetBounds(0, 0, 10, 20);
    child->Margins().SetBounds(2, 2, 2, 2);
    child->SetAlign(i % 3 == 0 ? TAlignLayout::Left : TAlignLayout::Top);
    child->SetParent(&parent);
  }
  float width = 800;
  for (auto _ : state) {
    width = width == 800 ? 1300 : 800;
    parent.SetWidth(width);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RealignDockedChildren)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
