// Toggle groups: advanced buttons under one parent that share a GroupName (case-sensitive).
// Clicking a member selects it and clears the one selected before; with KeepGroupTogether
// the group is drawn as one joined bar, ordered by X. The parent keeps an index of its
// groups, so that no step visits every member: a change repaints only the members whose
// place in the bar it changed.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/Application.h>

#include <utility>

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
using TEnds = TToggleGroupIndex::TEnds;

// Members whose place in the joined bar changed from Before to After: an end that is no longer
// one, and a new end. The caller repaints Except itself.
void RepaintChangedEnds(const TEnds& Before, const TEnds& After, const TCorvaneAdvancedButton* Except) {
  auto repaint = [Except](TCorvaneAdvancedButton* Member) {
    if (Member != nullptr && Member != Except) Member->Repaint();
  };
  if (Before.First != After.First) {
    repaint(Before.First);
    repaint(After.First);
  }
  if (Before.Last != After.Last) {
    repaint(Before.Last);
    repaint(After.Last);
  }
}

TEnds EndsOf(const TGroup* Group) { return Group != nullptr ? Group->Ends() : TEnds{}; }

} // namespace

TToggleGroupIndex* TCorvaneAdvancedButton::GroupIndex() const {
  return FGroupIndexParent != nullptr ? FGroupIndexParent->FindData<TToggleGroupIndex>() : nullptr;
}

TToggleGroupIndex::TGroup* TCorvaneAdvancedButton::IndexedGroup() const {
  TToggleGroupIndex* index = GroupIndex();
  return index != nullptr ? index->Find(FGroupName) : nullptr;
}

TCorvaneAdvancedButton::TGroupPosition TCorvaneAdvancedButton::GetGroupPosition() const {
  if (FGroupName.empty() || !FKeepGroupTogether) return TGroupPosition::gpNone;
  const TEnds ends = EndsOf(IndexedGroup());
  if (ends.First == nullptr) return TGroupPosition::gpNone;
  if (ends.First == this) return TGroupPosition::gpFirst;
  if (ends.Last == this) return TGroupPosition::gpLast;
  return TGroupPosition::gpMiddle;
}

void TCorvaneAdvancedButton::LeaveGroupIndex() {
  TToggleGroupIndex* index = GroupIndex();
  FGroupIndexParent = nullptr;
  if (index == nullptr) return;
  const TEnds before = EndsOf(index->Find(FGroupName));
  index->Leave(FGroupName, *this);
  RepaintChangedEnds(before, EndsOf(index->Find(FGroupName)), this);
}

// A member that joins selected takes the selection from the member selected before, as
// selecting it in the group would: a group never has two selected members.
void TCorvaneAdvancedButton::JoinGroupIndex() {
  if (FGroupName.empty() || Parent() == nullptr) return;
  TToggleGroupIndex& index = Parent()->EnsureData<TToggleGroupIndex>();
  const TEnds before = EndsOf(index.Find(FGroupName));
  TGroup& group = index.Join(FGroupName, *this, Position().X());
  FGroupIndexParent = Parent();
  if (FIsSelected) TakeGroupSelection(group);
  RepaintChangedEnds(before, group.Ends(), this);
}

void TCorvaneAdvancedButton::FollowMoveInGroupIndex() {
  TToggleGroupIndex* index = GroupIndex();
  if (index == nullptr) return;
  const TEnds before = EndsOf(index->Find(FGroupName));
  index->Move(FGroupName, *this, Position().X());
  RepaintChangedEnds(before, EndsOf(index->Find(FGroupName)), this);
}

void TCorvaneAdvancedButton::ParentChanged() {
  TControl::ParentChanged();
  if (FGroupIndexParent == Parent()) return;
  LeaveGroupIndex();
  JoinGroupIndex();
}

void TCorvaneAdvancedButton::TakeGroupSelection(TGroup& Group) {
  TCorvaneAdvancedButton* previous = std::exchange(Group.Selected, this);
  if (previous == nullptr || previous == this || !previous->FIsSelected) return;
  previous->FIsSelected = false;
  previous->FIsPressed = false;
  previous->FIsHovered = false;
  previous->UpdateGlowEffect();
  previous->UpdateAppearance();
  previous->Repaint();
}

void TCorvaneAdvancedButton::DeselectGroupSiblings() {
  if (FGroupName.empty()) return;
  if (TGroup* group = IndexedGroup()) TakeGroupSelection(*group);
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
