/*
 * Lets several controls share one command through links. An action and its links point at each
 * other: a link joins or leaves through SetAction, which updates both sides, and an action being
 * destroyed detaches its remaining links. Execution travels from a link, which records its client
 * on the action, to the action's handler. Property changes travel the other way, from an action's
 * setter through its links to their clients. Lists, links, tabs and the executing component are
 * held as plain pointers, so the detach and notification code is what keeps them valid.
 */
#include <corvane/platform/Actions.h>

#include <corvane/platform/Application.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/TabControl.h>

#include <algorithm>

namespace corvane {

// ---- TBasicAction ----

const TClassInfo& TBasicAction::StaticClassInfo() {
  // Built once, on the first call. The base's description is an argument, so it is built before
  // this one whatever order the source files are initialised in.
  static const TClassInfo info =
      TClassInfoBuilder<TBasicAction>("TBasicAction", &TComponent::StaticClassInfo())
          .Event("OnExecute", &TBasicAction::OnExecute, &TBasicAction::SetOnExecute)
          .Event("OnUpdate", &TBasicAction::OnUpdate, &TBasicAction::SetOnUpdate)
          .Build();
  return info;
}

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

// Each SetAction(nullptr) calls back into UnRegisterChanges, which erases that link from links_,
// and this is what ends the loop. A range loop over links_ would walk a vector that shrinks
// beneath it.
TBasicAction::~TBasicAction() {
  BeforeDestruction();
  // Links outlive their action; each forgets it.
  while (!links_.empty()) links_.back()->SetAction(nullptr);
}

bool TBasicAction::Execute() {
  if (!on_execute_) return false;
  on_execute_(this);
  return true;
}

bool TBasicAction::Update() {
  if (!on_update_) return false;
  on_update_(this);
  return true;
}

// Only a plain pointer is kept, so the action asks to be told when the component is removed, and
// Notification then clears the pointer. The request to the old component is withdrawn before the
// pointer to it is lost.
void TBasicAction::SetActionComponent(TComponent* Value) {
  if (Value == action_component_) return;
  if (action_component_ != nullptr) RemoveFreeNotification(action_component_);
  action_component_ = Value;
  if (action_component_ != nullptr) FreeNotification(action_component_);
}

void TBasicAction::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == action_component_) action_component_ = nullptr;
}

// Reached through TBasicActionLink::SetAction, which also sets the link's own pointer. A link
// added here without that pointer would never leave the list in the destructor, because its
// SetAction(nullptr) returns early. A link already present is not added twice, so it hears of a
// change once.
void TBasicAction::RegisterChanges(TBasicActionLink* Link) {
  if (std::find(links_.begin(), links_.end(), Link) == links_.end()) links_.push_back(Link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Link) { std::erase(links_, Link); }

// ---- TContainedAction, TActionList ----

const TClassInfo& TContainedAction::StaticClassInfo() {
  using C = TContainedAction;
  static const TClassInfo info = TClassInfoBuilder<C>("TContainedAction", &TBasicAction::StaticClassInfo())
                                     .Property("Category", &C::Category, &C::SetCategory, std::string{})
                                     .Build();
  return info;
}

TContainedAction::TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}
// Destructors run from the most derived class down, and a virtual call made in one cannot reach
// overrides of a class already destroyed. Calling BeforeDestruction at each level puts the first
// call where the object's overrides still apply.
TContainedAction::~TContainedAction() { BeforeDestruction(); }

// The one place that changes both the action's list pointer and the list's vector, so the two
// agree. Joining appends at the end; setting the same list again returns early and keeps the
// action's position.
void TContainedAction::SetActionList(TActionList* Value) {
  if (Value == action_list_) return;
  if (action_list_ != nullptr) std::erase(action_list_->actions_, this);
  action_list_ = Value;
  if (action_list_ != nullptr) action_list_->actions_.push_back(this);
}

TComponent* TContainedAction::GetParentComponent() const { return action_list_; }

void TContainedAction::SetParentComponent(TComponent* Value) { SetActionList(dynamic_cast<TActionList*>(Value)); }

void TContainedAction::DetachBeforeDestruction() {
  // Leaves the list first, so that the list holds no pointer to an action that is going away.
  SetActionList(nullptr);
  TBasicAction::DetachBeforeDestruction();
}

const TClassInfo& TActionList::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TActionList>("TActionList", &TComponent::StaticClassInfo()).Creatable().Build();
  return info;
}

TActionList::TActionList(TComponent* AOwner) : TComponent(AOwner) {}
TActionList::~TActionList() { BeforeDestruction(); }

// An index outside the list gives nullptr: with 3 actions, both -1 and 3 do.
TContainedAction* TActionList::Actions(int Index) const {
  return Index >= 0 && Index < ActionCount() ? actions_[static_cast<std::size_t>(Index)] : nullptr;
}

void TActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
  for (TContainedAction* action : actions_)
    if (action->Owner() == Root && action->Stored()) Proc(action);
}

// SetActionList(nullptr) erases the action from actions_, so the loop ends when the list is empty.
// The actions themselves survive, without a list.
void TActionList::DetachBeforeDestruction() {
  while (!actions_.empty()) actions_.back()->SetActionList(nullptr);
  TComponent::DetachBeforeDestruction();
}

// ---- TCustomAction ----

const TClassInfo& TCustomAction::StaticClassInfo() {
  using C = TCustomAction;
  // The defaults given here repeat the initial values of the fields in the header; keep the two in
  // step.
  static const TClassInfo info = TClassInfoBuilder<C>("TCustomAction", &TContainedAction::StaticClassInfo())
                                     .Property("Caption", &C::Caption, &C::SetCaption, std::string{})
                                     .Property("Checked", &C::Checked, &C::SetChecked, false)
                                     .Property("Enabled", &C::Enabled, &C::SetEnabled, true)
                                     .Property("Hint", &C::Hint, &C::SetHint, std::string{})
                                     .Property("Visible", &C::Visible, &C::SetVisible, true)
                                     .Build();
  return info;
}

TCustomAction::TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}
TCustomAction::~TCustomAction() { BeforeDestruction(); }

namespace {
// Tells every link of an action; a link may unlink itself while told.
template <class F>
void ForEachActionLink(const std::vector<TBasicActionLink*>& links, F tell) {
  const std::vector<TBasicActionLink*> copy = links;
  // Links that are not TActionLinks lack the property setters and are passed over.
  for (TBasicActionLink* link : copy)
    if (auto* actionLink = dynamic_cast<TActionLink*>(link)) tell(*actionLink);
}
} // namespace

// Unlike the setters below, this stores the value before telling the links.
// TActionLink::SetCaption does nothing, so a caption reaches a client only through a derived link
// that overrides it.
void TCustomAction::SetCaption(const std::string& Value) {
  if (Value == caption_) return;
  caption_ = Value;
  ForEachActionLink(Links(), [&](TActionLink& l) { l.SetCaption(Value); });
}

void TCustomAction::SetEnabled(bool Value) {
  if (Value == enabled_) return;
  // Links compare the client's state with the action's old one, so tell them first.
  ForEachActionLink(Links(), [&](TActionLink& l) { l.SetEnabled(Value); });
  enabled_ = Value;
}

void TCustomAction::SetVisible(bool Value) {
  if (Value == visible_) return;
  // Same order as in SetEnabled: while the links are told, Visible() still returns the old value.
  // SetHint does likewise.
  ForEachActionLink(Links(), [&](TActionLink& l) { l.SetVisible(Value); });
  visible_ = Value;
}

void TCustomAction::SetHint(const std::string& Value) {
  if (Value == hint_) return;
  ForEachActionLink(Links(), [&](TActionLink& l) { l.SetHint(Value); });
  hint_ = Value;
}

// ---- TAction, TChangeTabAction ----

const TClassInfo& TAction::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TAction>("TAction", &TCustomAction::StaticClassInfo()).Creatable().Build();
  return info;
}

TAction::TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
TAction::~TAction() { BeforeDestruction(); }

const TClassInfo& TChangeTabAction::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TChangeTabAction>("TChangeTabAction", &TCustomAction::StaticClassInfo())
          .Creatable()
          .PropertyNoDefault("Tab", &TChangeTabAction::Tab, &TChangeTabAction::SetTab)
          .Build();
  return info;
}

TChangeTabAction::TChangeTabAction(TComponent* AOwner) : TCustomAction(AOwner) {}
TChangeTabAction::~TChangeTabAction() { BeforeDestruction(); }

void TChangeTabAction::SetTab(TTabItem* Value) {
  if (Value == tab_) return;
  if (tab_ != nullptr) RemoveFreeNotification(tab_);
  tab_ = Value;
  if (tab_ != nullptr) FreeNotification(tab_);
}

// The handler runs first and tab_ is read afterwards, so a handler may choose the tab by calling
// SetTab. A set Tab makes the result True even without an OnExecute handler.
bool TChangeTabAction::Execute() {
  const bool handled = TCustomAction::Execute();
  if (tab_ != nullptr && tab_->TabControl() != nullptr) tab_->TabControl()->SetActiveTab(tab_);
  return handled || tab_ != nullptr;
}

void TChangeTabAction::Notification(TComponent* AComponent, TOperation Operation) {
  // The base clears its own pointer to the executing component, so if that component is also the
  // tab, both pointers are dropped.
  TCustomAction::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == tab_) tab_ = nullptr;
}

// ---- Links ----

TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

// Leaves the old action while action_ still points to it, then joins the new one. Passing nullptr
// only detaches, which is how both this link's destructor and the action's destructor use it.
void TBasicActionLink::SetAction(TBasicAction* Value) {
  if (Value == action_) return;
  if (action_ != nullptr) action_->UnRegisterChanges(this);
  action_ = Value;
  if (action_ != nullptr) action_->RegisterChanges(this);
}

bool TBasicActionLink::Update() { return action_ != nullptr && action_->Update(); }

bool TBasicActionLink::Execute() { return action_ != nullptr && action_->Execute(); }

TActionLink::TActionLink(TControl* Client) : client_(Client) { Application().RegisterActionLink(this); }

// This body runs before the base destructor detaches the action, so the link is out of the
// application's list before it loses its action.
TActionLink::~TActionLink() { Application().UnregisterActionLink(this); }

bool TActionLink::Execute() {
  // Set before executing, so that a handler shared by several controls can tell from
  // ActionComponent which one started it.
  if (Action() != nullptr) Action()->SetActionComponent(client_);
  return TBasicActionLink::Execute();
}

// The cast gives nullptr both without an action and for an action that is not a TCustomAction, so
// neither counts as linked. The setters below ask these virtual tests first, and a derived link
// can therefore opt out of one property by overriding its test.
bool TActionLink::IsCaptionLinked() const { return dynamic_cast<TCustomAction*>(Action()) != nullptr; }
bool TActionLink::IsEnabledLinked() const { return dynamic_cast<TCustomAction*>(Action()) != nullptr; }
bool TActionLink::IsVisibleLinked() const { return dynamic_cast<TCustomAction*>(Action()) != nullptr; }
bool TActionLink::IsHintLinked() const { return dynamic_cast<TCustomAction*>(Action()) != nullptr; }

void TActionLink::SetEnabled(bool Value) {
  if (client_ != nullptr && IsEnabledLinked()) client_->SetEnabled(Value);
}

void TActionLink::SetVisible(bool Value) {
  if (client_ != nullptr && IsVisibleLinked()) client_->SetVisible(Value);
}

void TActionLink::SetHint(const std::string& Value) {
  if (client_ != nullptr && IsHintLinked()) client_->SetHint(Value);
}

} // namespace corvane
