// The advanced button's action: assigning one copies its caption, enabled state, visibility
// and hint; the link keeps enabled state and visibility in step afterwards. A tab-changing
// action is enabled while its tab is not the one shown.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/TabControl.h>

namespace corvane {

namespace {

// The tab control of a tab-changing action's tab, or nullptr.
TTabControl* TabControlOf(const TChangeTabAction& Action) {
  return Action.Tab() != nullptr ? Action.Tab()->TabControl() : nullptr;
}

} // namespace

bool ActionEnabledState(const TControl* /*Control*/, TBasicAction* Action) {
  if (const auto* changeTab = dynamic_cast<const TChangeTabAction*>(Action)) {
    const TTabControl* tabs = TabControlOf(*changeTab);
    return tabs == nullptr || tabs->ActiveTab() != changeTab->Tab();
  }
  if (const auto* custom = dynamic_cast<const TCustomAction*>(Action)) return custom->Enabled();
  return true;
}

// ---- The link ----

bool TCorvaneButtonActionLink::IsEnabledLinked() const {
  const auto* custom = dynamic_cast<const TCustomAction*>(Action());
  if (custom == nullptr || dynamic_cast<const TChangeTabAction*>(custom) != nullptr) return false;
  return TActionLink::IsEnabledLinked() && Client()->Enabled() == custom->Enabled();
}

bool TCorvaneButtonActionLink::IsVisibleLinked() const {
  const auto* custom = dynamic_cast<const TCustomAction*>(Action());
  return custom != nullptr && TActionLink::IsVisibleLinked() && Client()->Visible() == custom->Visible();
}

void TCorvaneButtonActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) Client()->SetEnabled(Value);
}

void TCorvaneButtonActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) Client()->SetVisible(Value);
}

bool TCorvaneButtonActionLink::Update() {
  const bool result = TActionLink::Update();
  TBasicAction* action = Action();
  TControl* client = Client();
  if (action == nullptr || client == nullptr) return result;
  if (dynamic_cast<TChangeTabAction*>(action) != nullptr || IsEnabledLinked())
    client->SetEnabled(ActionEnabledState(client, action));
  if (IsVisibleLinked()) client->SetVisible(dynamic_cast<TCustomAction&>(*action).Visible());
  client->Repaint();
  return result;
}

// ---- The button's side ----

TActionLinkClass TCorvaneAdvancedButton::GetActionLinkClass() const {
  return [](TControl* Client) -> std::unique_ptr<TActionLink> {
    return std::make_unique<TCorvaneButtonActionLink>(Client);
  };
}

void TCorvaneAdvancedButton::SetAction(TBasicAction* Value) {
  if (Value == Action()) return;
  UnlinkTabControl();
  TControl::SetAction(Value);
  if (Value == nullptr) return;
  UpdateFromAction(Value, true);
  FollowTabChangingAction();
}

void TCorvaneAdvancedButton::UpdateFromAction(TBasicAction* Sender, bool CheckDefaults) {
  auto* custom = dynamic_cast<TCustomAction*>(Sender);
  if (custom == nullptr) return;
  // The caption goes straight into the text: no markup test, no height change.
  if (dynamic_cast<TAction*>(custom) != nullptr && (CheckDefaults || FText.empty())) FText = custom->Caption();
  if (dynamic_cast<TChangeTabAction*>(custom) != nullptr || CheckDefaults || Enabled())
    SetEnabled(ActionEnabledState(this, custom));
  if (CheckDefaults || Visible()) SetVisible(custom->Visible());
  if (CheckDefaults || Hint().empty()) SetHint(custom->Hint());
  UpdateBadgePulsate();
  Repaint();
}

} // namespace corvane
