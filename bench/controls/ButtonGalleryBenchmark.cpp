// One frame of the button gallery (examples/buttons.fmx, 90 advanced buttons) painted at
// 1280 x 800 with the Cairo backend: as loaded, and with every button hovered, when each
// one paints a darker body and a blurred glow. Time per iteration = one frame.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/VirtualClock.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace corvane::bench {
namespace {

constexpr int FrameWidth = 1280;
constexpr int FrameHeight = 800;

void HoverAll(TFmxObject& Parent) {
  for (TFmxObject* child : Parent.Children()) {
    if (auto* button = dynamic_cast<TCorvaneAdvancedButton*>(child)) button->DoMouseEnter();
    HoverAll(*child);
  }
}

enum class TGalleryState : std::int64_t { Normal, Hovered };

void BM_PaintButtonGallery(benchmark::State& State) {
  UseRenderBackend();
  testing::TScopedVirtualClock clock;
  std::unique_ptr<TComponent> root = ReadFormFile(CORVANE_EXAMPLES_DIR "/buttons.fmx");
  auto* form = dynamic_cast<TForm*>(root.get());
  if (form == nullptr) {
    State.SkipWithError("examples/buttons.fmx is not a form");
    return;
  }
  form->SetSize(FrameWidth, FrameHeight);
  clock->Advance(1000); // the layout's timers settle the grid
  if (static_cast<TGalleryState>(State.range(0)) == TGalleryState::Hovered) HoverAll(*form);
  TImageSurface surface(FrameWidth, FrameHeight);
  for (auto _ : State) {
    TCanvas& canvas = surface.Canvas();
    canvas.BeginScene();
    PaintForm(canvas, *form);
    canvas.EndScene();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintButtonGallery)
    ->ArgName("hovered")
    ->Arg(static_cast<std::int64_t>(TGalleryState::Normal))
    ->Arg(static_cast<std::int64_t>(TGalleryState::Hovered))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
