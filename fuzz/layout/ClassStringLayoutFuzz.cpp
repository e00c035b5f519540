// Class strings, one line per child, set on the children of a layout container that is then
// laid out at several widths: whatever the strings say, every child ends up at finite
// coordinates with a width and height of at least 0.

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>
#include <corvane/testing/VirtualClock.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace corvane;

namespace {

constexpr std::size_t MaxChildren = 16;
constexpr int Widths[] = {280, 640, 900, 1300, 1800};

TControl* NewChild(std::size_t Index, TCorvaneLayout& Parent) {
  // A mix of kinds: their heights come from different places.
  TControl* child = nullptr;
  switch (Index % 4) {
  case 0: child = new TCorvaneLabel(&Parent); break;
  case 1: child = new TCorvaneButton(&Parent); break;
  case 2: child = new TCorvaneEdit(&Parent); break;
  default: child = new TCorvanePanel(&Parent); break;
  }
  child->SetParent(&Parent);
  return child;
}

void ExpectSound(const TControl& Child, int Width) {
  const float values[] = {Child.Position().X(), Child.Position().Y(), Child.Width(), Child.Height()};
  for (const float value : values)
    if (!std::isfinite(value)) {
      std::fprintf(stderr, "a child at width %d has a coordinate that is not finite\n", Width);
      std::abort();
    }
  if (Child.Width() < 0 || Child.Height() < 0) {
    std::fprintf(stderr, "a child at width %d has a negative size %g x %g\n", Width, Child.Width(), Child.Height());
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  testing::TScopedVirtualClock clock;
  TForm form(nullptr);
  form.SetSize(1024, 768);
  auto* layout = new TCorvaneLayout(&form);
  layout->SetParent(&form);
  layout->SetAlign(TAlignLayout::Client);
  std::string_view rest(reinterpret_cast<const char*>(Data), Size);
  for (std::size_t index = 0; index < MaxChildren && !rest.empty(); ++index) {
    const std::size_t end = rest.find('\n');
    const std::string classes(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    TControl* child = NewChild(index, *layout);
    try {
      SetPropertyValue(*child, "CorvaneCSS.CSSClasses", classes);
    } catch (const Exception&) {
      // A refused class string leaves the child as it was.
    }
  }
  for (const int width : Widths) {
    form.SetSize(width, 768);
    clock->Advance(1000);
    for (TFmxObject* object : layout->Children())
      if (const TControl* child = AsControl(object)) ExpectSound(*child, width);
  }
  return 0;
}
