// Toggle groups: advanced buttons under one parent that share a GroupName (case-sensitive).
// Clicking a member selects it and clears the one selected before; with KeepGroupTogether
// the group is drawn as one joined bar, ordered by X. The parent keeps an index of its
// groups, so that no step visits every member.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/Application.h>

#include <utility>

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

namespace {

using TGroup = TToggleGroupIndex::TGroup;

// The members drawn at the ends of a joined group: ordered by X, and among equal X by the
// order they joined.
struct TGroupEnds {
  TCorvaneAdvancedButton* First = nullptr;
  TCorvaneAdvancedButton* Last = nullptr;
};

TGroupEnds EndsOf(const TGroup* Group) {
  TGroupEnds ends;
  if (Group == nullptr || Group->Members.size() < 2) return ends;
  for (TCorvaneAdvancedButton* member : Group->Members) {
    const float x = member->Position().X();
    if (ends.First == nullptr || x < ends.First->Position().X()) ends.First = member;
    if (ends.Last == nullptr || x >= ends.Last->Position().X()) ends.Last = member;
  }
  return ends;
}

void RepaintEnds(const TGroupEnds& Ends, const TCorvaneAdvancedButton* Except) {
  for (TCorvaneAdvancedButton* end : {Ends.First, Ends.Last})
    if (end != nullptr && end != Except) end->Repaint();
}

} // namespace

TToggleGroupIndex::TGroup* TCorvaneAdvancedButton::IndexedGroup() const {
  if (FGroupIndexParent == nullptr) return nullptr;
  TToggleGroupIndex* index = FGroupIndexParent->FindData<TToggleGroupIndex>();
  return index != nullptr ? index->Find(FGroupName) : nullptr;
}

TCorvaneAdvancedButton::TGroupPosition TCorvaneAdvancedButton::GetGroupPosition() const {
  if (FGroupName.empty() || !FKeepGroupTogether) return TGroupPosition::gpNone;
  const TGroupEnds ends = EndsOf(IndexedGroup());
  if (ends.First == nullptr) return TGroupPosition::gpNone;
  if (ends.First == this) return TGroupPosition::gpFirst;
  if (ends.Last == this) return TGroupPosition::gpLast;
  return TGroupPosition::gpMiddle;
}

// Only the members whose place in the joined bar may change are repainted: the ends of the
// group before and after. The button itself is repainted by its caller.
void TCorvaneAdvancedButton::LeaveGroupIndex() {
  if (FGroupIndexParent == nullptr) return;
  TToggleGroupIndex& index = FGroupIndexParent->EnsureData<TToggleGroupIndex>();
  const TGroupEnds before = EndsOf(index.Find(FGroupName));
  index.Leave(FGroupName, *this);
  FGroupIndexParent = nullptr;
  RepaintEnds(before, this);
  RepaintEnds(EndsOf(index.Find(FGroupName)), this);
}

void TCorvaneAdvancedButton::JoinGroupIndex() {
  if (FGroupName.empty() || Parent() == nullptr) return;
  TToggleGroupIndex& index = Parent()->EnsureData<TToggleGroupIndex>();
  const TGroupEnds before = EndsOf(index.Find(FGroupName));
  TGroup& group = index.Join(FGroupName, *this);
  FGroupIndexParent = Parent();
  if (FIsSelected) group.Selected.push_back(this);
  RepaintEnds(before, this);
  RepaintEnds(EndsOf(&group), this);
}

void TCorvaneAdvancedButton::ParentChanged() {
  TControl::ParentChanged();
  if (FGroupIndexParent == Parent()) return;
  LeaveGroupIndex();
  JoinGroupIndex();
}

void TCorvaneAdvancedButton::DeselectGroupSiblings() {
  if (FGroupName.empty()) return;
  if (TGroup* group = IndexedGroup()) {
    const std::vector<TCorvaneAdvancedButton*> previous = std::exchange(group->Selected, {this});
    for (TCorvaneAdvancedButton* member : previous) {
      if (member == this || !member->FIsSelected) continue;
      member->FIsSelected = false;
      member->FIsPressed = false;
      member->FIsHovered = false;
      member->UpdateGlowEffect();
      member->UpdateAppearance();
      member->Repaint();
    }
  }
  Application().ProcessMessages();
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
  LeaveGroupIndex();
  FGroupName = Value;
  JoinGroupIndex();
  Repaint();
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
  // Only this member's own corners follow its setting.
  Repaint();
}

void TCorvaneAdvancedButton::SetGroupSelectedColour(TAlphaColor Value) {
  if (Value == FGroupSelectedColour) return;
  FGroupSelectedColour = Value;
  if (FIsSelected) Repaint();
}

} // namespace corvane
