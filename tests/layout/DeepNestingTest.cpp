// Containers nested a thousand deep, built in code and read from a file whose reader was
// allowed that depth: laid out, settled at two widths and freed on a stack far smaller than
// a walk recursing per level would need, every level placed.

#include "ModelTestSupport.h"

#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/testing/SmallStack.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::testing {
namespace {

// An owner tells each component it owns of every other one that comes and goes (the
// component model's rule), so a form that owns every level costs the square of the levels
// to build and to free: the depth stays moderate, and the small stack shows that no walk
// recurses per level.
constexpr int Depth = 1'000;

TCorvaneLayout* DeepestContainer(TForm& Form) {
  TCorvaneLayout* deepest = nullptr;
  for (TFmxObject* node = &Form; node->ChildrenCount() > 0; node = node->Children()[0])
    if (auto* layout = dynamic_cast<TCorvaneLayout*>(node->Children()[0])) deepest = layout;
  return deepest;
}

int NestingOf(const TControl& Control) {
  int levels = 0;
  for (const TFmxObject* node = Control.Parent(); node != nullptr; node = node->Parent()) ++levels;
  return levels;
}

std::unique_ptr<TForm> BuildInCode(int Levels) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetSize(1000, 800);
  TFmxObject* parent = form.get();
  for (int level = 1; level <= Levels; ++level) {
    auto* layout = new TCorvaneLayout(form.get());
    layout->SetName("Level" + std::to_string(level));
    layout->CorvaneCSS().SetCSSClasses("col-12");
    layout->SetBounds(0, 0, 1000, 100);
    layout->SetParent(parent);
    parent = layout;
  }
  return form;
}

std::unique_ptr<TForm> ReadDeepForm(int Levels) {
  std::string text = "object Form1: TForm\n  ClientWidth = 1000\n  ClientHeight = 800\n";
  for (int level = 1; level <= Levels; ++level)
    text += "object Level" + std::to_string(level) +
            ": TCorvaneLayout\nSize.Width = 1000\nSize.Height = 100\nCorvaneCSS.CSSClasses = 'col-12'\n";
  for (int level = 0; level <= Levels; ++level) text += "end\n";
  TFormReadOptions options;
  options.MaxDepth = Levels + 1;
  std::unique_ptr<TComponent> root = ReadForm(text, "deep.fmx", options);
  return std::unique_ptr<TForm>(dynamic_cast<TForm*>(root.release()));
}

TEST(DeepNesting, ContainersNestedDeepSettleAtEachWidthAndFreeOnASmallStack) {
  struct TCase {
    const char* Name;
    std::unique_ptr<TForm> (*Make)(int Levels);
  };
  for (const TCase& c : {TCase{"built in code", &BuildInCode}, TCase{"read from a file", &ReadDeepForm}}) {
    SCOPED_TRACE(c.Name);
    RunOnSmallStack([&] {
      TScopedVirtualClock clock;
      std::unique_ptr<TForm> form = c.Make(Depth);
      clock->Advance(1000);
      TCorvaneLayout* deepest = DeepestContainer(*form);
      ASSERT_NE(deepest, nullptr);
      EXPECT_EQ(deepest->Name(), "Level" + std::to_string(Depth));
      EXPECT_EQ(NestingOf(*deepest), Depth);
      const float wide = deepest->Width();
      EXPECT_GT(wide, 0);
      dynamic_cast<TControl&>(*form->Children()[0]).SetWidth(600);
      clock->Advance(1000);
      EXPECT_LT(deepest->Width(), wide) << "the outermost container's new width reached the innermost level";
      form.reset(); // freed under the sanitizers: nothing left, nothing touched twice
    });
  }
}

} // namespace
} // namespace corvane::testing
