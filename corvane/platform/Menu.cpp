/*
 * Holds menus as trees of items and announces when one opens, without drawing anything. Popup
 * records the point and the open state, fires OnPopup and then sends a message for whoever
 * displays menus. A choice comes back through the item's Click.
 */
#include <corvane/platform/Menu.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TMenuItem::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TMenuItem>("TMenuItem", &TFmxObject::StaticClassInfo())
                                     .Creatable()
                                     .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
                                     .Property("Text", &TMenuItem::Text, &TMenuItem::SetText, std::string{})
                                     .Build();
  return info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TFmxObject(AOwner) {}
TMenuItem::~TMenuItem() { BeforeDestruction(); }

void TMenuItem::Click() {
  if (enabled_) on_click_(this);
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TPopupMenu>("TPopupMenu", &TFmxObject::StaticClassInfo()).Creatable().Build();
  return info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TFmxObject(AOwner) {}
TPopupMenu::~TPopupMenu() { BeforeDestruction(); }

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  // Keeps child order, skips children that are not menu items, and does not descend into submenus.
  for (TFmxObject* child : Children())
    if (auto* item = dynamic_cast<TMenuItem*>(child)) items.push_back(item);
  return items;
}

void TPopupMenu::Popup(float X, float Y) {
  popup_point_ = {X, Y};
  open_ = true;
  // Runs before the message, so a handler can still add or disable items before the menu is shown.
  on_popup_(this);
  Application().Messages().SendMessage(this, TPopupMenuMessage(*this));
}

} // namespace corvane
