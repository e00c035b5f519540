// The container's model: construction and destruction, published properties and their
// setters, the update cycle with its guard flags, ValidControls and the style controller link.
//
// Sections: property table; construction and destruction; setters; update cycle;
// ValidControls; default heights; style controller.

#include <corvane/layout/Layout.h>

#include <corvane/controls/Badge.h>
#include <corvane/layout/ButtonHooks.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/DeferredGridPasses.h>
#include <corvane/layout/FlagRestore.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/HitTestManager.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/FormLoading.h>
#include <corvane/platform/RealignBatch.h>
#include <corvane/platform/Timer.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace corvane {

// ---- Property table ----

const TClassInfo& TCorvaneLayout::StaticClassInfo() {
  using C = TCorvaneLayout;
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneLayout", &TRectangle::StaticClassInfo())
          .Creatable()
          .Property("GridColumns", &C::GridColumns, &C::SetGridColumns, 12)
          .Property("GutterWidth", &C::GutterWidth, &C::SetGutterWidth, 0.0F)
          .Property("SpacingUnit", &C::SpacingUnit, &C::SetSpacingUnit, 0.0F)
          .Property("RowSpacing", &C::RowSpacing, &C::SetRowSpacing, 0.0F)
          .Property("EqualRowHeights", &C::EqualRowHeights, &C::SetEqualRowHeights, true)
          .Property("AutoHeight", &C::AutoHeight, &C::SetAutoHeight, false)
          .Property("ShowBreakpointIndicator", &C::ShowBreakpointIndicator, &C::SetShowBreakpointIndicator, true)
          .Property("ShowLayoutIndicators", &C::ShowLayoutIndicators, &C::SetShowLayoutIndicators, false)
          .NeverStored()
          .Property("AllowDesignerResize", &C::AllowDesignerResize, &C::SetAllowDesignerResize, true)
          .Property("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, 0.0F)
          .Property("RestrictToCorvane", &C::RestrictToCorvane, &C::SetRestrictToCorvane, true)
          .Property("AutoSnapToGrid", &C::AutoSnapToGrid, &C::SetAutoSnapToGrid, true)
          .Property("DefaultColumnsXS", &C::DefaultColumnsXS, &C::SetDefaultColumnsXS, 12)
          .Property("DefaultColumnsSM", &C::DefaultColumnsSM, &C::SetDefaultColumnsSM, 12)
          .Property("DefaultColumnsMD", &C::DefaultColumnsMD, &C::SetDefaultColumnsMD, 6)
          .Property("DefaultColumnsLG", &C::DefaultColumnsLG, &C::SetDefaultColumnsLG, 4)
          .Property("DefaultColumnsXL", &C::DefaultColumnsXL, &C::SetDefaultColumnsXL, 3)
          .ReadOnly("CurrentBreakpointInfo", &C::CurrentBreakpointInfo)
          .SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
          .PropertyNoDefault("AdjustForVirtualKeyboard", &C::AdjustForVirtualKeyboard, &C::SetAdjustForVirtualKeyboard)
          .Color("HoverColor", &C::HoverColor, &C::SetHoverColor, 0)
          .NoDefault()
          .Color("ClickedColor", &C::ClickedColor, &C::SetClickedColor, 0)
          .NoDefault()
          .Color("EvenRowColour", &C::EvenRowColour, &C::SetEvenRowColour, 0)
          .Color("OddRowColour", &C::OddRowColour, &C::SetOddRowColour, 0)
          .Property("Behaviour", &C::Behaviour, &C::SetBehaviour, TBehaviour::bhLayout)
          .Property("MinimumControlWidth", &C::MinimumControlWidth, &C::SetMinimumControlWidth, 30)
          .Property("DefaultControlHeight", &C::DefaultControlHeight, &C::SetDefaultControlHeight, 0.0F)
          .Property("ForceDefaultHeight", &C::ForceDefaultHeight, &C::SetForceDefaultHeight, false)
          .Property("LayoutIndex", &C::LayoutIndex, &C::SetLayoutIndex, -1)
          .Property("SetParentHeight", &C::SetParentHeight, &C::SetSetParentHeight, false)
          .Property("OffsetTop", &C::OffsetTop, &C::SetOffsetTop, 0.0F)
          .Property("OffsetBottom", &C::OffsetBottom, &C::SetOffsetBottom, 0.0F)
          .Property("StyleController", &C::StyleController, &C::SetStyleController, nullptr)
          .Event("OnAutoHeight", &C::OnAutoHeight, &C::SetOnAutoHeight)
          .Event("OnStyleChanged", &C::OnStyleChanged, &C::SetOnStyleChanged)
          .Build();
  return info;
}

// ---- Construction and destruction ----

TCorvaneLayout::TCorvaneLayout(TComponent* AOwner)
    : TRectangle(AOwner), HTManager(std::make_unique<THitTestManager>()) {
  ListenToOwnerNotifications();
  SetOnMouseEnter(TNotifyEvent(this, &TCorvaneLayout::LayoutMouseEnter));
  SetOnMouseLeave(TNotifyEvent(this, &TCorvaneLayout::LayoutMouseLeave));
  if (IsDesigning() && !IsLoading()) {
    Fill().SetColor(0);
    Stroke().SetColor(0);
  }
  if (IsDesigning()) CreateDesignContextMenu();
  SetXRadius(0);
  SetYRadius(0);
  ClearHighlight();
  FLayoutTimer = std::make_unique<TTimer>(nullptr);
  FLayoutTimer->SetInterval(100);
  FLayoutTimer->SetOnTimer(TNotifyEvent(this, &TCorvaneLayout::LayoutTimerTick));
  FLayoutTimer->SetEnabled(true);
  FCorvaneCSS = std::make_unique<TCorvaneCSS>(this);
  FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneLayout::HandleChildCSSChange));
  AfterConstruction();
}

void TCorvaneLayout::AfterConstruction() {
  // The framework has no construction hooks of its own to run here; the flag keeps any
  // refresh that a future hook would set off out, as the update cycle expects.
  TFlagGuard inAfterConstruction(FInAfterConstruction);
}

TCorvaneLayout::~TCorvaneLayout() {
  BeforeDestruction();
  DeferredGridPasses().Forget(*this);
  if (FLayoutTimer) {
    FLayoutTimer->SetEnabled(false);
    FLayoutTimer->SetOnTimer(nullptr);
  }
  FHighlightingSuspended = false;
  FHighlightedControl = nullptr;
  FCorvaneCSS->SetOnChange(nullptr);
  // The timer, the record, the dictionaries and the hit-test manager go with the members.
}

void TCorvaneLayout::DetachBeforeDestruction() {
  if (FStyleController != nullptr) {
    FStyleController->Unsubscribe(TNotifyEvent(this, &TCorvaneLayout::StyleControllerChanged));
    FStyleController->RemoveFreeNotification(this);
    FStyleController = nullptr;
  }
  DetachChildHandlers();
  UnsubscribeFromVirtualKeyboard();
  ForgetKeyboardHost();
  if (FLayoutTimer) FLayoutTimer->SetEnabled(false);
  TRectangle::DetachBeforeDestruction();
}

// No child keeps calling into the container once it is gone: their resize handlers and
// their records' change handlers that point here are cleared.
void TCorvaneLayout::DetachChildHandlers() {
  const TNotifyEvent resized(this, &TCorvaneLayout::ChildResized);
  const TNotifyEvent changed(this, &TCorvaneLayout::HandleChildCSSChange);
  const auto& children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = corvane::AsControl(*it);
    if (child == nullptr) continue;
    if (child->OnResized() == resized) child->SetOnResized(nullptr);
    if (TCorvaneCSS* record = FindExistingControlCSS(child); record != nullptr && record->OnChange() == changed)
      record->SetOnChange(nullptr);
  }
}

// ---- Setters ----

void TCorvaneLayout::SetGridColumns(int Value) {
  if (FGridColumns == Value) return;
  FGridColumns = Value;
  if (!IsLoading()) RefreshLayout();
}

void TCorvaneLayout::SetGutterWidth(float Value) {
  if (FGutterWidth == Value && !std::isnan(Value)) return;
  FGutterWidth = Value;
  if (!IsLoading()) RefreshLayout();
}

void TCorvaneLayout::SetEqualRowHeights(bool Value) {
  if (FEqualRowHeights == Value) return;
  FEqualRowHeights = Value;
  if (!IsLoading()) RefreshLayout();
}

void TCorvaneLayout::SetAutoHeight(bool Value) {
  if (FAutoHeight == Value) return;
  FAutoHeight = Value;
  if (!IsLoading()) RefreshLayout();
}

void TCorvaneLayout::SetMaxWidth(float Value) {
  if (FMaxWidth == Value && !std::isnan(Value)) return;
  FMaxWidth = Value;
  ApplyMaxWidth();
  if (!IsLoading() && !IsDesignerActivelyResizing()) RefreshLayout();
}

void TCorvaneLayout::SetCorvaneCSS(const TCorvaneCSS& Value) {
  FCorvaneCSS->Assign(Value);
  ApplyOwnPaddingClasses();
  if (IsDesigning() && !IsLoading() && !IsDestroying()) {
    RefreshLayout();
    Repaint();
  }
}

void TCorvaneLayout::SetMinimumControlWidth(int Value) {
  FMinimumControlWidth = Value;
  PerformGridLayout();
}

void TCorvaneLayout::SetDefaultControlHeight(float Value) {
  if (FDefaultControlHeight == Value && !std::isnan(Value)) return;
  FDefaultControlHeight = Value;
  ApplyDefaultHeightToAllControls();
}

int TCorvaneLayout::LayoutIndex() const { return GetControlLayoutIndex(this); }

void TCorvaneLayout::SetLayoutIndex(int Value) { SetControlLayoutIndex(this, Value); }

void TCorvaneLayout::SetStyleController(TCorvaneStyleController* Value) {
  if (FStyleController == Value) return;
  const TNotifyEvent handler(this, &TCorvaneLayout::StyleControllerChanged);
  if (FStyleController != nullptr) {
    FStyleController->Unsubscribe(handler);
    FStyleController->RemoveFreeNotification(this);
  }
  FStyleController = Value;
  if (FStyleController != nullptr) {
    FStyleController->Subscribe(handler);
    // The controller belongs to the form; the container forgets it when it goes.
    FStyleController->FreeNotification(this);
  }
  StyleControllerChanged(FStyleController);
}

// ---- Update cycle ----

bool TCorvaneLayout::IsLayoutOperationSafe() const {
  if (FUpdating) return false;
  const TComponentState state = ComponentState();
  const bool busy = state.contains(TComponentStateFlag::csLoading) || state.contains(TComponentStateFlag::csReading) ||
                    state.contains(TComponentStateFlag::csWriting) || state.contains(TComponentStateFlag::csDestroying);
  return !busy && FInitialLoadComplete;
}

void TCorvaneLayout::InvalidateSelfAndParent() {
  InvalidateRect(LocalRect());
  if (TControl* parent = ParentControl()) parent->InvalidateRect(parent->LocalRect());
}

void TCorvaneLayout::Redraw() {
  FPendingLayoutUpdate = false;
  InvalidateSelfAndParent();
}

// Work a child asks for while this container's pass resizes it waits for the end of the
// pass, except while the refresh owed to that end is itself running.
bool TCorvaneLayout::IsPassOwedTheWork() const { return FPerformingGridLayout && !FRunningOwedRefresh; }

void TCorvaneLayout::UpdateLayout() {
  if (FUpdating || FMouseInteracting) return;
  // Asked for by a child that the pass is resizing (a label refitting its text): the realign
  // that ends the pass applies every child's classes, so asking for it applies them once
  // instead of once per such child. (The designer's realign leaves the classes to it.)
  if (IsPassOwedTheWork() && !IsDesigning()) {
    Realign();
    InvalidateRect(LocalRect());
    return;
  }
  const TDestructionWatch alive(*this);
  {
    TFlagGuard updating(FUpdating, alive);
    std::vector<TControl*> children;
    for (auto it = Children().rbegin(); it != Children().rend(); ++it) {
      auto* child = corvane::AsControl(*it);
      if (child != nullptr && child->Visible() && IsOwnedChild(child)) children.push_back(child);
    }
    ApplyClassesOf(std::move(children));
  }
  if (alive) InvalidateRect(LocalRect());
}

bool TCorvaneLayout::HasRefreshingAncestor() const {
  for (const TFmxObject* node = Parent(); node != nullptr; node = node->Parent())
    if (const auto* layout = ClassCast<TCorvaneLayout>(node); layout != nullptr && layout->FRefreshingLayout)
      return true;
  return false;
}

void TCorvaneLayout::RefreshLayout() {
  // Not now, or an enclosing refresh will reach this container.
  if (FRefreshingLayout || IsDestroying() || IsLoading() || FInAfterConstruction || !FInitialLoadComplete) return;
  if (Owner() != nullptr && Owner()->IsLoading()) return;
  if (HasRefreshingAncestor()) return;
  // The children may have changed; a blocking flag defers the work.
  FValidControlsCacheValid = false;
  if (FUpdating || FResizing || FMouseInteracting) return;
  // Asked for by a child that this container's pass is resizing (an image follows its size
  // with a refresh): the pass would refuse the refresh's own pass, and its classes and
  // realign would run once per such child; the refresh is owed to the end of the pass.
  if (IsPassOwedTheWork()) {
    FChildRefreshOwed = true;
    return;
  }
  // Classes, the pass, the realign, then the enclosing container.
  const TDestructionWatch alive(*this);
  {
    TFlagGuard refreshing(FRefreshingLayout, alive);
    if (IsDesigning()) {
      if (!IsDesignerActivelyResizing()) {
        try {
          ApplyClassesOf(ValidControls());
        } catch (const std::exception&) {
          // A child that cannot take its classes keeps its geometry; the pass still runs.
        }
      }
      if (alive) PassThenRealign(true);
      if (!alive) return;
      if (TControl* parent = ParentControl()) parent->InvalidateRect(parent->LocalRect());
    } else {
      ApplyClassesOf(ValidControls());
      if (alive) PassThenRealign(false);
      if (!alive) return;
    }
  }
  // The refresh is over before the enclosing container's begins: that one may give this
  // container a new width, and a resize during the refresh is not laid out (the refresh's
  // own pass has already run), so the children would stay placed for the old width, and
  // the settled form would depend on the height stored for an AutoHeight container.
  auto* outer = ClassCast<TCorvaneLayout>(Parent());
  if (outer == nullptr || IsLoading() || outer->FRefreshingLayout) return;
  // An enclosing container in the middle of its pass would refuse that pass, and each level
  // of a nested form refreshing every level above it cost the square of the depth: the
  // refresh is owed to the end of its pass, which runs it once.
  if (outer->FPerformingGridLayout) outer->FChildRefreshOwed = true;
  else outer->RefreshLayout();
}

void TCorvaneLayout::PassThenRealign(bool Repaint) {
  // The pass ends with the realign its resized children owe, and the realign below follows
  // with only invalidation in between; held together they run as one, which leaves the
  // same state as both.
  const TDestructionWatch alive(*this);
  TRealignBatch batch(*this);
  PerformGridLayout();
  if (!alive) return;
  if (Repaint) {
    InvalidateRect(LocalRect());
    Redraw();
  }
  Realign();
}

void TCorvaneLayout::ForceRefresh() {
  const TDestructionWatch alive(*this);
  TFlagRestore updating(FUpdating, false, alive);
  TFlagRestore resizing(FResizing, false, alive);
  TFlagRestore mouse(FMouseInteracting, false, alive);
  try {
    ApplyClassesOf(ValidControls());
  } catch (const std::exception&) {
    // The remaining children keep their classes as they were.
  }
  if (!alive) return;
  try {
    PerformGridLayout();
  } catch (const std::exception&) {
    // The children keep the geometry the pass reached.
  }
  if (!alive) return;
  InvalidateSelfAndParent();
  Realign();
}

void TCorvaneLayout::ApplyLayoutOnce() {
  FUpdating = false;
  PerformGridLayout();
  InvalidateRect(LocalRect());
}

void TCorvaneLayout::UpdateLayoutSafe() {
  if (FUpdating || IsDestroying()) return;
  TFlagGuard updating(FUpdating);
  ApplyMaxWidth();
}

void TCorvaneLayout::SuspendLayout() {
  FUpdating = true;
  FAllowDesignerResize = false;
  FLayoutTimer->SetEnabled(false);
}

void TCorvaneLayout::ResumeLayout() {
  FAllowDesignerResize = true;
  FUpdating = false;
  if (!FPendingLayoutUpdate) return;
  PerformGridLayout();
  FPendingLayoutUpdate = false;
}

void TCorvaneLayout::DisableResizeHandling() {
  // Child resize notifications stay connected; EnableResizeHandling (re)connects them.
}

void TCorvaneLayout::EnableResizeHandling() {
  const TComponentState state = ComponentState();
  const bool streaming = IsDesigning() || state.contains(TComponentStateFlag::csLoading) ||
                         state.contains(TComponentStateFlag::csReading) ||
                         state.contains(TComponentStateFlag::csWriting);
  if (!streaming) {
    const auto& children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (auto* child = corvane::AsControl(*it)) child->SetOnResized(TNotifyEvent(this, &TCorvaneLayout::ChildResized));
  }
  ResumeLayout();
}

std::string TCorvaneLayout::GetRefreshBlockingReason() const {
  std::string result;
  const auto add = [&result](const char* text) {
    if (!result.empty()) result += ", ";
    result += text;
  };
  if (FUpdating) add("FUpdating=True");
  if (FResizing) add("FResizing=True");
  if (FMouseInteracting) add("FMouseInteracting=True");
  if (IsDesigning() && IsDesignerActivelyResizing()) add("IsDesignerActivelyResizing=True");
  return result.empty() ? "No blocking conditions detected" : result;
}

void TCorvaneLayout::HandleChildCSSChange(TObject* Sender) {
  if (FUpdating || IsLoading() || FMouseInteracting) return;
  if (Sender == FCorvaneCSS.get()) {
    ApplyOwnPaddingClasses();
    if (IsDesigning()) ApplyDesignModeBreakpointWidth(FCorvaneCSS->DesignModeBreakpoint());
  }
  // While a form finishes loading, each child's Loaded may rewrite its classes (a button
  // adding its style classes): one refresh after the last of them, not one per child.
  if (DeferUntilFormLoaded(*this, [this] { RefreshLayout(); })) return;
  RefreshLayout();
  if (IsDesigning()) Redraw();
}

void TCorvaneLayout::ApplyMaxWidth() {
  if (FMaxWidth > 0 && Width() > FMaxWidth) SetWidth(FMaxWidth);
  const TControl* parent = ParentControl();
  // A container in another container's grid sits in the cell the grid gave it; centring it
  // in the whole parent would move it over its neighbours.
  if (ClassCast<TCorvaneLayout>(parent) != nullptr) return;
  if (parent != nullptr && parent->Width() > Width()) Position().SetX((parent->Width() - Width()) / 2);
}

// ---- ValidControls ----

bool TCorvaneLayout::IsOwnedChild(const TControl* Control) const {
  if (Control == nullptr || Control->Parent() != this || Control->IsDestroying()) return false;
  // The highlight frame is the container's own aid, never a grid item.
  if (Control == FHighlightOverlay) return false;
  const TComponent* owner = Control->Owner();
  if (owner == nullptr || owner->IsDestroying()) return false;
  // A badge that floats over another control is not a grid item.
  const auto* badge = ClassCast<TCorvaneBadge>(Control);
  return badge == nullptr || badge->TargetControl() == nullptr;
}

std::vector<TControl*> TCorvaneLayout::ValidControls() {
  if (FValidControlsCacheValid) return FValidControlsCache;
  // The sort key of each child is read once, so the sort costs n log n comparisons of
  // integers rather than as many index lookups.
  constexpr int CUnindexed = 999999;
  std::vector<std::pair<int, TControl*>> keyed;
  keyed.reserve(Children().size());
  for (TFmxObject* object : Children()) {
    auto* child = corvane::AsControl(object);
    if (child == nullptr || !IsOwnedChild(child) || !IsLayoutChild(child)) continue;
    const int index = GetControlLayoutIndex(child);
    keyed.emplace_back(index < 0 ? CUnindexed : index, child);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  FValidControlsCache.clear();
  FValidControlsCache.reserve(keyed.size());
  for (const auto& entry : keyed) FValidControlsCache.push_back(entry.second);
  FValidControlsCacheValid = true;
  return FValidControlsCache;
}

// ---- Default heights ----

void TCorvaneLayout::ApplyDefaultHeightToAllControls() {
  TFlagRestore updating(FUpdating, true);
  for (TControl* control : ValidControls()) {
    if (IsAdvancedButton(control) && ImposesDefaultHeight()) {
      SetMaintainIntrinsicHeight(*control, false);
      if (std::find(FLayoutControlledButtons.begin(), FLayoutControlledButtons.end(), control) ==
          FLayoutControlledButtons.end())
        FLayoutControlledButtons.push_back(control);
    }
    const float height = ResolveChildHeight(control);
    if (height > 0) control->SetHeight(height);
  }
}

// ---- Style controller ----

void TCorvaneLayout::StyleControllerChanged(TObject* /*Sender*/) {
  if (FStyleController != nullptr) {
    const TAlphaColor standard = FStyleController->GetEffectiveLayoutStandardColor();
    if (standard != 0) {
      FStandardColor = standard;
      Fill().SetColor(standard);
    }
    FHoverColor = FStyleController->GetEffectiveLayoutHoverColor();
    FClickedColor = FStyleController->GetEffectiveLayoutClickedColor();
    FEvenRowColour = FStyleController->GetEffectiveLayoutEvenRowColor();
    FOddRowColour = FStyleController->GetEffectiveLayoutOddRowColor();
  }
  if (FOnStyleChanged) FOnStyleChanged(this);
  if (!IsDestroying()) Repaint();
}

} // namespace corvane
