// A form in a real window: what it costs to sit idle, to answer a key press with a new frame,
// and to follow a resize. Run under a display (xvfb-run ./bench_window).
//
//   BM_IdleForm: process CPU time over one wall second of a shown form with nothing
//     happening (cpu_percent, and turns: how often the loop woke).
//   BM_KeyPressToFrame: a typed character queued in SDL -> handled by the focused edit ->
//     the showcase repainted at 1280 x 800 and presented.
//   BM_ResizeFrame: the window asked for a new size -> the showcase laid out at it, painted
//     and presented.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Timer.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/window/FormWindow.h>
#include <corvane/window/SdlWindow.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using namespace corvane;

constexpr int ShowcaseWidth = 1280;
constexpr int ShowcaseHeight = 800;

bool HasDisplay(benchmark::State& State) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  State.SkipWithError("no display: run under xvfb-run");
  return false;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::unique_ptr<TForm> LoadShowcase() {
  UseRenderBackend();
  std::unique_ptr<TComponent> root = ReadFormFile(CORVANE_EXAMPLES_DIR "/showcase.fmx");
  return std::unique_ptr<TForm>(dynamic_cast<TForm*>(root.release()));
}

bool LayoutPending(const TFmxObject& Parent) {
  for (const TFmxObject* child : Parent.Children()) {
    if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child);
        layout != nullptr && (layout->IsLayoutUpdatePending() || layout->IsPerformingGridLayout()))
      return true;
    if (LayoutPending(*child)) return true;
  }
  return false;
}

// Runs turns until the form's layout is done and nothing more is owed.
void Settle(TFormWindow& Window) {
  while (LayoutPending(Window.Form())) Window.RunTurn();
  Window.Invalidate();
  Window.RunTurn();
}

void BM_IdleForm(benchmark::State& State) {
  if (!HasDisplay(State)) return;
  UseRenderBackend();
  for (auto _ : State) {
    TForm form(nullptr);
    form.SetSize(640, 400);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAlign(TAlignLayout::Client);
    label->SetText("Nothing happens here");
    int turns = 0;
    TFormWindowHooks hooks;
    hooks.Turn = [&turns] { ++turns; };
    TFormWindow window(form, {}, std::move(hooks));
    // The first frames (the window appearing) are not idling; the second that is measured
    // starts after them.
    window.RunTurn();
    auto* closer = new TTimer(&form);
    closer->SetInterval(1000);
    closer->SetOnTimer([&form](TObject*) { form.Close(); });
    turns = 0;
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    window.Run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    State.SetIterationTime(wall);
    State.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpuBefore) / wall;
    State.counters["turns"] = turns;
  }
}
BENCHMARK(BM_IdleForm)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_KeyPressToFrame(benchmark::State& State) {
  if (!HasDisplay(State)) return;
  std::unique_ptr<TForm> form = LoadShowcase();
  TWindowOptions options;
  options.Width = ShowcaseWidth;
  options.Height = ShowcaseHeight;
  TFormWindow window(*form, options);
  Settle(window);
  auto* edit = dynamic_cast<TEdit*>(form->FindComponent("From"));
  if (edit == nullptr) {
    State.SkipWithError("the showcase has no edit named From");
    return;
  }
  edit->SetFocus();
  bool typeLetter = true;
  for (auto _ : State) {
    // A letter, then Backspace, so that the text does not grow without end.
    SDL_Event event{};
    if (typeLetter) {
      event.type = SDL_TEXTINPUT;
      event.text.text[0] = 'x';
    } else {
      event.type = SDL_KEYDOWN;
      event.key.keysym.sym = SDLK_BACKSPACE;
    }
    typeLetter = !typeLetter;
    SDL_PushEvent(&event);
    window.RunTurn();
  }
}
BENCHMARK(BM_KeyPressToFrame)->Unit(benchmark::kMillisecond);

void BM_ResizeFrame(benchmark::State& State) {
  if (!HasDisplay(State)) return;
  std::unique_ptr<TForm> form = LoadShowcase();
  TWindowOptions options;
  options.Width = ShowcaseWidth;
  options.Height = ShowcaseHeight;
  TFormWindow window(*form, options);
  Settle(window);
  bool narrow = true;
  for (auto _ : State) {
    const int width = narrow ? ShowcaseWidth - 80 : ShowcaseWidth;
    narrow = !narrow;
    window.Window().RequestSize(width, ShowcaseHeight);
    // A turn that runs owed layout work paints after it: the last turn shows the settled form.
    while (form->Width() != width || LayoutPending(*form)) window.RunTurn();
  }
}
BENCHMARK(BM_ResizeFrame)->Unit(benchmark::kMillisecond);

} // namespace
