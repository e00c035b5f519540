#pragma once

#include <corvane/platform/Control.h>

#include <algorithm>

#include <string>
#include <vector>

namespace corvane {

class TTabControl;

// One page of a tab control; its children show while it is the active tab. A page keeps its
// children a little away from its edges (its Padding starts at PagePadding).
class TTabItem : public TControl {
  CORVANE_CLASS(TTabItem)
public:
  static constexpr float PagePadding = 8;

  explicit TTabItem(TComponent* AOwner);
  ~TTabItem() override;

  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(const std::string& Value);
  // The tab control this tab belongs to (its parent), or nullptr.
  [[nodiscard]] TTabControl* TabControl() const;
  [[nodiscard]] bool IsSelected() const;

private:
  std::string text_;
};

// Pages of tabs; exactly one tab (the active one) is visible at a time, below a strip that
// shows every tab's text. Clicking a tab in the strip shows it; with the keyboard,
// Ctrl+Tab moves to the next tab and Ctrl+Shift+Tab to the previous one, round the ends.
class TTabControl : public TControl {
  CORVANE_CLASS(TTabControl)
public:
  static constexpr float TabHeight = 34;
  static constexpr float TabTextPadding = 14;
  static constexpr float TabFontSize = 14;

  explicit TTabControl(TComponent* AOwner);
  ~TTabControl() override;

  [[nodiscard]] int TabCount() const;
  [[nodiscard]] TTabItem* Tabs(int Index) const;
  [[nodiscard]] TTabItem* ActiveTab() const { return active_tab_; }
  // Shows Value and hides the other tabs, then runs OnChange (only on a change).
  void SetActiveTab(TTabItem* Value);
  [[nodiscard]] int TabIndex() const;
  void SetTabIndex(int Value);

  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }
  // Told after OnChange, in the order they subscribed. Controls that follow the active tab
  // subscribe here instead of taking OnChange over and handing it back, so that any number
  // of them can come and go in any order without one handing back a handler of another
  // that is already gone. Subscribing twice is once.
  void SubscribeChange(const TNotifyEvent& Listener);
  void UnsubscribeChange(const TNotifyEvent& Listener);

  // Where tab Index sits in the strip; an empty rectangle for no such tab.
  [[nodiscard]] TRectF TabRect(int Index) const;
  // The tab whose place in the strip holds Point, or nullptr.
  [[nodiscard]] TTabItem* TabAt(TPointF Point) const;
  // Where the pages go: below the strip.
  [[nodiscard]] TRectF PageRect() const { return {0, TabHeight, Width(), std::max(TabHeight, Height())}; }

  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  void DoAddObject(TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;
  void DoRealign() override;
  void Paint(TCanvas& Canvas) override;

private:
  void ShowOnlyActive();
  void PlacePage(TTabItem& Tab) const;
  // Selects the tab Step places from the active one, round the ends.
  void MoveActiveTab(int Step);
  void NotifyChange();

  TTabItem* active_tab_ = nullptr;
  // The TabIndex a form file names before the tabs themselves are read.
  int loading_tab_index_ = -1;
  TNotifyEvent on_change_;
  std::vector<TNotifyEvent> change_listeners_;
};

} // namespace corvane
