// A data grid filling a 1280 x 800 form, scrolled to the middle of its rows, painted into an
// off-screen surface: one frame per iteration. The grid paints only the rows in view, so
// the time should not grow with the number of rows (Arg: rows).

#include <corvane/controls/Grid.h>
#include <corvane/platform/Form.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane::bench {
namespace {

constexpr int FormWidth = 1280;
constexpr int FormHeight = 800;

std::unique_ptr<TForm> BuildGridForm(int Rows) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetSize(FormWidth, FormHeight);
  auto* grid = new TCorvaneGrid(form.get());
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, FormWidth, FormHeight);
  grid->AddColumn("Device", 0, 2);
  grid->AddColumn("Owner", 0, 2);
  grid->AddColumn("Status", 140);
  grid->AddColumn("Battery", 100)->SetAlignment(TTextAlign::Trailing);
  grid->AddColumn("Last seen", 180);
  std::vector<std::vector<std::string>> rows;
  rows.reserve(static_cast<std::size_t>(Rows));
  for (int i = 0; i < Rows; ++i)
    rows.push_back({"Device " + std::to_string(i), "Owner " + std::to_string(i % 97), i % 3 == 0 ? "Offline" : "Online",
                    std::to_string(i % 101) + " %", "2026-12-" + std::to_string(10 + i % 18)});
  grid->SetRows(std::move(rows));
  grid->SetSelectedRow(Rows / 2);
  grid->SetScrollY(grid->MaxScrollY() / 2);
  return form;
}

void BM_PaintGridScrolledToTheMiddle(benchmark::State& State) {
  UseRenderBackend();
  const auto form = BuildGridForm(static_cast<int>(State.range(0)));
  TImageSurface surface(FormWidth, FormHeight);
  for (auto _ : State) {
    TCanvas& canvas = surface.Canvas();
    canvas.BeginScene();
    PaintForm(canvas, *form);
    canvas.EndScene();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintGridScrolledToTheMiddle)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
