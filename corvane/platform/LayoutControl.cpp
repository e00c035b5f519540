/*
 * Registers TLayout as a creatable class without properties of its own and gives a new layout a
 * size of 50 by 50.
 */
#include <corvane/platform/LayoutControl.h>

#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TLayout::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TLayout> builder("TLayout", &TControl::StaticClassInfo());
    builder.Creatable();
    return builder.Build();
  }();
  return info;
}

TLayout::TLayout(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 50, 50); }

} // namespace corvane
