// libFuzzer entry point for rich text as a form shows it: any bytes are the markup of a rich
// text label, which is measured with Pango at two widths and painted through Cairo. Whatever
// the sizes, lengths and tags say, no font is made that Pango cannot make, every height is
// finite, and nothing crashes or leaks.

#include <corvane/platform/Application.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace corvane;

namespace {

constexpr float Widths[] = {90, 420};

void ExpectFinite(float Height, float Width) {
  if (std::isfinite(Height) && Height >= 0) return;
  std::fprintf(stderr, "at width %g the label's height is %g\n", Width, Height);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const bool installed = (UseRenderBackend(), true);
  (void)installed;
  TCorvaneAdvancedHTMLLabel label(nullptr);
  label.SetMarkupText(std::string(reinterpret_cast<const char*>(Data), Size));
  TImageSurface surface(160, 120);
  for (const float width : Widths) {
    label.SetBounds(0, 0, width, label.Height());
    ExpectFinite(label.MeasureHeight(), width);
    ExpectFinite(label.Height(), width);
    surface.Canvas().BeginScene();
    PaintControl(surface.Canvas(), label);
    surface.Canvas().EndScene();
  }
  return 0;
}
