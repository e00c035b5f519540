/*
 * Adds the stock controls to the registry it is given. RegisterAllClasses calls it for its
 * StandardControls area, building the function's name from that word, so the two names have to
 * change together.
 */
#include <corvane/platform/Button.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/ImageList.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Panel.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/platform/Shapes.h>
#include <corvane/platform/TabControl.h>

namespace corvane {

// The standard visual controls, effects and image lists that a form file may create.
void RegisterStandardControlsClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TRectangle, TLayout, TLabel, TButton, TEdit, TMemo, TPanel, TGlowEffect, TImageList,
                           TImageListItem>();
  Registry.RegisterClasses<TTabControl, TTabItem>();
  // Their base TCustomScrollBox is left out, as its class info is not Creatable().
  Registry.RegisterClasses<TVertScrollBox, THorzScrollBox, TScrollBox>();
}

} // namespace corvane
