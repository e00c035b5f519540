// The design-time context menu of the container: one entry that, outside a designer able to
// host the controls layout editor, only says where that editor lives.

#include <corvane/layout/Layout.h>

#include <corvane/layout/ScreenPoint.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Menu.h>

namespace corvane {

void TCorvaneLayout::CreateDesignContextMenu() {
  FContextMenu = new TPopupMenu(this); // owned by the container as a component
  FContextMenu->SetStored(false);
  auto* item = new TMenuItem(FContextMenu);
  item->SetStored(false);
  item->SetText("Controls Layout");
  item->SetOnClick(TNotifyEvent(this, &TCorvaneLayout::ControlsLayoutItemClick));
  item->SetParent(FContextMenu);
}

void TCorvaneLayout::ControlsLayoutItemClick(TObject* /*Sender*/) {
  Application().Dialogs().ShowMessage("Controls Layout Editor is only available at design time.");
}

void TCorvaneLayout::PopupContextMenu(float X, float Y) {
  const TPointF screen = LocalToScreen(*this, {X, Y});
  FContextMenu->Popup(screen.X, screen.Y);
}

} // namespace corvane
