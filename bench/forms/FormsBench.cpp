// Reading and writing a form of 10,000 standard controls: 200 sections (TLayout), each with
// a background rectangle and 49 labels and rectangles, every control with a position, a
// size and margins, as a designer writes them.
//
// Besides the time, the read benchmark reports the memory of the loaded tree and the peak
// memory while loading (the file's text included), counted by replacing operator new.

#include <corvane/platform/Component.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

struct TAllocationCounter {
  std::size_t current = 0;
  std::size_t peak = 0;
};

TAllocationCounter& Allocations() {
  static TAllocationCounter counter;
  return counter;
}

constexpr int kSections = 200;
constexpr int kControlsPerSection = 49; // plus the section itself: 10,000 controls

std::string MakeForm() {
  std::string text = "object BenchForm: TForm\n  Caption = 'Ten thousand controls'\n  ClientWidth = 1280\n"
                     "  ClientHeight = 800\n";
  for (int s = 0; s < kSections; ++s) {
    text += fmt::format("  object Section{}: TLayout\n    Align = Top\n    Size.Width = 1280\n"
                        "    Size.Height = 400\n    Padding.Left = 8\n    Padding.Top = 8\n",
                        s);
    for (int c = 0; c < kControlsPerSection; ++c) {
      const bool label = c % 2 == 1;
      text += fmt::format("    object Item{}_{}: {}\n      Position.X = {}\n      Position.Y = {}\n"
                          "      Size.Width = 120\n      Size.Height = 24.5\n      Margins.Left = 4\n"
                          "      Margins.Top = 4\n",
                          s, c, label ? "TLabel" : "TRectangle", (c % 8) * 150, (c / 8) * 30);
      if (label)
        text += fmt::format("      Text = 'Label {} of section {}'\n", c, s);
      else
        text += "      Fill.Color = xFF0D6EFD\n      XRadius = 6\n      YRadius = 6\n";
      text += "    end\n";
    }
    text += "  end\n";
  }
  return text + "end\n";
}

const std::filesystem::path& FormFile() {
  static const std::filesystem::path path = [] {
    auto file = std::filesystem::temp_directory_path() / "corvane-bench-10000.fmx";
    std::ofstream(file, std::ios::binary) << MakeForm();
    return file;
  }();
  return path;
}

void BM_ReadForm(benchmark::State& state) {
  const auto& path = FormFile();
  TAllocationCounter& counter = Allocations();
  const std::size_t before = counter.current;
  counter.peak = before;
  std::size_t tree = 0;
  {
    const auto form = corvane::ReadFormFile(path);
    tree = counter.current - before;
  }
  const std::size_t peak = counter.peak - before;
  for (auto _ : state) {
    auto form = corvane::ReadFormFile(path);
    benchmark::DoNotOptimize(form.get());
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["controls"] = kSections * (kControlsPerSection + 1);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.counters["tree_MB"] = static_cast<double>(tree) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_tree"] = static_cast<double>(peak) / static_cast<double>(tree);
}
BENCHMARK(BM_ReadForm)->Unit(benchmark::kMillisecond);

void BM_WriteForm(benchmark::State& state) {
  const auto form = corvane::ReadFormFile(FormFile());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = corvane::WriteForm(*form);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["written_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteForm)->Unit(benchmark::kMillisecond);

} // namespace

// Counting allocations: every byte handed out by operator new, by its usable size.
void* operator new(std::size_t Size) {
  void* block = std::malloc(Size == 0 ? 1 : Size);
  if (block == nullptr) throw std::bad_alloc();
  TAllocationCounter& counter = Allocations();
  counter.current += malloc_usable_size(block);
  if (counter.current > counter.peak) counter.peak = counter.current;
  return block;
}
void operator delete(void* Block) noexcept {
  if (Block == nullptr) return;
  Allocations().current -= malloc_usable_size(Block);
  std::free(Block);
}
void operator delete(void* Block, std::size_t) noexcept { operator delete(Block); }
