#include <corvane/platform/TabControl.h>

#include <corvane/platform/DestructionWatch.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TTabItem::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TTabItem>("TTabItem", &TControl::StaticClassInfo())
                                     .Creatable()
                                     .Property("Text", &TTabItem::Text, &TTabItem::SetText, std::string{})
                                     .Build();
  return info;
}

TTabItem::TTabItem(TComponent* AOwner) : TControl(AOwner) {}
TTabItem::~TTabItem() { BeforeDestruction(); }

void TTabItem::SetText(const std::string& Value) {
  if (Value == text_) return;
  text_ = Value;
  Repaint();
}

TTabControl* TTabItem::TabControl() const { return dynamic_cast<TTabControl*>(Parent()); }

bool TTabItem::IsSelected() const {
  const TTabControl* owner = TabControl();
  return owner != nullptr && owner->ActiveTab() == this;
}

const TClassInfo& TTabControl::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TTabControl>("TTabControl", &TControl::StaticClassInfo())
          .Creatable()
          .Property("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex, -1)
          .Event("OnChange", &TTabControl::OnChange, &TTabControl::SetOnChange)
          .Build();
  return info;
}

TTabControl::TTabControl(TComponent* AOwner) : TControl(AOwner) {}
TTabControl::~TTabControl() { BeforeDestruction(); }

int TTabControl::TabCount() const {
  int count = 0;
  for (TFmxObject* child : Children()) count += dynamic_cast<TTabItem*>(child) != nullptr;
  return count;
}

TTabItem* TTabControl::Tabs(int Index) const {
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child); tab != nullptr && Index-- == 0) return tab;
  return nullptr;
}

int TTabControl::TabIndex() const {
  for (int i = 0, n = TabCount(); i < n; ++i)
    if (Tabs(i) == active_tab_) return i;
  return -1;
}

void TTabControl::SetTabIndex(int Value) {
  if (IsLoading()) loading_tab_index_ = Value;
  SetActiveTab(Tabs(Value));
}

void TTabControl::SetActiveTab(TTabItem* Value) {
  if (Value == active_tab_ || (Value != nullptr && Value->Parent() != this)) return;
  active_tab_ = Value;
  ShowOnlyActive();
  if (!IsLoading()) NotifyChange();
}

void TTabControl::SubscribeChange(const TNotifyEvent& Listener) {
  if (Listener && std::find(change_listeners_.begin(), change_listeners_.end(), Listener) == change_listeners_.end())
    change_listeners_.push_back(Listener);
}

void TTabControl::UnsubscribeChange(const TNotifyEvent& Listener) { std::erase(change_listeners_, Listener); }

// A handler may free the tab control or unsubscribe any listener, itself included: the
// listeners are told from a copy, skipping those gone meanwhile.
void TTabControl::NotifyChange() {
  const TDestructionWatch watch(*this);
  on_change_(this);
  const std::vector<TNotifyEvent> listeners = change_listeners_;
  for (const TNotifyEvent& listener : listeners) {
    if (!watch.Alive()) return;
    if (std::find(change_listeners_.begin(), change_listeners_.end(), listener) != change_listeners_.end())
      listener(this);
  }
}

void TTabControl::ShowOnlyActive() {
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child)) tab->SetVisible(tab == active_tab_);
}

void TTabControl::DoAddObject(TFmxObject* AObject) {
  TControl::DoAddObject(AObject);
  auto* tab = dynamic_cast<TTabItem*>(AObject);
  if (tab == nullptr) return;
  tab->SetBounds(0, 0, Width(), Height());
  if (active_tab_ == nullptr || (IsLoading() && Tabs(loading_tab_index_) == tab))
    SetActiveTab(tab);
  else
    tab->SetVisible(false);
}

void TTabControl::DoRemoveObject(TFmxObject* AObject) {
  TControl::DoRemoveObject(AObject);
  if (AObject == active_tab_ && !IsDestroying()) {
    active_tab_ = nullptr;
    SetActiveTab(Tabs(0));
  }
}

void TTabControl::DoRealign() {
  TControl::DoRealign();
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child)) tab->SetBounds(0, 0, Width(), Height());
}

} // namespace corvane
