// Row finishing: when the pass closes a row, every child of the row gets its natural height,
// its vertical place in the row, its viewport-height classes and, with EqualRowHeights, the
// row's height. Returns the row's height for the pass to move down by. The members' records
// and classes are the ones the pass read before placing anything (GridPassState.h).
//
// In order: natural heights; the row's height; first placement and viewport heights; final
// placement and equal heights; the row's height as its members left it.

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

// A member as the engine's row arithmetic reads it: its height and margins as they are now.
TGridRowMember RowMemberOf(const TControl& Control, const TCorvaneCSS& Record) {
  return {Control.Height(), Control.Margins().Top(), Control.Margins().Bottom(), RowAlignOf(Record.VerticalAlign())};
}

// A collapsed advanced panel is as tall as its header, whatever else applies.
bool CollapsePanel(TControl& Control) {
  const auto header = CollapsedPanelHeaderHeight(Control);
  if (!header) return false;
  Control.SetHeight(*header);
  return true;
}

} // namespace

float TCorvaneLayout::FinishRow(TGridPassState& State, const TGridPlannedRow& Row, float RowTop) {
  // Setting heights raises the members' handlers: a member freed meanwhile is blanked in the
  // pass's list and skipped, and a freed container ends the row at once.
  const TDestructionWatch& alive = State.Alive;
  const std::span<const std::size_t> members = State.Plan.MembersOf(Row);
  std::vector<std::size_t>& owned = State.RowOwned;
  owned.clear();
  float rowHeight = 0;
  for (std::size_t index : members) {
    TControl* child = State.Children[index];
    if (child == nullptr) continue;
    rowHeight = std::max(rowHeight, child->Height());
    if (IsOwnedChild(child)) owned.push_back(index);
  }
  const auto forEachMember = [&](auto&& Visit) {
    for (std::size_t k = 0; k < owned.size() && alive; ++k)
      if (TControl* child = State.Children[owned[k]])
        Visit(TRowMember{child, State.Records[owned[k]], State.Classes[owned[k]].get()});
  };
  // Natural heights first.
  forEachMember([&](const TRowMember& member) { SetNaturalRowHeight(member); });
  if (!alive) return 0;
  // The row is as tall as its tallest member.
  forEachMember([&](const TRowMember& member) { rowHeight = std::max(rowHeight, member.Control->Height()); });
  // Vertical positions; viewport heights, which need the row's position, now.
  forEachMember([&](const TRowMember& member) {
    member.Control->Position().SetY(GetVerticalPosition(member, RowTop, rowHeight));
    if (!member.Classes->HasViewportHeight) return;
    const TDestructionWatch childAlive(*member.Control);
    ApplyHeightClasses(member.Control, member.Classes->Tokens, THeightTokenSet::ViewportOnly);
    if (childAlive) rowHeight = std::max(rowHeight, member.Control->Height());
  });
  if (!alive) return 0;
  // Placing each member in the row and evening up heights.
  forEachMember([&](const TRowMember& member) {
    if (PlaceRowChild(member, RowTop, rowHeight)) State.AnyAlignmentMark = true;
    const bool isLabel = PolicyOf(*member.Control).EqualisedAsLabel;
    if (!FEqualRowHeights && !isLabel) return;
    if (FMouseInteracting || FRecentMouseInteraction || IsAutoFittingRichText(member.Control)) return;
    if (isLabel) {
      EqualiseRowLabel(member, State, owned, rowHeight);
    } else {
      EqualiseRowChild(member, rowHeight);
    }
  });
  if (!alive) return 0;
  // The row's height as its members left it.
  float tallest = 0;
  for (std::size_t index : members)
    if (const TControl* child = State.Children[index]) tallest = std::max(tallest, child->Height());
  return tallest;
}

// Labels take their text height or their resolved height; other children over 100 high
// without a height class go back to their resolved height.
void TCorvaneLayout::SetNaturalRowHeight(const TRowMember& Member) {
  TControl* control = Member.Control;
  if (auto* label = ClassCast<TCorvaneLabel>(control)) {
    if (label->AutoSize()) {
      label->ForceUpdateHeightForAutoSize();
    } else if (const float height = ResolveChildHeight(control); height > 0) {
      control->SetHeight(height);
    }
    return;
  }
  if (control->Height() <= 100) return;
  if (CollapsePanel(*control)) return;
  if (Member.Classes->HasHeightClass) return;
  if (const float height = ResolveChildHeight(control); height > 0) control->SetHeight(height);
}

// A member at its vertical place in the row: centred for "my-auto", else by its alignment.
// True when the member carries an alignment mark.
bool TCorvaneLayout::PlaceRowChild(const TRowMember& Member, float RowTop, float RowHeight) {
  TControl* control = Member.Control;
  if (Member.Classes->CentresVertically) {
    control->Position().SetY(SelfCentredMemberTop(RowMemberOf(*Member.Control, *Member.Record), RowTop, RowHeight));
  } else {
    control->Position().SetY(GetVerticalPosition(Member, RowTop, RowHeight));
  }
  const std::string* mark = ExtraStrOf(*control);
  if (mark == nullptr || mark->empty()) return false;
  control->Position().SetY(GetVerticalPosition(Member, RowTop, RowHeight));
  return true;
}

// A label keeps its own height when it is the row's tallest or stands alone.
void TCorvaneLayout::EqualiseRowLabel(const TRowMember& Member, const TGridPassState& State,
                                      const std::vector<std::size_t>& Row, float RowHeight) {
  auto* label = ClassCast<TCorvaneLabel>(Member.Control);
  const float own = label->GetDefaultHeight();
  if (label->AutoSize()) return;
  bool hasOthers = false;
  float others = 0;
  for (std::size_t index : Row) {
    const TControl* other = State.Children[index];
    if (other == nullptr || other == Member.Control) continue;
    hasOthers = true;
    others = std::max(others, other->Height());
  }
  if (!hasOthers || own > others + 1) {
    Member.Control->SetHeight(own);
    return;
  }
  if (Member.Record->VerticalAlign() != TCorvaneVerticalAlign::vaStretch) return;
  Member.Control->SetHeight(RowHeight > 100 && !Member.Classes->HasWrittenHeightClass ? own : RowHeight);
}

// With EqualRowHeights, a stretchable child takes the row's height; in a row taller than
// 100 only children with a height class are stretched, the others keep their natural height.
void TCorvaneLayout::EqualiseRowChild(const TRowMember& Member, float RowHeight) {
  TControl* control = Member.Control;
  if (CollapsePanel(*control)) return;
  if (Member.Record->VerticalAlign() != TCorvaneVerticalAlign::vaStretch) return;
  control->SetHeight(RowHeight > 100 && !Member.Classes->HasWrittenHeightClass ? ResolveChildHeight(control)
                                                                               : RowHeight);
}

float TCorvaneLayout::GetVerticalPosition(const TRowMember& Member, float RowTop, float RowHeight) {
  return MemberTopInRow(RowMemberOf(*Member.Control, *Member.Record), RowTop, RowHeight);
}

} // namespace corvane
