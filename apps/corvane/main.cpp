// The host program. For now it builds a small form in code, docks a header, a sidebar and
// a content area, and prints the geometry the framework gave each control.

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>

#include <cstdio>
#include <memory>

namespace {

using namespace corvane;

void PrintTree(const TFmxObject& node, int depth) {
  for (TFmxObject* child : node.Children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (control == nullptr) continue;
    const TRectF r = control->BoundsRect();
    std::printf("%*s%s %s: x=%g y=%g w=%g h=%g\n", depth * 2, "", control->Name().c_str(),
                std::string(control->ClassName()).c_str(), r.Left, r.Top, r.Width(), r.Height());
    PrintTree(*control, depth + 1);
  }
}

TControl* AddDocked(TForm& form, TFmxObject& parent, const char* name, TAlignLayout align, float size) {
  auto* control = new TControl(&form);
  control->SetName(name);
  control->SetBounds(0, 0, size, size);
  control->Margins().SetBounds(4, 4, 4, 4);
  control->SetAlign(align);
  control->SetParent(&parent);
  return control;
}

} // namespace

int main() {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetName("MainForm");
  for (int width : {400, 800, 1300}) {
    form->SetSize(width, 600);
    if (form->ChildrenCount() == 0) {
      AddDocked(*form, *form, "Header", TAlignLayout::Top, 60);
      AddDocked(*form, *form, "Sidebar", TAlignLayout::Left, 200);
      TControl* content = AddDocked(*form, *form, "Content", TAlignLayout::Client, 0);
      AddDocked(*form, *content, "Toolbar", TAlignLayout::Top, 40);
      AddDocked(*form, *content, "Body", TAlignLayout::Client, 0);
    }
    std::printf("Form %dx%d\n", form->Width(), form->Height());
    PrintTree(*form, 1);
  }
  return 0;
}
