// Parses, and parses and measures, a rich-text document of about 10 KB: paragraphs with
// bold, italic, coloured and highlighted runs and links, bullet lists, centred and floated
// images, and a table every few sections. Measuring uses Pango, as a running program does.

#include <corvane/render/RenderBackend.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/richtext/MarkupParser.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace corvane;

constexpr std::size_t DocumentSize = 10 * 1024;

std::string Section(int Index) {
  const std::string n = std::to_string(Index);
  std::string s = "<font size=16><b>Section " + n + "</b></font>\n";
  s += "<p>The <b>layout</b> places its children in <i>twelve columns</i>; a <font color=#0d6efd>class string</font> "
       "such as <bgcolor>col-md-6</bgcolor> picks the span. See <a href='docs/section-" + n +
       "'>the notes</a> for more.</p>\n";
  s += "<img src=figure" + n + " width=48 height=48 align=left>Text beside a floated figure wraps around it, "
       "line after line, until the figure ends.<br clear=left>\n";
  s += "<li>first point of the list</li>\n<li><u>second</u> point, a little longer so that it wraps</li>\n";
  if (Index % 3 == 0) {
    s += "<table border=1 headerbg=#eeeeee><tr><th>Name</th><th>Value</th></tr>"
         "<tr><td>width</td><td>768 px</td></tr><tr><td>columns</td><td>6 + 6</td></tr></table>\n";
  }
  return s;
}

std::string Document() {
  std::string document;
  for (int i = 1; document.size() < DocumentSize; ++i) document += Section(i);
  return document;
}

void BM_ParseMarkup10KB(benchmark::State& State) {
  const std::string document = Document();
  THTMLMarkupParser parser(nullptr);
  for (auto _ : State) benchmark::DoNotOptimize(parser.Parse(document).size());
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) * static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_ParseMarkup10KB)->Unit(benchmark::kMicrosecond);

void BM_ParseAndMeasure10KB(benchmark::State& State) {
  UseRenderBackend();
  // Two documents that differ in one character, so that every iteration parses anew.
  const std::string documents[] = {Document(), Document() + " "};
  TCorvaneAdvancedHTMLLabel label(nullptr);
  label.SetAutoFitHeight(false);
  label.SetWidth(600);
  int next = 0;
  for (auto _ : State) {
    label.SetMarkupText(documents[next]);
    next = 1 - next;
    benchmark::DoNotOptimize(label.MeasureContentHeight());
  }
}
BENCHMARK(BM_ParseAndMeasure10KB)->Unit(benchmark::kMillisecond);

} // namespace
