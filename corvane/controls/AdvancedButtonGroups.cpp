// Toggle groups: advanced buttons under one parent that share a GroupName (case-sensitive).
// Clicking a member selects it and clears the others; with KeepGroupTogether the group is
// drawn as one joined bar, ordered by X.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/Application.h>

#include <algorithm>

namespace corvane {

std::vector<TCorvaneAdvancedButton*> TCorvaneAdvancedButton::GetGroupButtons() const {
  std::vector<TCorvaneAdvancedButton*> members;
  if (FGroupName.empty() || Parent() == nullptr) return members;
  for (TFmxObject* child : Parent()->Children())
    if (auto* button = dynamic_cast<TCorvaneAdvancedButton*>(child); button != nullptr && button->FGroupName == FGroupName)
      members.push_back(button);
  return members;
}

TCorvaneAdvancedButton::TGroupPosition TCorvaneAdvancedButton::GetGroupPosition() const {
  if (FGroupName.empty() || !FKeepGroupTogether) return TGroupPosition::gpNone;
  std::vector<TCorvaneAdvancedButton*> members = GetGroupButtons();
  if (members.size() < 2) return TGroupPosition::gpNone;
  std::stable_sort(members.begin(), members.end(),
                   [](const TCorvaneAdvancedButton* a, const TCorvaneAdvancedButton* b) {
                     return a->Position().X() < b->Position().X();
                   });
  const auto found = std::find(members.begin(), members.end(), this);
  if (found == members.end()) return TGroupPosition::gpNone;
  if (found == members.begin()) return TGroupPosition::gpFirst;
  if (found == members.end() - 1) return TGroupPosition::gpLast;
  return TGroupPosition::gpMiddle;
}

void TCorvaneAdvancedButton::DeselectGroupSiblings() {
  if (FGroupName.empty()) return;
  for (TCorvaneAdvancedButton* member : GetGroupButtons()) {
    if (member == this) continue;
    member->FIsSelected = false;
    member->FIsPressed = false;
    member->FIsHovered = false;
    member->UpdateGlowEffect();
    member->UpdateAppearance();
    member->Repaint();
  }
  Application().ProcessMessages();
}

void TCorvaneAdvancedButton::RepaintGroup() {
  if (FGroupName.empty() || Parent() == nullptr) return;
  const std::vector<TCorvaneAdvancedButton*> members = GetGroupButtons();
  if (members.size() < 2) return;
  for (TCorvaneAdvancedButton* member : members) member->Repaint();
}

void TCorvaneAdvancedButton::PositionRightOf(TCorvaneAdvancedButton* LeftButton) {
  if (LeftButton == nullptr) return;
  const double right = static_cast<double>(LeftButton->Position().X()) + LeftButton->Width();
  Position().SetPoint({static_cast<float>(right), LeftButton->Position().Y()});
  Repaint();
  LeftButton->Repaint();
}

void TCorvaneAdvancedButton::SetGroupName(const std::string& Value) {
  if (Value == FGroupName) return;
  FGroupName = Value;
  RepaintGroup();
}

void TCorvaneAdvancedButton::SetStaysDown(bool Value) {
  if (Value == FStaysDown) return;
  FStaysDown = Value;
  if (!FStaysDown) FIsSelected = false;
  Repaint();
}

void TCorvaneAdvancedButton::SetIsSelected(bool Value) {
  if (Value == FIsSelected) return;
  FIsSelected = Value;
  if (FIsSelected && !FGroupName.empty()) DeselectGroupSiblings();
  UpdateAppearance();
  UpdateGlowEffect();
  Repaint();
}

void TCorvaneAdvancedButton::SetSelected(bool Value) {
  if (Value == FIsSelected) return;
  FIsSelected = Value;
  if (FIsSelected && !FGroupName.empty()) {
    DeselectGroupSiblings();
    UpdateAppearance();
    UpdateGlowEffect();
  } else if (!FIsSelected) {
    UpdateAppearance();
    UpdateGlowEffect();
  }
  Repaint();
}

void TCorvaneAdvancedButton::SetKeepGroupTogether(bool Value) {
  if (Value == FKeepGroupTogether) return;
  FKeepGroupTogether = Value;
  RepaintGroup();
  Repaint();
}

void TCorvaneAdvancedButton::SetGroupSelectedColour(TAlphaColor Value) {
  if (Value == FGroupSelectedColour) return;
  FGroupSelectedColour = Value;
  if (FIsSelected) Repaint();
}

} // namespace corvane
