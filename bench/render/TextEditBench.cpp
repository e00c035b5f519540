// Editing a memo of 10,000 wrapped lines laid out with Pango: one key typed in the middle,
// the caret moved through the text, and a paint of the part in view. A key lays out again
// only the paragraphs it touched, so its cost does not grow with the text.

#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Memo.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Surface.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace corvane;

constexpr int MemoLines = 10000;

struct TMemoScene {
  TMemoScene() : previous(Application().SetTextLayouts(CreatePangoTextLayoutFactory())) {
    memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(0, 0, 400, 300);
    memo->SetWordWrap(true);
    std::string text;
    for (int i = 0; i < MemoLines; ++i) text += "Line " + std::to_string(i) + " of a long memo, with some words to wrap\n";
    memo->SetText(text);
    memo->SetFocus();
    memo->SetCaretPosition(static_cast<int>(text.size() / 2));
    Paint();
  }
  ~TMemoScene() { Application().SetTextLayouts(std::move(previous)); }

  void Key(std::uint16_t Key, char32_t Char) { form.KeyDown(Key, Char, {}); }
  void Paint() {
    surface.Canvas().BeginScene();
    memo->PaintTo(surface.Canvas());
    surface.Canvas().EndScene();
  }

  std::unique_ptr<TTextLayoutFactory> previous;
  TForm form{nullptr};
  TMemo* memo = nullptr;
  TImageSurface surface{400, 300};
};

void BM_TypeOneKeyInto10000Lines(benchmark::State& State) {
  TMemoScene scene;
  for (auto _ : State) {
    scene.Key(0, U'x');
    scene.Key(vk::Back, 0);
  }
  State.SetLabel("a typed key and a Backspace");
}
BENCHMARK(BM_TypeOneKeyInto10000Lines)->Unit(benchmark::kMicrosecond);

void BM_MoveTheCaretThrough10000Lines(benchmark::State& State) {
  TMemoScene scene;
  for (auto _ : State) {
    scene.Key(vk::Down, 0);
    scene.Key(vk::Right, 0);
    scene.Key(vk::Next, 0);
    scene.Key(vk::Prior, 0);
  }
  State.SetLabel("Down, Right, Page Down and Page Up");
}
BENCHMARK(BM_MoveTheCaretThrough10000Lines)->Unit(benchmark::kMicrosecond);

void BM_TypeAndPaintInto10000Lines(benchmark::State& State) {
  TMemoScene scene;
  for (auto _ : State) {
    scene.Key(0, U'x');
    scene.Paint();
    scene.Key(vk::Back, 0);
    scene.Paint();
  }
  State.SetLabel("a typed key and a Backspace, each followed by a paint");
}
BENCHMARK(BM_TypeAndPaintInto10000Lines)->Unit(benchmark::kMicrosecond);

} // namespace
