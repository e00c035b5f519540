// Row finishing: when the pass closes a row, its members are measured at the widths just
// written, the engine settles the row (GridEngine.h) and each member's place and height are
// written back. Returns the row's height for the pass to move down by. The members' records
// and classes are the ones the pass read before placing anything (GridPassState.h).
//
// In order: natural heights; the row's height; viewport heights, which measure the space
// around a member from its live siblings; resting heights where evening up asks for them;
// the row settled and written; the row's height as its members left it.

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>

namespace corvane {

namespace {

const std::string* ExtraStrOf(const TControl& Control) {
  const auto* data = Control.FindData<TCorvaneControlData>();
  return data == nullptr ? nullptr : &data->ExtraStr;
}

TGridRowAlign RowAlignOf(TCorvaneVerticalAlign Align) {
  switch (Align) {
  case TCorvaneVerticalAlign::vaTop: return TGridRowAlign::Top;
  case TCorvaneVerticalAlign::vaCenter: return TGridRowAlign::Centre;
  case TCorvaneVerticalAlign::vaBottom: return TGridRowAlign::Bottom;
  default: return TGridRowAlign::Stretch;
  }
}

} // namespace

float TCorvaneLayout::FinishRow(TGridPassState& State, const TGridPlannedRow& Row, float RowTop) {
  const std::span<const std::size_t> members = State.Plan.MembersOf(Row);
  float rowHeight = MeasureRowMembers(State, members);
  if (!State.Alive) return 0;
  const std::vector<std::size_t>& owned = State.RowOwned;
  if (std::any_of(owned.begin(), owned.end(),
                  [&](std::size_t index) { return State.Classes[index]->HasViewportHeight; })) {
    rowHeight = ApplyRowViewportHeights(State, RowTop, rowHeight);
    if (!State.Alive) return 0;
  }
  ForgetFreedRowMembers(State);
  MeasureRestingHeights(State, rowHeight);
  SettleGridRow(State.RowSettling, RowTop, rowHeight);
  if (!WriteSettledRow(State)) return 0;
  // Handlers may have freed a member or changed a height.
  float tallest = 0;
  for (std::size_t index : members)
    if (const TControl* child = State.Children[index]) tallest = std::max(tallest, child->Height());
  return tallest;
}

// The members the container owns, each with its natural height, in State.RowOwned and
// State.RowSettling. Returns the row's height: the tallest member as it stands or as measured.
// An auto-sized label fits its height to its text here, and the handlers that raises may free
// it or the container (the caller checks State.Alive).
float TCorvaneLayout::MeasureRowMembers(TGridPassState& State, std::span<const std::size_t> Members) {
  State.RowOwned.clear();
  State.RowSettling.clear();
  float rowHeight = 0;
  for (std::size_t index : Members) {
    TControl* child = State.Children[index];
    if (child == nullptr) continue;
    rowHeight = std::max(rowHeight, child->Height());
    if (!IsOwnedChild(child)) continue;
    auto* label = ClassCast<TCorvaneLabel>(child);
    if (label != nullptr && label->AutoSize()) {
      label->ForceUpdateHeightForAutoSize();
      if (!State.Alive) return 0;
      if (State.Children[index] == nullptr) continue;
    }
    const TGridSettlingMember& member = State.RowSettling.emplace_back(
        SettlingMemberOf({child, State.Records[index], State.Classes[index].get()}, label));
    State.RowOwned.push_back(index);
    rowHeight = std::max(rowHeight, member.Box.Height);
    if (member.Marked) State.AnyAlignmentMark = true;
  }
  return rowHeight;
}

TGridSettlingMember TCorvaneLayout::SettlingMemberOf(const TRowMember& Member, const TCorvaneLabel* Label) {
  const TControl& control = *Member.Control;
  TGridSettlingMember settling;
  settling.Box = {NaturalRowHeight(Member, Label), control.Margins().Top(), control.Margins().Bottom(),
                  RowAlignOf(Member.Record->VerticalAlign())};
  settling.CentresItself = Member.Classes->CentresVertically;
  const std::string* mark = ExtraStrOf(control);
  settling.Marked = mark != nullptr && !mark->empty();
  settling.HasWrittenHeightClass = Member.Classes->HasWrittenHeightClass;
  ChooseEqualising(Member, Label, settling);
  return settling;
}

// An auto-sized label has fitted itself to its wrapped text; other labels take their resolved
// height. Other children over 100 high without a height class go back to their resolved
// height, a collapsed advanced panel to its header's.
float TCorvaneLayout::NaturalRowHeight(const TRowMember& Member, const TCorvaneLabel* Label) {
  TControl* control = Member.Control;
  const float current = control->Height();
  if (Label != nullptr && Label->AutoSize()) return current;
  if (Label == nullptr) {
    if (current <= 100) return current;
    if (const auto header = CollapsedPanelHeaderHeight(*control)) return *header;
    if (Member.Classes->HasHeightClass) return current;
  }
  const float resolved = ResolveChildHeight(control);
  return resolved > 0 ? resolved : current;
}

// Labels are evened up by their own rule even without EqualRowHeights; nothing is while the
// mouse works on the container, nor an auto-fitting rich-text label.
void TCorvaneLayout::ChooseEqualising(const TRowMember& Member, const TCorvaneLabel* Label,
                                      TGridSettlingMember& Settling) const {
  // Only family labels are evened up as labels; anything else waits for EqualRowHeights.
  if (!FEqualRowHeights && Label == nullptr) return;
  const bool isLabel = PolicyOf(*Member.Control).EqualisedAsLabel;
  if (!FEqualRowHeights && !isLabel) return;
  if (FMouseInteracting || FRecentMouseInteraction || IsAutoFittingRichText(Member.Control)) return;
  if (isLabel) {
    if (Label->AutoSize()) return;
    Settling.Equalising = TGridEqualising::Label;
    Settling.RestingHeight = Label->GetDefaultHeight();
  } else if (const auto header = CollapsedPanelHeaderHeight(*Member.Control)) {
    Settling.Equalising = TGridEqualising::Fixed;
    Settling.RestingHeight = *header;
  } else {
    Settling.Equalising = TGridEqualising::Stretch;
  }
}

// A viewport height measures the space around its member from the live siblings, so the
// row's members are written as they stand so far, each placed before the viewport classes of
// its own are applied. Returns the row's height with the heights those classes set.
float TCorvaneLayout::ApplyRowViewportHeights(TGridPassState& State, float RowTop, float RowHeight) {
  const std::vector<std::size_t>& owned = State.RowOwned;
  for (std::size_t k = 0; k < owned.size() && State.Alive; ++k)
    if (TControl* child = State.Children[owned[k]]) child->SetHeight(State.RowSettling[k].Box.Height);
  for (std::size_t k = 0; k < owned.size() && State.Alive; ++k) {
    TControl* child = State.Children[owned[k]];
    if (child == nullptr) continue;
    TGridSettlingMember& member = State.RowSettling[k];
    child->Position().SetY(MemberTopInRow(member.Box, RowTop, RowHeight));
    if (!State.Alive || !State.Classes[owned[k]]->HasViewportHeight) continue;
    const TDestructionWatch childAlive(*child);
    ApplyHeightClasses(child, State.Classes[owned[k]]->Tokens, THeightTokenSet::ViewportOnly);
    if (!childAlive) continue;
    member.Box.Height = child->Height();
    RowHeight = std::max(RowHeight, member.Box.Height);
  }
  return RowHeight;
}

// Members freed by a handler raised since they were measured (an auto-sized label's resize,
// a viewport height) leave the row: evening up compares a label with the others.
void TCorvaneLayout::ForgetFreedRowMembers(TGridPassState& State) {
  const auto freed = [&](std::size_t Index) { return State.Children[Index] == nullptr; };
  const auto first = std::find_if(State.RowOwned.begin(), State.RowOwned.end(), freed);
  if (first == State.RowOwned.end()) return;
  std::size_t kept = static_cast<std::size_t>(first - State.RowOwned.begin());
  for (std::size_t k = kept; k < State.RowOwned.size(); ++k) {
    if (freed(State.RowOwned[k])) continue;
    State.RowOwned[kept] = State.RowOwned[k];
    State.RowSettling[kept] = State.RowSettling[k];
    ++kept;
  }
  State.RowOwned.resize(kept);
  State.RowSettling.resize(kept);
}

void TCorvaneLayout::MeasureRestingHeights(TGridPassState& State, float RowHeight) {
  for (std::size_t k = 0; k < State.RowOwned.size(); ++k) {
    TGridSettlingMember& member = State.RowSettling[k];
    if (member.Equalising == TGridEqualising::Stretch && SettlesAtRestingHeight(member, RowHeight))
      member.RestingHeight = ResolveChildHeight(State.Children[State.RowOwned[k]]);
  }
}

// False when a handler freed the container.
bool TCorvaneLayout::WriteSettledRow(TGridPassState& State) {
  for (std::size_t k = 0; k < State.RowOwned.size(); ++k) {
    TControl* child = State.Children[State.RowOwned[k]];
    if (child == nullptr) continue;
    child->Position().SetY(State.RowSettling[k].Top);
    child->SetHeight(State.RowSettling[k].Box.Height);
    if (!State.Alive) return false;
  }
  return true;
}

} // namespace corvane
