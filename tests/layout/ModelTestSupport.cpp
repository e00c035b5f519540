/*
 * Supplies the class records of the test items and builds the loaded containers and children that
 * the layout tests work on. The fixture creates its 800 x 600 container through NewLoadedLayout,
 * and AddItem puts new items into it unless given another parent.
 */
#include "ModelTestSupport.h"

#include <corvane/platform/CreateLoaded.h>

namespace corvane::testing {

const TClassInfo& TGridItem::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TGridItem>("TGridItem", &TControl::StaticClassInfo())
                                     .SubObject("CorvaneCSS", &TGridItem::CorvaneCSS)
                                     .Build();
  return info;
}

const TClassInfo& TProbeItem::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TProbeItem>("TProbeItem", &TGridItem::StaticClassInfo()).Build();
  return info;
}

TCorvaneLayout* NewLoadedLayout(TComponent& Owner, float Width, float Height, TFmxObject* Parent) {
  return CreateLoaded<TCorvaneLayout>(Owner, Parent, TRectF::FromSize(0, 0, Width, Height));
}

// Runs after the member initialisers, so Owner already exists.
LayoutFixture::LayoutFixture() { Layout = NewLoadedLayout(*Owner, 800, 600); }

TGridItem* LayoutFixture::AddItem(const std::string& Classes, float Height, TFmxObject* Parent) {
  auto* item = new TGridItem(Owner.get());
  item->SetName("Item" + std::to_string(Created++));
  item->SetHeight(Height);
  item->SetWidth(100);
  if (!Classes.empty()) item->CorvaneCSS().SetCSSClasses(Classes);
  // Parented last, so the container receives an item that already has its name, size and classes.
  item->SetParent(Parent != nullptr ? Parent : Layout);
  return item;
}

std::vector<std::string> LayoutFixture::ValidNames() {
  std::vector<std::string> names;
  for (TControl* control : Layout->ValidControls()) names.push_back(control->Name());
  return names;
}

} // namespace corvane::testing
