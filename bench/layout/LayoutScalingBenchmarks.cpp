// How the container's cost grows with the size of a form:
//   - reading and settling a form file of N rectangles in one container (the classes of the
//     grid relayout workload), N = 1,000 and 10,000;
//   - reading and settling a form of AutoHeight containers nested D deep, one button in each,
//     D = 10, 40 and 200;
//   - a width change of the outermost container of that nested form, laid out until idle;
//   - containers nested D deep built in code one by one, D = 500 and 1,000;
//   - adding N children to a loaded container and removing them again, each inside one
//     BeginUpdate/EndUpdate, N = 1,000 and 10,000.
// Counters: passes run and classes applied per iteration (summed over the form's containers
// where it applies).

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/FormReader.h>
#include <corvane/types/CorvaneCSS.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace corvane::bench {
namespace {

namespace fs = std::filesystem;

const char* ClassesOf(int K) { return K % 7 == 0 ? "col-12 m-1" : "col-12 col-md-6 col-lg-4 col-xl-3 m-1"; }

std::string FlatForm(int Count) {
  std::string text = "object Form1: TForm\n  ClientWidth = 1400\n  ClientHeight = 900\n"
                     "  object Grid: TCorvaneLayout\n    Size.Width = 1300\n    Size.Height = 600\n";
  for (int k = 1; k <= Count; ++k) {
    text += "    object Child" + std::to_string(k) + ": TCorvaneRectangle\n      CorvaneCSS.CSSClasses = '" +
            ClassesOf(k) + "'\n      Size.Height = " + (k % 5 == 0 ? "50" : "32") + "\n    end\n";
  }
  return text + "  end\nend\n";
}

std::string NestedAutoHeightForm(int Depth) {
  std::string text = "object Form1: TForm\n  ClientWidth = 1400\n  ClientHeight = 900\n";
  for (int level = 1; level <= Depth; ++level) {
    text += "object Level" + std::to_string(level) +
            ": TCorvaneLayout\nSize.Width = 1000\nSize.Height = 100\nAutoHeight = True\n"
            "CorvaneCSS.CSSClasses = 'col-12'\n";
    text += "object Button" + std::to_string(level) + ": TCorvaneButton\nCorvaneCSS.CSSClasses = 'col-12'\nend\n";
  }
  for (int level = 0; level <= Depth; ++level) text += "end\n";
  return text;
}

// The form written to a file once per size, as a user's form file would be read.
fs::path FormFile(const std::string& Name, const std::string& Text) {
  const fs::path path = fs::temp_directory_path() / ("corvane-bench-" + Name + ".fmx");
  std::ofstream(path) << Text;
  return path;
}

struct TLayoutWork {
  std::uint64_t Passes = 0;
  std::uint64_t ClassApplications = 0;
};

TLayoutWork WorkUnder(const TFmxObject& Parent) {
  TLayoutWork work;
  for (const TFmxObject* child : Parent.Children()) {
    if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child)) {
      work.Passes += layout->GridLayoutCount();
      work.ClassApplications += layout->ClassApplicationCount();
    }
    const TLayoutWork below = WorkUnder(*child);
    work.Passes += below.Passes;
    work.ClassApplications += below.ClassApplications;
  }
  return work;
}

void ReadAndSettle(benchmark::State& State, const fs::path& Path) {
  TLayoutWork work;
  for (auto _ : State) {
    std::unique_ptr<TComponent> form = ReadFormFile(Path);
    Application().ProcessMessages();
    work = WorkUnder(*dynamic_cast<TFmxObject*>(form.get()));
  }
  State.counters["passes"] = static_cast<double>(work.Passes);
  State.counters["class_applications"] = static_cast<double>(work.ClassApplications);
  State.SetComplexityN(State.range(0));
}

void BM_ReadAndSettleFlatForm(benchmark::State& State) {
  const int count = static_cast<int>(State.range(0));
  ReadAndSettle(State, FormFile("flat-" + std::to_string(count), FlatForm(count)));
}
BENCHMARK(BM_ReadAndSettleFlatForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ReadAndSettleNestedAutoHeight(benchmark::State& State) {
  const int depth = static_cast<int>(State.range(0));
  ReadAndSettle(State, FormFile("nested-" + std::to_string(depth), NestedAutoHeightForm(depth)));
}
BENCHMARK(BM_ReadAndSettleNestedAutoHeight)
    ->Arg(10)
    ->Arg(40)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The nested form loaded once; each iteration gives its outermost container another width
// (two breakpoints apart) and lets the application settle.
void BM_WidthChangeOfNestedAutoHeight(benchmark::State& State) {
  const int depth = static_cast<int>(State.range(0));
  std::unique_ptr<TComponent> form = ReadFormFile(FormFile("nested-" + std::to_string(depth), NestedAutoHeightForm(depth)));
  Application().ProcessMessages();
  auto* outermost = dynamic_cast<TCorvaneLayout*>(form->FindComponent("Level1"));
  const TLayoutWork before = WorkUnder(*dynamic_cast<TFmxObject*>(form.get()));
  bool wide = false;
  for (auto _ : State) {
    wide = !wide;
    outermost->SetWidth(wide ? 1000 : 700);
    Application().ProcessMessages();
  }
  const TLayoutWork after = WorkUnder(*dynamic_cast<TFmxObject*>(form.get()));
  const auto perChange = [](std::uint64_t Count) {
    return benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kAvgIterations);
  };
  State.counters["passes"] = perChange(after.Passes - before.Passes);
  State.counters["class_applications"] = perChange(after.ClassApplications - before.ClassApplications);
  State.SetComplexityN(depth);
}
BENCHMARK(BM_WidthChangeOfNestedAutoHeight)
    ->Arg(10)
    ->Arg(40)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Containers nested D deep built in code, each new one given to the deepest so far as a
// program adding them one by one would, without an update bracket; then one width change
// of the outermost and the whole tree freed.
void BM_BuildNestedInCode(benchmark::State& State) {
  const int depth = static_cast<int>(State.range(0));
  for (auto _ : State) {
    auto root = std::make_unique<TComponent>(nullptr);
    auto* outermost = new TCorvaneLayout(root.get());
    outermost->SetBounds(0, 0, 1000, 100);
    outermost->Loaded();
    TCorvaneLayout* deepest = outermost;
    for (int level = 2; level <= depth; ++level) {
      auto* nested = new TCorvaneLayout(root.get());
      nested->SetAutoHeight(true);
      nested->CorvaneCSS().SetCSSClasses("col-12");
      nested->SetParent(deepest);
      deepest = nested;
    }
    outermost->SetWidth(700);
    Application().ProcessMessages();
    root.reset();
  }
  State.SetComplexityN(depth);
}
BENCHMARK(BM_BuildNestedInCode)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A loaded, empty container; each iteration adds N children in one update bracket and
// removes them in another.
void BM_BulkAddAndRemove(benchmark::State& State) {
  const int count = static_cast<int>(State.range(0));
  TComponent root(nullptr);
  auto* layout = new TCorvaneLayout(&root);
  layout->SetBounds(0, 0, 1300, 600);
  layout->Loaded();
  std::vector<TCorvaneRectangle*> children;
  std::uint64_t passes = 0;
  for (auto _ : State) {
    const std::uint64_t before = layout->GridLayoutCount();
    layout->BeginUpdate();
    for (int k = 1; k <= count; ++k) {
      auto* child = new TCorvaneRectangle(&root);
      child->CorvaneCSS().SetCSSClasses(ClassesOf(k));
      child->SetParent(layout);
      children.push_back(child);
    }
    layout->EndUpdate();
    layout->BeginUpdate();
    for (auto it = children.rbegin(); it != children.rend(); ++it) delete *it;
    children.clear();
    layout->EndUpdate();
    passes = layout->GridLayoutCount() - before;
  }
  State.counters["passes"] = static_cast<double>(passes);
  State.SetComplexityN(count);
}
BENCHMARK(BM_BulkAddAndRemove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace corvane::bench
