#pragma once

#include <corvane/platform/FmxObject.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Messaging.h>

#include <string>
#include <vector>

namespace corvane {

// One entry of a menu; its children are a submenu.
class TMenuItem : public TFmxObject {
  CORVANE_CLASS(TMenuItem)
public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(const std::string& Value) { text_ = Value; }
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }
  [[nodiscard]] TNotifyEvent OnClick() const { return on_click_; }
  void SetOnClick(TNotifyEvent Value) { on_click_ = std::move(Value); }
  // Runs OnClick when the item is enabled.
  void Click();

private:
  std::string text_;
  bool enabled_ = true;
  TNotifyEvent on_click_;
};

// A context menu: a list of menu items (its children) shown at a screen point.
class TPopupMenu : public TFmxObject {
  CORVANE_CLASS(TPopupMenu)
public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  [[nodiscard]] std::vector<TMenuItem*> Items() const;
  // Opens the menu at a point and sends a TPopupMenuMessage, on which a window system that
  // draws menus shows it and calls the chosen item's Click.
  void Popup(float X, float Y);
  [[nodiscard]] bool IsOpen() const { return open_; }
  [[nodiscard]] TPointF PopupPoint() const { return popup_point_; }
  void CloseMenu() { open_ = false; }
  [[nodiscard]] TNotifyEvent OnPopup() const { return on_popup_; }
  void SetOnPopup(TNotifyEvent Value) { on_popup_ = std::move(Value); }

private:
  TPointF popup_point_;
  bool open_ = false;
  TNotifyEvent on_popup_;
};

// Sent through the application's message manager when a menu pops up.
class TPopupMenuMessage : public TMessageBase {
public:
  explicit TPopupMenuMessage(TPopupMenu& Menu) : menu_(Menu) {}
  [[nodiscard]] TPopupMenu& Menu() const { return menu_; }

private:
  TPopupMenu& menu_;
};

} // namespace corvane
