// Paints a 1280 x 800 form of 200 controls (panels of rectangles, labels with text and
// buttons) into an off-screen surface, at 1x and 2x. Time per iteration = one frame.

#include <corvane/platform/Button.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Shapes.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace corvane;

constexpr int FormWidth = 1280;
constexpr int FormHeight = 800;

// 40 cards of five controls each: a rounded card, a title and a body label, a button and a
// thin divider.
std::unique_ptr<TForm> BuildForm() {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetSize(FormWidth, FormHeight);
  for (int i = 0; i < 40; ++i) {
    const float x = 10 + static_cast<float>(i % 8) * 158;
    const float y = 10 + static_cast<float>(i / 8) * 158;
    auto* card = new TRectangle(form.get());
    card->SetBounds(x, y, 150, 150);
    card->SetXRadius(8);
    card->SetYRadius(8);
    card->Fill().SetColor(0xFFF8FAFC);
    card->Stroke().SetColor(0xFFCBD5E1);
    card->SetParent(form.get());
    auto* title = new TLabel(form.get());
    title->SetBounds(10, 8, 130, 20);
    title->SetText("Card " + std::to_string(i + 1));
    title->TextSettings().Font().SetStyle({TFontStyle::fsBold});
    title->SetParent(card);
    auto* body = new TLabel(form.get());
    body->SetBounds(10, 30, 130, 60);
    body->SetText("A short description that wraps over a few lines of the card.");
    body->SetParent(card);
    auto* divider = new TRectangle(form.get());
    divider->SetBounds(10, 96, 130, 1);
    divider->Stroke().SetKind(TBrushKind::None);
    divider->Fill().SetColor(0xFFE2E8F0);
    divider->SetParent(card);
    auto* button = new TButton(form.get());
    button->SetBounds(10, 110, 130, 28);
    button->SetText("Open");
    button->SetParent(card);
  }
  return form;
}

void PaintForm(benchmark::State& State) {
  UseRenderBackend();
  const auto form = BuildForm();
  TImageSurface surface(FormWidth, FormHeight, static_cast<float>(State.range(0)));
  for (auto _ : State) {
    TCanvas& canvas = surface.Canvas();
    canvas.BeginScene();
    corvane::PaintForm(canvas, *form);
    canvas.EndScene();
    benchmark::ClobberMemory();
  }
  State.counters["controls"] = 200;
}
BENCHMARK(PaintForm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
