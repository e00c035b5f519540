// libFuzzer entry point for the advanced button's caption markup: any bytes are a marked-up
// caption, wrapped to a narrow button and painted. Wrapping and drawing must never crash or
// hang, whatever the tags, sizes and line breaks.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ButtonMarkup.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/RecordingCanvas.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static corvane::testing::TFixedTextMetrics metrics;
  const std::string caption(reinterpret_cast<const char*>(Data), Size);
  corvane::TCorvaneAdvancedButton button(nullptr);
  button.SetBounds(0, 0, 90, 40);
  button.SetUseHTMLText(true);
  button.SetHTMLText(caption);
  corvane::testing::TRecordingCanvas canvas;
  button.PaintTo(canvas);
  canvas.Font().SetSize(14);
  const auto lines = corvane::WrapMarkupCaption(caption, canvas, 60);
  return lines.empty() ? 1 : 0;
}
