// libFuzzer entry point for whole forms as the host program shows them: any bytes are a
// form file, which is read (refusals are fine), settled at two widths on a virtual clock
// and painted through Cairo. Whatever the file says (pictures that cannot be loaded, huge
// fonts, numbers beyond any Single), nothing crashes, leaks or ends at an infinite size.

#include <corvane/platform/Application.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/VirtualClock.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace corvane;

namespace {

constexpr int Widths[] = {360, 1100};

// Small limits keep each run short: depth and long strings are other targets' concern.
TFormReadOptions FuzzReadOptions() {
  TFormReadOptions options;
  options.MaxDepth = 48;
  options.MaxStringBytes = 4096;
  return options;
}

void ExpectFinite(const TControl& Control, int Width) {
  const float values[] = {Control.Position().X(), Control.Position().Y(), Control.Width(), Control.Height()};
  for (const float value : values) {
    if (std::isfinite(value)) continue;
    std::fprintf(stderr, "at width %d, %s has a coordinate that is not finite\n", Width,
                 std::string(Control.ClassName()).c_str());
    std::abort();
  }
}

void ExpectFiniteTree(const TFmxObject& Parent, int Width) {
  for (const TFmxObject* object : Parent.Children()) {
    if (const TControl* control = object->AsControl()) ExpectFinite(*control, Width);
    ExpectFiniteTree(*object, Width);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const bool installed = (UseRenderBackend(), true);
  (void)installed;
  testing::TScopedVirtualClock clock;
  std::unique_ptr<TComponent> root;
  try {
    root = ReadForm(std::string_view(reinterpret_cast<const char*>(Data), Size), "fuzz.fmx", FuzzReadOptions());
  } catch (const Exception&) {
    return 0;
  }
  auto* form = dynamic_cast<TForm*>(root.get());
  if (form == nullptr) return 0;
  TImageSurface surface(320, 240);
  for (const int width : Widths) {
    form->SetSize(width, 600);
    (*clock).Advance(1000);
    ExpectFiniteTree(*form, width);
    surface.Canvas().BeginScene();
    PaintForm(surface.Canvas(), *form);
    surface.Canvas().EndScene();
  }
  return 0;
}
