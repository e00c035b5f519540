// The linked tab control: a button whose action switches to a tab is disabled while that tab
// is the one shown. The button listens to the tab control's changes through its listener
// list rather than taking over its OnChange, so several buttons may follow one tab control
// and unlink, or be freed, in any order.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/TabControl.h>

namespace corvane {

void TCorvaneAdvancedButton::LinkTabControl(TTabControl* TabControl) {
  UnlinkTabControl();
  if (TabControl == nullptr) return;
  FTabControl = TabControl;
  FreeNotification(TabControl);
  TabControl->SubscribeChange(TNotifyEvent(this, &TCorvaneAdvancedButton::TabControlChanged));
}

void TCorvaneAdvancedButton::UnlinkTabControl() {
  if (FTabControl == nullptr) return;
  FTabControl->UnsubscribeChange(TNotifyEvent(this, &TCorvaneAdvancedButton::TabControlChanged));
  RemoveFreeNotification(FTabControl);
  FTabControl = nullptr;
}

void TCorvaneAdvancedButton::TabControlChanged(TObject* /*Sender*/) {
  // A tab change caused while the button follows the last one does not re-enter.
  if (FIsUpdatingFromTab) return;
  FIsUpdatingFromTab = true;
  struct TLower {
    bool& Flag;
    ~TLower() { Flag = false; }
  } lower{FIsUpdatingFromTab};
  if (Action() == nullptr || ActionLink() == nullptr) return;
  SetEnabled(ActionEnabledState(this, Action()));
  Repaint();
}

void TCorvaneAdvancedButton::FollowTabChangingAction() {
  auto* changeTab = dynamic_cast<TChangeTabAction*>(Action());
  if (changeTab == nullptr) return;
  TTabControl* tabs = changeTab->Tab() != nullptr ? changeTab->Tab()->TabControl() : nullptr;
  if (tabs != nullptr && tabs != FTabControl) LinkTabControl(tabs);
  SetEnabled(ActionEnabledState(this, changeTab));
}

} // namespace corvane
