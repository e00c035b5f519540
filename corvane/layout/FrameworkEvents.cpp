// What the container does on each framework event: loading, children added and removed,
// owner notifications, realigns, resizes, root changes, children resizing themselves, and
// children hidden or shown.
//
// Sections: running a pass; Loaded; additions; removals; notifications; realign and resize;
// children's own events.

#include <corvane/layout/Layout.h>

#include <corvane/controls/Badge.h>
#include <corvane/layout/ButtonHooks.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FlagRestore.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/HitTestManager.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/RealignBatch.h>
#include <corvane/platform/Timer.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace corvane {

namespace {

bool IsStreaming(const TComponent& Component) {
  const TComponentState state = Component.ComponentState();
  return state.contains(TComponentStateFlag::csLoading) || state.contains(TComponentStateFlag::csReading) ||
         state.contains(TComponentStateFlag::csWriting);
}

// True while the object, one of its ancestors or its owner is being destroyed: a container
// in a dying tree hears about every sibling that goes and must not re-lay itself out (nor
// reach the half-destroyed parent) each time.
bool IsInDyingTree(const TFmxObject& Object) {
  if (Object.Owner() != nullptr && Object.Owner()->IsDestroying()) return true;
  for (const TFmxObject* node = &Object; node != nullptr; node = node->Parent())
    if (node->IsDestroying()) return true;
  return false;
}

} // namespace

// ---- Running a pass ----

void TCorvaneLayout::RunGridPass() {
  const TDestructionWatch alive(*this);
  {
    // Each child the pass resizes asks for a realign of the whole container; taken one by
    // one that is a realign per child. Batched, the one realign at the end leaves the same
    // state as the last of them would.
    TRealignBatch batch(*this);
    PerformGridLayout();
  }
  if (alive) RunOwedChildRefresh();
}

void TCorvaneLayout::RunOwedChildRefresh() {
  if (!FChildRefreshOwed) return;
  FChildRefreshOwed = false;
  // The refresh those children asked for, run once; the pass it would start is refused as
  // it would have been while the pass ran.
  const TDestructionWatch alive(*this);
  const float laidOutWidth = Width();
  {
    TFlagRestore performing(FPerformingGridLayout, true, alive);
    TFlagRestore owed(FRunningOwedRefresh, true, alive);
    RefreshLayout();
  }
  // The refresh reaches the enclosing container, whose pass may give this one a new width
  // while its pass is refused: lay the children out for it now.
  if (alive && Width() != laidOutWidth) RunGridPass();
}

// ---- Loaded ----

void TCorvaneLayout::FreeIndicatorBadgesOfChildren() {
  try {
    for (TFmxObject* object : Children()) {
      auto* child = corvane::AsControl(object);
      if (child == nullptr || child->IsDestroying()) continue;
      if (TCorvaneCSS* record = GetControlCorvaneCSS(child); record != nullptr && record->GetLayoutIndicatorBadge())
        record->FreeLayoutIndicatorBadge();
    }
  } catch (const std::exception&) {
    // The remaining children keep their badges; they are hidden at run time anyway.
  }
}

void TCorvaneLayout::ApplyClassesOfChildren() {
  std::vector<TControl*> children;
  for (TFmxObject* object : Children())
    if (auto* child = corvane::AsControl(object)) children.push_back(child);
  ApplyClassesOf(std::move(children));
}

void TCorvaneLayout::ApplyClassesOf(std::vector<TControl*> Children) {
  const TDestructionWatch alive(*this);
  TWalkedChildren walked(*this, alive, std::move(Children));
  for (std::size_t index = 0; index < walked.Children.size() && alive; ++index)
    if (TControl* child = walked.Children[index]; child != nullptr && child->Parent() == this)
      ApplyCorvaneToControl(child);
}

void TCorvaneLayout::Loaded() {
  FShowLayoutIndicators = false;
  TRectangle::Loaded();
  const bool designing = IsDesigning() && !IsLoading();
  if (!designing) FreeIndicatorBadgesOfChildren();
  FStandardColor = Fill().Color();
  FInitialLoadComplete = true;
  if (FStyleController != nullptr) StyleControllerChanged(FStyleController);
  if (ImposesDefaultHeight()) ApplyDefaultHeightToAllControls();
  FillMissingLayoutIndices();
  RemoveLayoutIndexGaps();
  SetSequentialTabOrder();
  const TRectF paddingBefore = Padding().Rect();
  // A form loads outer containers before the ones inside them. An AutoHeight container
  // inside still loading will report its height once laid out; laying this one out now
  // and again for each report made every level of nesting cost all the levels above it.
  FLoadPassOwed = !designing && HasAutoHeightChildStillLoading();
  try {
    if (!designing) ApplyClassesOfChildren();
    if (!FLoadPassOwed) RunGridPass();
  } catch (const std::exception&) {
    // The container stays usable; the next event lays it out again.
  }
  ApplyOwnPaddingClasses();
  // The pass above ran before the container's own padding classes took effect (the realign
  // that ends it applies them); when they changed the padding, the children would keep a
  // geometry that ignores it until the next resize.
  if (!FLoadPassOwed && !(Padding().Rect() == paddingBefore) && !IsDestroying()) RunGridPassQuietly();
  if (auto* outer = ClassCast<TCorvaneLayout>(Parent())) outer->ApplyCorvaneToControl(this);
  SubscribeToVirtualKeyboard();
  if (!designing && ImposesDefaultHeight() && !IsDestroying()) {
    ApplyDefaultHeightToAllControls();
    if (!FLoadPassOwed) RunGridPass();
  }
  HTManager->SaveStates(*this);
  SetBehaviour(FBehaviour);
  FHitTestsSaved = true;
  if (!FLoadPassOwed) TellOuterLoadPassRan();
}

bool TCorvaneLayout::HasAutoHeightChildStillLoading() const {
  for (TFmxObject* object : Children()) {
    const auto* nested = ClassCast<TCorvaneLayout>(object);
    if (nested != nullptr && nested->FAutoHeight && (nested->IsLoading() || nested->FLoadPassOwed)) return true;
  }
  return false;
}

void TCorvaneLayout::TellOuterLoadPassRan() {
  if (auto* outer = ClassCast<TCorvaneLayout>(Parent()); outer != nullptr && !IsDestroying())
    outer->RunOwedLoadPass();
}

void TCorvaneLayout::RunOwedLoadPass() {
  if (!FLoadPassOwed || HasAutoHeightChildStillLoading() || IsDestroying()) return;
  FLoadPassOwed = false;
  RunGridPassQuietly();
  TellOuterLoadPassRan();
}

// ---- Additions ----

void TCorvaneLayout::DoAddObject(TFmxObject* AObject) { HandleAddition(AObject, -1); }

void TCorvaneLayout::DoInsertObject(int AIndex, TFmxObject* AObject) { HandleAddition(AObject, AIndex); }

void TCorvaneLayout::HandleAddition(TFmxObject* AObject, int AIndex) {
  const auto link = [&] {
    if (AIndex < 0) TRectangle::DoAddObject(AObject);
    else TRectangle::DoInsertObject(AIndex, AObject);
  };
  FValidControlsCacheValid = false;
  if (AObject == nullptr) {
    link();
    return;
  }
  auto* child = corvane::AsControl(AObject);
  if (child != nullptr && FRestrictToCorvane && !IsDesignerObject(child)) {
    if (IsDesigning()) {
      try {
        CheckCompatibility(child);
      } catch (const std::exception& error) {
        Application().Dialogs().ShowMessage(error.what());
        return;
      }
    } else {
      CheckCompatibility(child); // refused at run time: the caller hears of it
    }
  }
  link();
  if (child == nullptr) return;
  if (IsDesigning()) CheckChildVisibility();
  AfterChildAdded(child);
  if (!FUpdating && !IsDestroying() && IsLayoutChild(child)) StartChildSetUp(child);
}

void TCorvaneLayout::TakeOverButtonHeight(TControl* Button, bool OnlyWhenDiffering) {
  SetMaintainIntrinsicHeight(*Button, false);
  const float height = ResolveChildHeight(Button);
  if (!OnlyWhenDiffering || std::fabs(Button->Height() - height) > 1) Button->SetHeight(height);
  if (std::find(FLayoutControlledButtons.begin(), FLayoutControlledButtons.end(), Button) ==
      FLayoutControlledButtons.end())
    FLayoutControlledButtons.push_back(Button);
}

void TCorvaneLayout::AfterChildAdded(TControl* Child) {
  AdmitChildKind(*Child);
  if (Child->FindData<TCorvaneControlData>()->LastVHPercentage >= 0) FChildViewportMemoryHeld = true;
  if (IsAdvancedButton(Child) && ImposesDefaultHeight()) TakeOverButtonHeight(Child, false);
  const bool designingAfterLoad = IsDesigning() && !IsLoading() && FInitialLoadComplete;
  if (FShowLayoutIndicators && designingAfterLoad && !IsDestroying()) UpdateLayoutIndicators();
  if (designingAfterLoad) {
    RunGridPass();
    SetSequentialTabOrder();
  }
}

void TCorvaneLayout::StartChildSetUp(TControl* Child) {
  const bool designing = IsDesigning();
  if (!designing && !IsStreaming(*this)) Child->SetOnResized(TNotifyEvent(this, &TCorvaneLayout::ChildResized));
  if (Child->Height() <= (designing ? 50.0F : 0.0F)) {
    if (const float height = ResolveChildHeight(Child); height > 0) Child->SetHeight(height);
  }
  ApplyDefaultCSSClasses(Child, false);
  // Inside a bulk change a newcomer without an index of its own gets it when the bracket
  // ends, in child order, as one assignment after another would have given it.
  const bool indexOwed = IsInBulkChange() && !designing && GetControlLayoutIndex(Child) < 0;
  if (designing || (!IsLoading() && !IsReading() && !indexOwed)) AssignLayoutIndex(Child);
  if (FShowLayoutIndicators && designing && !IsLoading() && !IsDestroying()) {
    if (TCorvaneCSS* record = GetControlCorvaneCSS(Child)) {
      if (auto* badge = ClassCast<TCorvaneBadge>(record->EnsureLayoutIndicatorBadge())) {
        badge->SetText(std::to_string(GetControlLayoutIndex(Child)));
        badge->SetVisible(true);
        badge->BringToFront();
      }
    }
  }
  if (FAutoSnapToGrid) SnapToGrid(Child);
  // While the form loads, Loaded lays the container out once with every child in place; a
  // pass per added child would cost the square of the children.
  if (IsLoading() || IsReading()) return;
  if (IsInBulkChange()) {
    FBulkPassOwed = true;
    return;
  }
  FillMissingLayoutIndices();
  Realign();
  RunGridPass();
  if (FAutoHeight) ForceAutoHeightRecalculation();
}

// ---- Removals ----

// No pointer to a child outlives its stay in the container, whether it leaves alive or is
// being destroyed (a destroyed child is not a managed one, yet the lists may still hold it).
void TCorvaneLayout::ForgetChild(TControl* Child) {
  for (std::vector<TControl*>* walked : FWalkedChildLists)
    std::replace(walked->begin(), walked->end(), Child, static_cast<TControl*>(nullptr));
  FControlVisibility.erase(Child);
  if (auto* data = Child->FindData<TCorvaneControlData>()) data->ForgetRecord();
  std::erase(FLayoutControlledButtons, Child);
  // Emptied rather than searched: removing n children one by one stays linear.
  FValidControlsCache.clear();
  if (Child->IsDestroying()) return;
  if (Child->OnResized() == TNotifyEvent(this, &TCorvaneLayout::ChildResized)) Child->SetOnResized(nullptr);
  TCorvaneCSS* record = FindExistingControlCSS(Child);
  if (record != nullptr && record->OnChange() == TNotifyEvent(this, &TCorvaneLayout::HandleChildCSSChange))
    record->SetOnChange(nullptr);
}

void TCorvaneLayout::DoRemoveObject(TFmxObject* AObject) {
  TFlagGuard removing(FIsRemovingControl);
  FValidControlsCacheValid = false;
  int removedIndex = -1;
  bool refresh = false;
  auto* child = corvane::AsControl(AObject);
  if (child != nullptr && !IsDestroying() && IsLayoutChild(child)) {
    removedIndex = GetControlLayoutIndex(child);
    refresh = !IsLoading();
    FLayoutIndicesCorrupted = true;
    ArmTimer(TNotifyEvent(this, &TCorvaneLayout::IndicesSettled), 500);
  }
  if (child != nullptr) ForgetChild(child);
  TRectangle::DoRemoveObject(AObject);
  if (child == nullptr || IsDestroying()) return;
  if (removedIndex >= 0 && IsInBulkChange()) {
    // Renumbered once when the bracket ends; the indices count as unsettled meanwhile.
    FIndicesRebuildOwed = true;
    FBulkPassOwed = FBulkPassOwed || refresh;
    AfterChildRemoved(child);
    return;
  }
  if (removedIndex >= 0) {
    RebuildLayoutIndices();
    // Renumbering clears the mark, but the removal's settling time still runs: indices
    // count as unsettled until IndicesSettled ends it.
    FLayoutIndicesCorrupted = true;
  }
  AfterChildRemoved(child);
  if (!refresh) return;
  if (IsDesigning()) {
    FPendingLayoutUpdate = true;
  } else {
    Realign();
    if (FAutoHeight) ForceAutoHeightRecalculation();
  }
}

void TCorvaneLayout::AfterChildRemoved(TControl* Child) {
  FControlHeightRequests.erase(Child);
  if (Child == FHighlightedControl) ClearHighlight();
  if (!IsDesigning() || IsLoading() || !FInitialLoadComplete || Child->IsDestroying() || ChildrenCount() == 0) return;
  try {
    RunGridPass();
    SetSequentialTabOrder();
  } catch (const std::exception&) {
    // The designer keeps working with the geometry reached.
  }
}

// ---- Notifications ----

void TCorvaneLayout::Notification(TComponent* AComponent, TOperation Operation) {
  TRectangle::Notification(AComponent, Operation);
  const bool removal = Operation == TOperation::opRemove;
  if (removal && AComponent == FStyleController) FStyleController = nullptr;
  if (removal && AComponent == FVKParentControl) {
    // The keyboard's host is going; it was watched for this alone.
    FVKParentControl = nullptr;
    return;
  }
  auto* control = ClassCast<TControl>(AComponent);
  if (control == nullptr || control == this) return;
  if (removal) {
    // A request may be kept for a control that is not a child; it must not outlive it.
    FControlHeightRequests.erase(control);
    if (control == FHighlightedControl) ClearHighlight();
  }
  if (IsInDyingTree(*this)) return;
  if (IsInBulkChange() && !IsDesigning()) {
    FBulkPassOwed = true;
    return;
  }
  if (IsDesigning()) {
    FPendingLayoutUpdate = true;
    RefreshLayout();
    return;
  }
  if (removal && (IsLoading() || IsDestroying())) return;
  Realign();
  InvalidateSelfAndParent();
  FPendingLayoutUpdate = true;
  RefreshLayout();
  if (FResizing) return;
  if (removal) {
    FLayoutTimer->SetInterval(50);
    FLayoutTimer->SetEnabled(false);
    FLayoutTimer->SetEnabled(true);
  } else {
    Redraw();
  }
}

// ---- Realign and resize ----

void TCorvaneLayout::DoRealign() {
  if (FUpdating || FResizing || FMouseInteracting || IsStreaming(*this) || !FInitialLoadComplete) {
    TRectangle::DoRealign();
    return;
  }
  if (IsDesigning()) {
    const std::vector<TFmxObject*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (auto* child = corvane::AsControl(*it); child != nullptr && child->Parent() == this) KeepChildHeight(child);
    CheckChildVisibility();
    if (!IsDesignerActivelyResizing() && !FUpdating) {
      TFlagGuard updating(FUpdating);
      ApplyOwnPaddingClasses();
      for (TControl* control : ValidControls()) ApplyCorvaneToControl(control);
    }
  } else {
    TFlagGuard updating(FUpdating);
    ApplyOwnPaddingClasses();
    // One visit per child: at many children, a sweep for the heights and another for the
    // classes cost more in memory traffic than the work they did.
    const std::vector<TFmxObject*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      auto* child = corvane::AsControl(*it);
      if (child == nullptr || child->Parent() != this) continue;
      if (KeepsChildHeight(*child)) {
        const TDestructionWatch childAlive(*child);
        KeepChildHeight(child);
        if (!childAlive) continue;
      }
      if (child->Parent() == this && child->Visible()) ApplyCorvaneToControl(child);
    }
    ApplyMaxWidth();
  }
  TRectangle::DoRealign();
}

// An edit keeps its natural height, and an advanced button the container's, whatever moved them.
bool TCorvaneLayout::KeepsChildHeight(const TControl& Child) {
  const TChildKindPolicy& policy = PolicyOf(Child);
  return policy.KeepsNaturalHeight || (policy.HeightImposedByContainer && ImposesDefaultHeight());
}

void TCorvaneLayout::KeepChildHeight(TControl* Child) {
  CorrectEditHeight(Child);
  if (PolicyOf(*Child).HeightImposedByContainer && ImposesDefaultHeight()) TakeOverButtonHeight(Child, true);
}

void TCorvaneLayout::Resize() {
  if (FRefreshingLayout) {
    TRectangle::Resize();
    return;
  }
  if (IsDesigning()) {
    UpdateDesignerActivity();
    CheckChildVisibility();
    UpdateDesignModeBreakpoints();
  }
  FResizing = true;
  ForgetChildViewportMemory();
  // The container's own OnResize may free it.
  const TDestructionWatch alive(*this);
  try {
    TRectangle::Resize();
  } catch (...) {
    // The pass still ends the resize; the caller hears of the failure.
    if (!alive) throw;
    FResizing = false;
    RunGridPassQuietly();
    throw;
  }
  if (!alive) return;
  FResizing = false;
  FinishResize();
}

void TCorvaneLayout::ForgetChildViewportMemory() {
  if (!FChildViewportMemoryHeld) return;
  FChildViewportMemoryHeld = false;
  for (TFmxObject* child : Children())
    if (auto* data = child->FindData<TCorvaneControlData>()) data->ResetViewportMemory();
}

void TCorvaneLayout::RunGridPassQuietly() {
  try {
    RunGridPass();
  } catch (const std::exception&) {
    // A refresh owed by a child failed; the pass itself has run.
  }
}

// ---- Bulk changes ----

bool TCorvaneLayout::IsInBulkChange() const { return IsUpdating() && !FPerformingGridLayout; }

// Children added or removed inside BeginUpdate/EndUpdate cost one renumbering and one pass
// here instead of one each.
void TCorvaneLayout::UpdateEnded() {
  TRectangle::UpdateEnded();
  if (IsDestroying()) return;
  if (FIndicesRebuildOwed) {
    FIndicesRebuildOwed = false;
    RebuildLayoutIndices();
    FLayoutIndicesCorrupted = true; // until the removal's settling time ends
  }
  if (!FBulkPassOwed) return;
  FBulkPassOwed = false;
  FValidControlsCacheValid = false;
  FillMissingLayoutIndices();
  RunGridPass();
  if (FAutoHeight) ForceAutoHeightRecalculation();
}

bool TCorvaneLayout::IsResizeCycleDue() const {
  return !IsLoading() && !FUpdating && !FRefreshingLayout && FInitialLoadComplete && !HasRefreshingAncestor();
}

void TCorvaneLayout::FinishResize() {
  const TDestructionWatch alive(*this);
  {
    TRealignBatch batch(*this);
    PerformGridLayout();
    if (!alive) return;
    if (!FChildRefreshOwed) {
      // The pass's closing realign and the cycle's realign would run back to back, with
      // nothing in between that either reads: one leaves the same state as both.
      if (IsResizeCycleDue()) Realign();
      return;
    }
  }
  try {
    RunOwedChildRefresh();
  } catch (const std::exception&) {
    // A refresh owed by a child failed; the pass itself has run.
  }
  if (alive && IsResizeCycleDue()) Realign();
}

void TCorvaneLayout::DoRootChanged() {
  TRectangle::DoRootChanged();
  if (IsDesigning() && !IsLoading() && !FUpdating) Realign();
}

// ---- Children's own events ----

void TCorvaneLayout::ChildResized(TObject* Sender) {
  if (IsDestroying() || IsStreaming(*this) || Sender == nullptr || FUpdating || FMouseInteracting ||
      !FInitialLoadComplete)
    return;
  auto* child = ClassCast<TControl>(Sender);
  if (CorrectEditHeight(child)) return;
  const auto* nested = ClassCast<TCorvaneLayout>(Sender);
  if (nested != nullptr || FAutoHeight) {
    // While a pass runs, the refresh is owed once to its end instead of once per child.
    if (FPerformingGridLayout) FChildRefreshOwed = true;
    // An AutoHeight container sizing itself at the end of its pass reports the new height
    // right after (SetChildControlHeight), which lays this container out; a refresh here as
    // well would cost every enclosing container two passes per level of nesting.
    else if (nested == nullptr || !nested->AutoHeight() || !nested->IsPerformingGridLayout()) RefreshLayout();
  } else {
    Realign();
  }
}

bool TCorvaneLayout::CorrectEditHeight(TControl* Control) {
  if (Control == nullptr || !PolicyOf(*Control).KeepsNaturalHeight) return false;
  const float height = ResolveChildHeight(Control);
  if (std::fabs(Control->Height() - height) <= 1) return false;
  Control->SetHeight(height);
  return true;
}

void TCorvaneLayout::CheckChildVisibility() {
  if (FCheckingVisibility || FUpdating) return;
  bool changed = false;
  {
    TFlagGuard checking(FCheckingVisibility);
    for (TFmxObject* object : Children()) {
      auto* child = corvane::AsControl(object);
      if (child == nullptr || !IsOwnedChild(child) || HasDesignerChildName(child)) continue;
      const auto [entry, added] = FControlVisibility.try_emplace(child, child->Visible());
      if (!added && entry->second != child->Visible()) {
        entry->second = child->Visible();
        changed = true;
      }
    }
    std::erase_if(FControlVisibility, [this](const auto& entry) {
      return entry.first->IsDestroying() || !IsOwnedChild(entry.first) || HasDesignerChildName(entry.first);
    });
  }
  if (changed) RefreshLayout();
}

} // namespace corvane
