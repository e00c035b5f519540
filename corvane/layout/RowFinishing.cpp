// Row finishing: when the pass closes a row, every child of the row gets its natural height,
// its vertical place in the row, its viewport-height classes and, with EqualRowHeights, the
// row's height. Returns the row's height for the pass to move down by.
//
//   1. natural heights   2. row height   3. first placement and viewport heights
//   4. final placement and equal heights   5. tab order   6. the row's height

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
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

// A collapsed advanced panel is as tall as its header, whatever else applies.
bool CollapsePanel(TControl& Control) {
  const auto header = CollapsedPanelHeaderHeight(Control);
  if (!header) return false;
  Control.SetHeight(*header);
  return true;
}

} // namespace

float TCorvaneLayout::FinishRow(const std::vector<TControl*>& Row, float RowTop, float RowHeight) {
  // Setting heights raises the members' handlers: a member freed meanwhile is blanked in the
  // walked list and skipped, and a freed container ends the row at once.
  const TDestructionWatch alive(*this);
  std::vector<TControl*> owned;
  owned.reserve(Row.size());
  for (TControl* child : Row) {
    if (IsOwnedChild(child)) owned.push_back(child);
  }
  TWalkedChildren walked(*this, alive, std::move(owned));
  const std::vector<TControl*>& managed = walked.Children;
  const auto forEachMember = [&](auto&& Visit) {
    for (std::size_t index = 0; index < managed.size() && alive; ++index)
      if (TControl* child = managed[index]) Visit(child);
  };
  float rowHeight = RowHeight;
  // Natural heights first.
  forEachMember([&](TControl* child) { SetNaturalRowHeight(child); });
  if (!alive) return 0;
  // The row is as tall as its tallest member.
  forEachMember([&](TControl* child) { rowHeight = std::max(rowHeight, child->Height()); });
  // Vertical positions; viewport heights, which need the row's position, now.
  forEachMember([&](TControl* child) {
    child->Position().SetY(GetVerticalPosition(child, RowTop, rowHeight));
    TCorvaneCSS* record = CachedControlCSS(child);
    if (record == nullptr) return;
    // Held: a height change may notify handlers that rewrite the record.
    const std::shared_ptr<const TParsedClasses> classes = ParsedClassesOf(child, *record);
    if (!classes->HasViewportHeight) return;
    const TDestructionWatch childAlive(*child);
    ApplyHeightClasses(child, classes->Tokens, THeightTokenSet::ViewportOnly);
    if (childAlive) rowHeight = std::max(rowHeight, child->Height());
  });
  if (!alive) return 0;
  // Placing each member in the row and evening up heights.
  forEachMember([&](TControl* child) {
    PlaceRowChild(child, RowTop, rowHeight);
    const bool isLabel = ClassCast<TCorvaneLabel>(child) != nullptr;
    if (!FEqualRowHeights && !isLabel) return;
    if (FMouseInteracting || FRecentMouseInteraction || IsAutoFittingRichText(child)) return;
    if (isLabel) {
      EqualiseRowLabel(child, managed, rowHeight);
    } else {
      EqualiseRowChild(child, rowHeight);
    }
  });
  if (!alive) return 0;
  // The tab order follows the positions. Sorting every child of the container at the end
  // of each row would cost rows x children; only the sort after the last row can be seen,
  // unless a pull-left child of a later row compares tab orders, so the sort waits for the
  // end of the pass when no child pulls left.
  if (FPullLeftControls.empty()) {
    FSequentialTabOrderOwed = true;
  } else {
    SetSequentialTabOrder();
  }
  // The row's height as its members left it.
  float tallest = 0;
  for (TControl* child : Row)
    if (child != nullptr) tallest = std::max(tallest, child->Height());
  return tallest;
}

// Labels take their text height or their resolved height; other children over 100 high
// without a height class go back to their resolved height.
void TCorvaneLayout::SetNaturalRowHeight(TControl* Control) {
  if (auto* label = ClassCast<TCorvaneLabel>(Control)) {
    if (label->AutoSize()) {
      label->ForceUpdateHeightForAutoSize();
    } else if (const float height = ResolveChildHeight(Control); height > 0) {
      Control->SetHeight(height);
    }
    return;
  }
  if (Control->Height() <= 100) return;
  if (CollapsePanel(*Control)) return;
  const TCorvaneCSS* record = CachedControlCSS(Control);
  if (record != nullptr && ParsedClassesOf(Control, *record)->HasHeightClass) return;
  if (const float height = ResolveChildHeight(Control); height > 0) Control->SetHeight(height);
}

// A member at its vertical place in the row: centred for "my-auto", else by its alignment.
void TCorvaneLayout::PlaceRowChild(TControl* Control, float RowTop, float RowHeight) {
  const TCorvaneCSS* record = CachedControlCSS(Control);
  if (record != nullptr && ParsedClassesOf(Control, *record)->CentresVertically) {
    const double free = static_cast<double>(RowHeight) - Control->Height();
    const double y = free > 0 ? RowTop + free / 2 + Control->Margins().Top() : RowTop + Control->Margins().Top();
    Control->Position().SetY(static_cast<float>(y));
  } else {
    Control->Position().SetY(GetVerticalPosition(Control, RowTop, RowHeight));
  }
  if (const std::string* mark = ExtraStrOf(*Control); mark != nullptr && !mark->empty()) {
    Control->Position().SetY(GetVerticalPosition(Control, RowTop, RowHeight));
  }
}

// A label keeps its own height when it is the row's tallest or stands alone.
void TCorvaneLayout::EqualiseRowLabel(TControl* Control, const std::vector<TControl*>& Row, float RowHeight) {
  auto* label = ClassCast<TCorvaneLabel>(Control);
  const float own = label->GetDefaultHeight();
  if (label->AutoSize()) return;
  bool hasOthers = false;
  float others = 0;
  for (TControl* member : Row) {
    if (member == nullptr || member == Control) continue;
    hasOthers = true;
    others = std::max(others, member->Height());
  }
  if (!hasOthers || own > others + 1) {
    Control->SetHeight(own);
    return;
  }
  const TCorvaneCSS* record = CachedControlCSS(Control);
  if (record != nullptr && record->VerticalAlign() != TCorvaneVerticalAlign::vaStretch) return;
  const bool heightClass = record != nullptr && ParsedClassesOf(Control, *record)->HasWrittenHeightClass;
  Control->SetHeight(RowHeight > 100 && !heightClass ? own : RowHeight);
}

// With EqualRowHeights, a stretchable child takes the row's height; in a row taller than
// 100 only children with a height class are stretched, the others keep their natural height.
void TCorvaneLayout::EqualiseRowChild(TControl* Control, float RowHeight) {
  if (CollapsePanel(*Control)) return;
  const TCorvaneCSS* record = CachedControlCSS(Control);
  if (record != nullptr && record->VerticalAlign() != TCorvaneVerticalAlign::vaStretch) return;
  const bool heightClass = record != nullptr && ParsedClassesOf(Control, *record)->HasWrittenHeightClass;
  Control->SetHeight(RowHeight > 100 && !heightClass ? ResolveChildHeight(Control) : RowHeight);
}

float TCorvaneLayout::GetVerticalPosition(TControl* Control, float RowTop, float RowHeight) {
  const double top = static_cast<double>(RowTop) + Control->Margins().Top();
  auto freeSpace = [&] {
    return std::max(0.0, static_cast<double>(RowHeight) - Control->Height() - Control->Margins().Top() -
                              Control->Margins().Bottom());
  };
  if (const TCorvaneCSS* record = CachedControlCSS(Control)) {
    const TCorvaneVerticalAlign align = record->VerticalAlign();
    if (align == TCorvaneVerticalAlign::vaStretch || !(Control->Height() < RowHeight)) return static_cast<float>(top);
    if (align == TCorvaneVerticalAlign::vaCenter) return static_cast<float>(top + freeSpace() / 2);
    if (align == TCorvaneVerticalAlign::vaBottom) return static_cast<float>(top + freeSpace());
    return static_cast<float>(top);
  }
  const std::string* mark = ExtraStrOf(*Control);
  if (mark == nullptr || mark->empty() || !(RowHeight > Control->Height())) return static_cast<float>(top);
  if (*mark == "align-middle") return static_cast<float>(top + freeSpace() / 2);
  if (*mark == "align-bottom") return static_cast<float>(top + freeSpace());
  return static_cast<float>(top);
}

} // namespace corvane
