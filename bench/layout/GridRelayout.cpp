// grid_relayout: the shared relayout workload (see the benchmark's definition in the
// project's shared notes). For each N: build, check the geometry at both widths, warm up,
// then time 51 relayouts alternating 800 and 1300 and print the median.
//
//   grid_relayout            runs N = 100, 1000, 10000
//   grid_relayout 100 1000   runs only those

#include "RelayoutWorkload.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float CWidths[] = {800, 1300};

std::string GeometryVerdict(corvane::bench::TRelayoutWorkload& Workload) {
  double error = 0;
  for (float width : CWidths) {
    Workload.Relayout(width);
    error = std::max(error, Workload.GeometryError());
  }
  if (error <= 1) return "ok";
  char text[64];
  std::snprintf(text, sizeof text, "off by %.2fpx", error);
  return text;
}

void Run(int Count) {
  corvane::bench::TRelayoutWorkload workload(Count, CWidths[0]);
  const std::string geometry = GeometryVerdict(workload);
  int next = 0;
  auto relayout = [&] {
    workload.Relayout(CWidths[next]);
    next = 1 - next;
  };
  const Clock::time_point warmupStart = Clock::now();
  for (int i = 0; i < 10 || Clock::now() - warmupStart < std::chrono::seconds(1); ++i) relayout();

  constexpr int CRuns = 51;
  std::vector<double> micros;
  micros.reserve(CRuns);
  for (int i = 0; i < CRuns; ++i) {
    const Clock::time_point start = Clock::now();
    relayout();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::nth_element(micros.begin(), micros.begin() + CRuns / 2, micros.end());
  const double median = micros[CRuns / 2];
  std::printf("RESULT\tcorvane\t%d\t%.1f\t%.4f\t%d\t%s\n", Count, median, median / Count, CRuns, geometry.c_str());
  std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    const int count = std::atoi(argv[i]);
    if (count <= 0) {
      std::fprintf(stderr, "grid_relayout: not a positive count: %s\n", argv[i]);
      return 2;
    }
    counts.push_back(count);
  }
  if (counts.empty()) counts = {100, 1000, 10000};
  for (int count : counts) Run(count);
  return 0;
}
