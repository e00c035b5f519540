// A thousand advanced buttons in one layout container: created in code, loaded from a form
// file, and laid out again at another width. The per_button counter is the time for one
// button (seconds, as Google Benchmark prints rates inverted).

#include <corvane/controls/AdvancedButton.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/FormReader.h>
#include <corvane/types/CorvaneCSS.h>

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace corvane::bench {
namespace {

constexpr int ButtonCount = 1000;

const char* ClassesOf(int K) { return K % 4 == 0 ? "col-12 col-md-6 m-1" : "col-6 col-md-4 col-xl-2 m-1"; }

TCorvaneButtonStyle StyleOf(int K) { return static_cast<TCorvaneButtonStyle>(K % 17); }

void CountButtons(benchmark::State& State) {
  State.counters["per_button"] = benchmark::Counter(static_cast<double>(State.iterations()) * ButtonCount,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Built suspended and laid out once at the end, as a form file's loading does.
void BM_CreateButtonsInCode(benchmark::State& State) {
  for (auto _ : State) {
    auto root = std::make_unique<TComponent>(nullptr);
    auto* layout = new TCorvaneLayout(root.get());
    layout->BeginLoading();
    layout->SetBounds(0, 0, 1200, 800);
    layout->SuspendLayout();
    for (int k = 1; k <= ButtonCount; ++k) {
      auto* button = new TCorvaneAdvancedButton(root.get());
      button->SetButtonStyle(StyleOf(k));
      button->SetText(fmt::format("Button {}", k));
      button->CorvaneCSS().SetCSSClasses(ClassesOf(k));
      button->SetParent(layout);
    }
    layout->EndReading();
    layout->ResumeLayout();
    layout->Loaded();
    benchmark::DoNotOptimize(layout->Height());
    delete layout;
  }
  CountButtons(State);
}
BENCHMARK(BM_CreateButtonsInCode)->Unit(benchmark::kMillisecond);

std::string FormOfButtons() {
  std::string text = "object Root: TForm\n  ClientWidth = 1200\n  ClientHeight = 800\n"
                     "  object Grid: TCorvaneLayout\n    Align = Top\n    AutoHeight = True\n";
  for (int k = 1; k <= ButtonCount; ++k)
    text += fmt::format("    object B{}: TCorvaneAdvancedButton\n      ButtonStyle = {}\n      Text = 'Button {}'\n"
                        "      CorvaneCSS.CSSClasses = '{}'\n    end\n",
                        k, TEnumNames<TCorvaneButtonStyle>::Values[static_cast<int>(StyleOf(k))], k, ClassesOf(k));
  return text + "  end\nend\n";
}

void BM_LoadButtonsFromForm(benchmark::State& State) {
  const std::string form = FormOfButtons();
  for (auto _ : State) {
    auto root = ReadForm(form, "buttons.fmx");
    benchmark::DoNotOptimize(root.get());
  }
  CountButtons(State);
}
BENCHMARK(BM_LoadButtonsFromForm)->Unit(benchmark::kMillisecond);

// One width change of the loaded form: every button placed again.
void BM_LayOutButtonsAgain(benchmark::State& State) {
  auto root = ReadForm(FormOfButtons(), "buttons.fmx");
  auto* layout = dynamic_cast<TCorvaneLayout*>(root->FindComponent("Grid"));
  bool wide = false;
  for (auto _ : State) {
    wide = !wide;
    layout->SetWidth(wide ? 1300 : 800);
    layout->ForceRefresh();
  }
  CountButtons(State);
}
BENCHMARK(BM_LayOutButtonsAgain)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane::bench
