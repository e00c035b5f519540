// libFuzzer entry point for the markup parser: any bytes are markup. Parsing must never
// crash, hang or leak, whatever the tags, attributes and nesting; the attribute patterns
// run under PCRE2 match limits, so no input can make them backtrack for long.

#include <corvane/richtext/MarkupParser.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static corvane::THTMLMarkupParser parser(nullptr);
  const std::string_view markup(reinterpret_cast<const char*>(Data), Size);
  const auto& segments = parser.Parse(markup);
  // Touch what a label would read, so that a bad record shows up under the sanitizers.
  std::size_t total = 0;
  for (const auto& segment : segments) {
    total += segment.Text.size() + segment.Style.ImageName.size() + segment.Style.LinkHref.size();
    for (const auto& row : segment.Style.TableData.Rows) {
      for (const auto& cell : row.Cells) total += cell.Content.size() + cell.Segments.size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
