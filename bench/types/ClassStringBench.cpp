// Validating and parsing class strings, as every form load and class edit does.

#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>

#include <benchmark/benchmark.h>

#include <string>

namespace corvane {
namespace {

const std::string CFiveClasses = "col-12 col-md-6 m-1 btn btn-primary";
const std::string CTwentyClasses =
    "col-12 col-xs-12 col-sm-12 col-md-6 col-lg-12 col-xl-3 m-1 mt-2 mb-2 p-1 pl-2 pr-2 d-flex "
    "justify-content-center h-50px min-w-50px max-w-50px btn btn-primary text-center";

// The validating setter: validation, normalisation, parsing into Values, notification.
void SetCSSClasses(benchmark::State& State, const std::string& Classes) {
  TCorvaneCSS css(nullptr);
  for (auto _ : State) {
    css.SetCSSClasses(Classes);
    benchmark::DoNotOptimize(css.Values().Columns().ColAll());
  }
  State.SetItemsProcessed(State.iterations());
}

// Validation and normalisation alone.
void NormalizeOnly(benchmark::State& State, const std::string& Classes) {
  for (auto _ : State) benchmark::DoNotOptimize(NormalizeCSSClasses(Classes));
  State.SetItemsProcessed(State.iterations());
}

// Parsing into Values alone (no validation).
void ParseOnly(benchmark::State& State, const std::string& Classes) {
  TCorvaneCSS css(nullptr);
  for (auto _ : State) {
    css.ParseCSSString(Classes);
    benchmark::DoNotOptimize(css.Values().Columns().ColAll());
  }
  State.SetItemsProcessed(State.iterations());
}

BENCHMARK_CAPTURE(SetCSSClasses, five_classes, CFiveClasses);
BENCHMARK_CAPTURE(SetCSSClasses, twenty_classes, CTwentyClasses);
BENCHMARK_CAPTURE(NormalizeOnly, five_classes, CFiveClasses);
BENCHMARK_CAPTURE(NormalizeOnly, twenty_classes, CTwentyClasses);
BENCHMARK_CAPTURE(ParseOnly, five_classes, CFiveClasses);
BENCHMARK_CAPTURE(ParseOnly, twenty_classes, CTwentyClasses);

} // namespace
} // namespace corvane
