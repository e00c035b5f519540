#pragma once

#include <corvane/platform/Control.h>

#include <string>
#include <vector>

namespace corvane {

class TTabControl;

// One page of a tab control; its children show while it is the active tab.
class TTabItem : public TControl {
  CORVANE_CLASS(TTabItem)
public:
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

// Pages of tabs; exactly one tab (the active one) is visible at a time.
class TTabControl : public TControl {
  CORVANE_CLASS(TTabControl)
public:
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

protected:
  void DoAddObject(TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;
  void DoRealign() override;

private:
  void ShowOnlyActive();
  void NotifyChange();

  TTabItem* active_tab_ = nullptr;
  // The TabIndex a form file names before the tabs themselves are read.
  int loading_tab_index_ = -1;
  TNotifyEvent on_change_;
  std::vector<TNotifyEvent> change_listeners_;
};

} // namespace corvane
