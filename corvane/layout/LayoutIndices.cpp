// Layout indices and child ordering: indices kept dense and unique as children come and go,
// moving a child to another position, tab order following the visual order, provisional
// snap-to-grid placement, a diagnostic listing, and the class-string helpers.

#include <corvane/layout/ClassStringHelpers.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/Layout.h>

#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace corvane {

namespace {

// Visit runs while the child list itself is being iterated, so a visitor must not add, remove or
// reorder children. Children that are not controls are skipped.
template <class F>
void ForEachControlChild(const TFmxObject& Parent, F&& Visit) {
  for (TFmxObject* object : Parent.Children())
    if (auto* control = corvane::AsControl(object)) Visit(*control);
}

// Stored index of a child's data, -1 without data.
int StoredIndex(const TControl& Control) {
  const auto* data = Control.FindData<TCorvaneControlData>();
  return data == nullptr ? -1 : data->LayoutIndex;
}

} // namespace

// ---- Keeping indices dense ----

void TCorvaneLayout::AssignLayoutIndex(TControl* Control) {
  if (Control == nullptr) return;
  // Read before EnsureData below can create the data, so that a child that has none yet still
  // shows up as -1 here.
  const int own = StoredIndex(*Control);
  int maximum = -1;
  bool taken = false;
  ForEachControlChild(*this, [&](TControl& other) {
    if (&other == Control) return;
    maximum = std::max(maximum, GetControlLayoutIndex(&other));
    if (own >= 0 && StoredIndex(other) == own) taken = true;
  });
  // A free index is kept even if it leaves a gap. With siblings at 0, 1 and 2, a child at 5 stays
  // at 5, while a child at 1, or one without an index, gets 3. Without siblings the maximum is
  // still -1, so a new child gets 0.
  Control->EnsureData<TCorvaneControlData>().LayoutIndex = (taken || own < 0) ? maximum + 1 : own;
}

// Works in two passes, because the highest index in use must be known before a new one is handed
// out. Existing indices stay as they are, gaps included: 4, none, 0, none becomes 4, 5, 0, 6.
void TCorvaneLayout::FillMissingLayoutIndices() {
  if (IsDestroying() || FIsRemovingControl) return;
  std::vector<TControl*> managed;
  int maximum = -1;
  ForEachControlChild(*this, [&](TControl& child) {
    if (!IsLayoutChild(&child)) return;
    managed.push_back(&child);
    maximum = std::max(maximum, StoredIndex(child));
  });
  int next = maximum + 1;
  for (TControl* child : managed) {
    TCorvaneControlData& data = child->EnsureData<TCorvaneControlData>();
    if (data.LayoutIndex < 0) data.LayoutIndex = next++;
  }
  if (FShowLayoutIndicators) UpdateLayoutIndicators();
}

// Renumbers by rank, so 0, 3, 7 becomes 0, 1, 2. Children without an index are left for
// FillMissingLayoutIndices. Duplicates come out distinct, but std::sort is not stable, so which of
// two equals goes first is unspecified.
void TCorvaneLayout::RemoveLayoutIndexGaps() {
  if (IsDestroying() || FIsRemovingControl) return;
  std::vector<std::pair<int, TControl*>> indexed;
  ForEachControlChild(*this, [&](TControl& child) {
    if (!IsLayoutChild(&child)) return;
    if (const int index = StoredIndex(child); index >= 0) indexed.emplace_back(index, &child);
  });
  std::sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int next = 0;
  for (const auto& entry : indexed) entry.second->EnsureData<TCorvaneControlData>().LayoutIndex = next++;
  if (FShowLayoutIndicators) UpdateLayoutIndicators();
}

// Ignores the stored indices and numbers the layout children in child-list order. Other children
// are set to -1 only where they already have data, so none is created for them. Clearing the
// corrupted flag lets ReorderControlToIndex work again.
void TCorvaneLayout::RebuildLayoutIndices() {
  int count = 0;
  ForEachControlChild(*this, [&](TControl& child) {
    if (IsLayoutChild(&child))
      child.EnsureData<TCorvaneControlData>().LayoutIndex = count++;
    else if (auto* data = child.FindData<TCorvaneControlData>())
      data->LayoutIndex = -1;
  });
  FLayoutIndicesCorrupted = false;
  if (FShowLayoutIndicators) UpdateLayoutIndicators();
}

// ---- Moving a child ----

void TCorvaneLayout::ReorderControlToIndex(TControl* Control, int NewIndex) {
  if (Control == nullptr || Control->Parent() != this || IsDestroying() || Control->IsDestroying() ||
      FLayoutIndicesCorrupted)
    return;
  const int count = ChildrenCount();
  const int current = Control->Index();
  // Past this check count is at least 1, which the clamp below needs: std::clamp is undefined when
  // the upper bound is under the lower one. With 5 children, 9 becomes 4 and -3 becomes 0.
  if (current < 0 || current >= count) return;
  NewIndex = std::clamp(NewIndex, 0, count - 1);
  if (NewIndex == current) return;
  try {
    Control->SetIndex(NewIndex);
    int position = 0;
    for (TFmxObject* object : Children()) {
      if (auto* child = corvane::AsControl(object)) child->EnsureData<TCorvaneControlData>().LayoutIndex = position;
      // Children that are not controls advance the position too, so a stored index equals the
      // place in the child list: control, non-control, control gives 0 and 2.
      ++position;
    }
    // ValidControls keeps its list sorted by the old indices, so that cache has to go before the
    // layout work below.
    InvalidateControlsCache();
    ForceChildrenReorder();
    RefreshLayout();
  } catch (const std::exception&) {
    // The exception may have struck halfway through the renumbering. Nothing is rolled back;
    // further moves are refused until RebuildLayoutIndices has run.
    FLayoutIndicesCorrupted = true;
  }
}

void TCorvaneLayout::ForceChildrenReorder() {
  try {
    // UpdateLayout and RefreshLayout return at once while this flag is set. It stays cleared
    // afterwards, even if SuspendLayout had set it.
    FUpdating = false;
    if (IsDesigning()) Application().ProcessMessages();
    // Applying classes may remove children; walk a snapshot.
    const std::vector<TFmxObject*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (auto* child = corvane::AsControl(*it); child != nullptr && child->Parent() == this)
        ApplyCorvaneToControl(child);
    PerformGridLayout();
    InvalidateRect(LocalRect());
    Repaint();
    Redraw();
    Realign();
    // Comes after the grid pass and the realign because the tab order is derived from the
    // children's positions.
    UpdateTabOrder();
    if (TControl* parent = ParentControl()) {
      parent->InvalidateRect(parent->LocalRect());
      parent->Repaint();
    }
    if (IsDesigning()) Application().ProcessMessages();
  } catch (const std::exception&) {
    // The children keep what was reached; a later pass puts them right.
  }
}

// ---- Tab order ----

void TCorvaneLayout::UpdateTabOrder() { SetSequentialTabOrder(); }

void TCorvaneLayout::SetSequentialTabOrder() {
  if (IsDestroying() || ChildrenCount() == 0) return;
  // Only focusable children take an order: without one there is nothing to sort.
  bool anyFocusable = false;
  ForEachControlChild(*this, [&](TControl& child) { anyFocusable = anyFocusable || child.CanFocus(); });
  if (!anyFocusable) return;
  std::vector<TControl*> controls;
  std::vector<TGridTabStop> stops;
  controls.reserve(Children().size());
  stops.reserve(Children().size());
  ForEachControlChild(*this, [&](TControl& child) {
    if (!child.Visible() || child.IsDestroying()) return;
    // The size before the push is the slot the child takes on the next line. Sorting moves only
    // the stops, so this index is the way back to the control; swapping the two pushes would shift
    // it by one.
    stops.push_back({child.Position().Y(), child.Position().X(), controls.size()});
    controls.push_back(&child);
  });
  OrderTabStops(stops);
  int order = 0;
  for (const TGridTabStop& stop : stops) {
    TControl* control = controls[stop.Index];
    // The number grows only when it is used, so label, edit, label, button gives the edit 0 and
    // the button 1.
    if (control->CanFocus() && !control->IsDestroying()) control->SetTabOrder(order++);
  }
}

// ---- Snap to grid ----

void TCorvaneLayout::SnapToGrid(TControl* Control) {
  if (Control == nullptr || FGridColumns <= 0) return;
  const int span = GetDefaultLargeSpan(Control);
  // FNextGridColumn and FNextGridRow carry over from call to call. With 12 columns and the next
  // one at 8, a span of 6 does not fit the 4 left and starts a new row.
  if (FGridColumns - FNextGridColumn < span) {
    FNextGridColumn = 0;
    ++FNextGridRow;
  }
  float height = ResolveChildHeight(Control);
  if (height <= 0) height = 40;
  const double width = Width();
  // At width 1200 with 12 columns, column 6 starts at 600.
  Control->Position().SetX(static_cast<float>(width * FNextGridColumn / FGridColumns));
  // Earlier rows are taken to be as high as this control: height 40 and row spacing 8 put row 2 at
  // 96. The height is used only for this offset and is not set on the control.
  Control->Position().SetY(static_cast<float>(FNextGridRow * (static_cast<double>(height) + FRowSpacing)));
  // The gutter comes off the right side only: a span of 6 out of 12 at width 1200 with a gutter of
  // 16 gives 584.
  Control->SetWidth(static_cast<float>(width * span / FGridColumns - GetResponsiveGutter()));
  Control->SetVisible(true);
  Control->SetOpacity(1);
  if (!IsDesigning()) Control->BringToFront();
  FNextGridColumn += span;
  if (FNextGridColumn >= FGridColumns) {
    FNextGridColumn = 0;
    ++FNextGridRow;
  }
}

// ---- Diagnostics ----

std::string TCorvaneLayout::GetLayoutIndexDebugInfo() const {
  std::string result = "=== Layout Index Debug Info ===\n";
  // Counts children that are not controls too, so the total can exceed the number of lines listed.
  result += "Total Controls: " + std::to_string(ChildrenCount()) + "\n\n";
  int position = 0;
  for (TFmxObject* object : Children()) {
    if (const auto* child = ClassCast<TControl>(object))
      result += "Index " + std::to_string(position) + ": " + child->Name() +
                " (LayoutIndex: " + std::to_string(GetControlLayoutIndex(child)) + ")\n";
    ++position;
  }
  return result;
}

// ---- Class-string helpers ----

// The class lists of controls/ClassOperations.h, on the record the container finds.

bool HasContainerCSSClass(TControl* Control, const std::string& Name) {
  const TCorvaneCSS* record = TCorvaneLayout::GetCorvaneCSSForControl(Control);
  return record != nullptr && ContainsClass(SplitClasses(record->CSSClasses()), Name);
}

void AddContainerCSSClass(TControl* Control, const std::string& Name) {
  TCorvaneCSS* record = TCorvaneLayout::GetCorvaneCSSForControl(Control);
  if (record == nullptr || ContainsClass(SplitClasses(record->CSSClasses()), Name)) return;
  const std::string& old = record->CSSClasses();
  record->SetCSSClasses(old.empty() ? Name : old + " " + Name);
}

void RemoveContainerCSSClass(TControl* Control, const std::string& Name) {
  TCorvaneCSS* record = TCorvaneLayout::GetCorvaneCSSForControl(Control);
  if (record == nullptr) return;
  TClassList classes = SplitClasses(record->CSSClasses());
  RemoveClass(classes, Name);
  record->SetCSSClasses(JoinClasses(classes));
}

void ToggleContainerCSSClass(TControl* Control, const std::string& Name) {
  if (HasContainerCSSClass(Control, Name)) RemoveContainerCSSClass(Control, Name);
  else AddContainerCSSClass(Control, Name);
}

// The new class goes to the end, not into the old one's place. If it is already present, only the
// old one is removed; if the old one is absent, nothing changes.
void ReplaceContainerCSSClass(TControl* Control, const std::string& OldClass, const std::string& NewClass) {
  if (!HasContainerCSSClass(Control, OldClass)) return;
  RemoveContainerCSSClass(Control, OldClass);
  AddContainerCSSClass(Control, NewClass);
}

std::vector<std::string> GetContainerCSSClasses(TControl* Control) {
  const TCorvaneCSS* record = TCorvaneLayout::GetCorvaneCSSForControl(Control);
  return record == nullptr ? std::vector<std::string>() : SplitClasses(record->CSSClasses());
}

void SafeRedrawLayout(TControl* Control) {
  if (Control == nullptr) return;
  // Redraw clears FPendingLayoutUpdate. The check fails while SuspendLayout holds FUpdating, so a
  // pass that is pending then still runs in ResumeLayout.
  if (auto* layout = ClassCast<TCorvaneLayout>(Control->Parent()); layout != nullptr && layout->IsLayoutOperationSafe())
    layout->Redraw();
}

} // namespace corvane
