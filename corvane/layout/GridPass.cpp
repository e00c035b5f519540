// The grid pass: places the managed children in rows of GridColumns columns.
//
// PerformGridLayout runs these steps in order: the guards; taking over layout-controlled
// buttons; the children in layout order; one input record per child, read in the same visit
// that applies its height classes; the grid engine's plan (GridEngine.h: rows, widths, left
// edges); writing the plan to the children and finishing their rows, row by row top to
// bottom (GridPassRows.cpp, RowFinishing.cpp); auto height (AutoHeight.cpp); vertical
// automatic margins; children aligned to the bottom or the top; the closing repaint.

#include <corvane/controls/ClassOperations.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/DeferredGridPasses.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/RealignBatch.h>
#include <corvane/platform/Text.h>
#include <corvane/types/BreakpointBounds.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>

namespace corvane {

namespace {

bool HasChildControls(const TControl& Container) {
  return std::any_of(Container.Children().begin(), Container.Children().end(),
                     [](TFmxObject* child) { return corvane::AsControl(child) != nullptr; });
}

} // namespace

// A handler the pass raises may resize the container (a child that fits its parent to
// itself): the resize is refused while the pass runs, so the pass lays out again for the new
// width, a few times at most so that handlers that keep resizing cannot hold it in a loop.
// Containers nested very deep lay out from a queue instead of on the stack
// (DeferredGridPasses.h).
void TCorvaneLayout::PerformGridLayout() {
  TDeferredGridPasses& deferred = DeferredGridPasses();
  if (deferred.DeferIfTooDeep(*this)) return;
  const auto passUntilTheWidthHolds = [this, &deferred] {
    constexpr int CMostPassesForOneRequest = 4;
    const TDeferredGridPasses::TNesting nesting(deferred);
    const TDestructionWatch alive(*this);
    for (int pass = 0; pass < CMostPassesForOneRequest; ++pass) {
      const float width = Width();
      PerformOneGridPass();
      if (!alive || Width() == width) return;
    }
  };
  passUntilTheWidthHolds();
  deferred.RunQueued();
}

void TCorvaneLayout::PerformOneGridPass() {
  // One pass at a time, none while a bulk operation owns the container.
  if (FPerformingGridLayout || FUpdating || !HasChildControls(*this)) return;
  // The children's handlers may free children, or the container itself: after each step
  // that raises them the pass checks, and ends at once without touching a freed container.
  const TDestructionWatch alive(*this);
  TFlagGuard performing(FPerformingGridLayout, alive);
  // Realign requests of the children that the pass resizes are owed to the container and
  // run once when the pass ends: the last of them would leave the same state, and each one
  // applies the classes of every child (a pass of n children would otherwise cost n x n).
  TRealignBatch realignOnce(*this);
  ++FGridLayoutCount;
  FSequentialTabOrderOwed = false;
  bool placing = false;
  bool childrenRepainted = false;
  try {
    PrepareGridPass();
    TGridPassState state(*this, alive);
    if (state.Children.empty()) return;
    placing = true;
    ReadGridInputs(state);
    if (!alive) return;
    PlanGridColumns(state.Container, state.Inputs, state.Plan);
    PlaceGridRows(state);
    if (!alive) return;
    SettleSequentialTabOrder();
    PerformAutoHeightStep();
    if (!alive) return;
    ApplyVerticalAutoMargins(state);
    PlaceAlignedChildren(state);
    childrenRepainted = state.EveryChildRepainted;
  } catch (const std::exception&) {
    // A failure ends the pass quietly; what was already written to the children stays.
    if (alive) SettleSequentialTabOrder();
  }
  if (placing && alive) FinishGridPass(childrenRepainted);
}

// Controlled buttons are taken over again by every pass.
void TCorvaneLayout::PrepareGridPass() {
  FRowRects.clear();
  EnsureLayoutControlledButtons();
}

TCorvaneLayout::TGridPassScratch& TCorvaneLayout::PassScratch() {
  if (FPassScratch == nullptr) FPassScratch = std::make_unique<TGridPassScratch>();
  return *FPassScratch;
}

// The engine's input: the container's measures, then one record per child.
void TCorvaneLayout::ReadGridInputs(TGridPassState& State) {
  State.Container = {Width(), Padding().Left(), Padding().Right(), FGridColumns,
                     static_cast<float>(FMinimumControlWidth), FSpacingUnit, FRowSpacing};
  const std::size_t count = State.Children.size();
  State.Inputs.assign(count, TGridChildInput{});
  State.Records.assign(count, nullptr);
  State.Classes.assign(count, nullptr);
  for (std::size_t index = 0; index < count && State.Alive; ++index) {
    TGridChildInput& input = State.Inputs[index];
    if (const TControl* child = State.Children[index]; child != nullptr && !child->IsDestroying()) {
      try {
        input.Placeable = ReadGridChildInput(State, index);
      } catch (const std::exception&) {
        input.Placeable = false; // left where it was
      }
    }
    // Read after the child's height classes, whose handlers may hide or free it.
    const TControl* child = State.Children[index];
    input.Visible = child != nullptr && !child->IsDestroying() && child->Visible();
    if (child == nullptr) continue;
    State.AnyFocusable = State.AnyFocusable || child->CanFocus();
    if (const auto* data = child->FindData<TCorvaneControlData>(); data != nullptr && !data->ExtraStr.empty())
      State.AnyAlignmentMark = true;
  }
  // Only a pull-left child compares focus orders, its own with its row's.
  const auto pullsLeft = [](const TGridChildInput& Input) { return Input.Pull == TGridPull::Left; };
  if (std::none_of(State.Inputs.begin(), State.Inputs.end(), pullsLeft)) return;
  for (std::size_t index = 0; index < count; ++index) {
    if (TControl* child = State.Children[index]; child != nullptr && State.Inputs[index].Placeable) {
      State.Inputs[index].CanFocus = child->CanFocus();
      State.Inputs[index].TabOrder = static_cast<std::int16_t>(child->TabOrder());
    }
  }
}

// What one child asks for: its span at the breakpoint, a row of its own, its margins,
// limits, pull and focus order. False when it has no record to read. Its height classes are
// applied first, in the same visit: at many children, a separate sweep for them cost more in
// memory traffic than the work it did.
bool TCorvaneLayout::ReadGridChildInput(TGridPassState& State, std::size_t Index) {
  TControl& child = *State.Children[Index];
  TCorvaneCSS* record = CachedControlCSS(&child);
  if (record == nullptr) return false;
  State.Classes[Index] = ParsedClassesOf(&child, *record);
  if (ApplyPassHeightClasses(child, *State.Classes[Index])) {
    // A height change may notify handlers that rewrite the record, or free the child.
    if (!State.Alive || State.Children[Index] == nullptr || child.IsDestroying()) return false;
    if (record = CachedControlCSS(&child); record == nullptr) return false;
    State.Classes[Index] = ParsedClassesOf(&child, *record);
  }
  State.Records[Index] = record;
  const TParsedClasses& classes = *State.Classes[Index];
  TGridChildInput& input = State.Inputs[Index];
  input.Row = {ColumnSpanAt(classes.ColumnRules, BreakpointRankForWidth(Width()), FGridColumns),
               static_cast<double>(classes.FirstMinWidthPixels.value_or(0)), classes.StartsNewRow,
               classes.StartsNewRow || IsAtOrBelowBreakpoint(record->BeginNewRow())};
  input.CellMinWidth = classes.LastMinWidthPixels;
  input.CellMaxWidth = classes.LastMaxWidthPixels;
  input.CurrentWidth = child.Width();
  input.Margins = {child.Margins().Left(), child.Margins().Top(), child.Margins().Right(), child.Margins().Bottom()};
  input.KeepsMargins = classes.KeepsMargins;
  input.CentresInRow = classes.CentresInRow;
  if (classes.HasWidthLimit) input.Limits = ReadWidthLimits(classes.Tokens, Width());
  input.Pull = classes.Pull;
  input.AutoMargins = classes.AutoMarginsX;
  input.TopMarginStep = classes.LargestTopMarginStep;
  input.BottomMarginStep = classes.LargestBottomMarginStep;
  return true;
}

// Height classes come before the child's width is read; viewport heights need the row's
// position and wait for row finishing. True when the classes were applied. Classes must be
// held by the caller: a height change may notify handlers that rewrite the record.
bool TCorvaneLayout::ApplyPassHeightClasses(TControl& Child, const TParsedClasses& Classes) {
  if (Classes.Tokens.Lower.empty() || !TakesHeightClasses(Child, Classes)) return false;
  try {
    ApplyHeightClasses(&Child, Classes.Tokens, THeightTokenSet::WithoutViewport);
  } catch (const std::exception&) {
    // The child keeps the height it had.
  }
  return true;
}

// The one writer of the plan: each placed child from First on gets its width, margins and
// left edge, up to the last child of row LastRow (the plan numbers rows in child order), and
// every child visited its closing repaint. Returns the first child not visited.
std::size_t TCorvaneLayout::WriteGridChildrenUpTo(TGridPassState& State, std::size_t First, int LastRow) {
  const bool repainting = !IsLoading();
  std::size_t index = First;
  for (; index < State.Children.size() && State.Alive; ++index) {
    const TGridChildOutput& out = State.Plan.Children[index];
    if (out.Placed && out.Row.Row > LastRow) break;
    TControl* child = State.Children[index];
    if (child == nullptr || child->IsDestroying()) continue;
    if ((!out.Placed || WriteGridChild(State, index)) && repainting) child->Repaint();
  }
  return index;
}

// True when the child and the container outlived the handlers the writes raised.
bool TCorvaneLayout::WriteGridChild(TGridPassState& State, std::size_t Index) {
  TControl* child = State.Children[Index];
  const TGridChildOutput& out = State.Plan.Children[Index];
  RecordPlacement(State, Index);
  const TDestructionWatch childAlive(*child);
  child->SetWidth(out.Width);
  if (!State.Alive || !childAlive) return false;
  if (!State.Inputs[Index].Visible) return true;
  UpdateRichTextChild(child, State.Records[Index]);
  if (!State.Alive || !childAlive) return false;
  child->SetAlign(TAlignLayout::None);
  if (!State.Inputs[Index].KeepsMargins) child->Margins().SetBounds(0, 0, 0, 0);
  child->Padding().SetLeft(0);
  child->Padding().SetRight(0);
  child->Position().SetX(out.Left);
  SubscribeToChildResize(child);
  return State.Alive && childAlive;
}

// What explain and the tests read back: where this pass put the child and why its row began.
void TCorvaneLayout::RecordPlacement(const TGridPassState& State, std::size_t Index) {
  const TGridRowOutput& row = State.Plan.Children[Index].Row;
  TCorvaneControlData& data = State.Children[Index]->EnsureData<TCorvaneControlData>();
  data.Placement = {row.Row, row.FirstColumn, row.Columns, row.Break, row.ColumnsTakenBefore,
                    State.Children[row.OpenerIndex]};
  data.PlacedBy = this;
  data.PlacedInPass = FGridLayoutCount;
}

std::optional<TGridPlacement> TCorvaneLayout::PlacementOf(const TControl& Child) const {
  const auto* data = Child.FindData<TCorvaneControlData>();
  if (data == nullptr || data->PlacedBy != this || data->PlacedInPass != FGridLayoutCount) return std::nullopt;
  return data->Placement;
}

// A rich-text child placed by the grid fits its height to its content and always ends
// up with "h-auto" and without other height classes.
void TCorvaneLayout::UpdateRichTextChild(TControl* Control, TCorvaneCSS* Record) {
  if (!PolicyOf(*Control).FitsHeightToText) return;
  try {
    if (IsAutoFittingRichText(Control)) AsRichTextLabel(Control)->UpdateHeight();
    if (Record == nullptr || Contains(Record->CSSClasses(), "h-auto")) return;
    std::string rewritten;
    for (const std::string& piece : SplitClasses(Record->CSSClasses())) {
      if (StartsWithAny(piece, {"h-", "vh-", "mh-"})) continue;
      rewritten += piece;
      rewritten += ' ';
    }
    rewritten += "h-auto";
    Record->SetCSSClasses(rewritten);
    ApplyCorvaneToControl(Control);
  } catch (const std::exception&) {
    // The label keeps the height and classes it had.
  }
}

// Bottom-aligned children stack at the container's bottom (GridEngine.h); top-aligned
// children go back to the container's top.
void TCorvaneLayout::PlaceAlignedChildren(const TGridPassState& State) {
  if (!State.AnyAlignmentMark) return;
  std::vector<TGridStackedChild> stack;
  for (std::size_t index = 0; index < State.Children.size(); ++index) {
    TControl* child = State.Children[index];
    const auto* data = child == nullptr ? nullptr : child->FindData<TCorvaneControlData>();
    if (data == nullptr || data->ExtraStr.empty()) continue;
    if (data->ExtraStr == "align-bottom") stack.push_back({GridBoxOf(*child), GetControlLayoutIndex(child), index});
    if (data->ExtraStr == "align-top") child->Position().SetY(child->Margins().Top());
  }
  StackAtBottom(stack, Height(), FRowSpacing);
  // A handler of one move may free another child, or the container.
  for (std::size_t k = 0; k < stack.size() && State.Alive; ++k)
    if (TControl* child = State.Children[stack[k].Index]) child->Position().SetY(stack[k].Top);
}

// The closing repaint. The form keeps no invalidation state of its own: the repaint counts of
// the controls are what a painter reads. The writer repaints the children it visits; the
// others are repainted here.
void TCorvaneLayout::FinishGridPass(bool ChildrenRepainted) {
  Redraw();
  if (IsLoading()) return;
  if (!ChildrenRepainted) {
    for (TFmxObject* child : Children()) {
      if (auto* control = corvane::AsControl(child)) control->Repaint();
    }
  }
  if (TControl* parent = ParentControl()) parent->Repaint();
}

void TCorvaneLayout::SubscribeToChildResize(TControl* Control) {
  if (IsDesigning() || IsLoading() || IsReading() || ComponentState().contains(TComponentStateFlag::csWriting)) return;
  const TNotifyEvent& handler = ChildResizedEvent();
  if (!(Control->OnResized() == handler)) Control->SetOnResized(handler);
}

TCorvaneCSS* TCorvaneLayout::CachedControlCSS(TControl* Control) {
  // Only children: they are forgotten when they leave, so no kept record outlives its use.
  if (Control == nullptr || Control->Parent() != this) return LookupControlCSS(Control);
  TCorvaneControlData& data = Control->EnsureData<TCorvaneControlData>();
  if (data.Record != nullptr && data.RecordReader == this &&
      (!data.RecordKeptInSlot || Control->FindData<TCorvaneCSS>() == data.Record)) {
    const TNotifyEvent& handler = ChildCSSChangeEvent();
    if (!(data.Record->OnChange() == handler)) data.Record->SetOnChange(handler);
    return data.Record;
  }
  data.Record = LookupControlCSS(Control);
  data.RecordReader = this;
  data.RecordKeptInSlot = data.Record != nullptr && Control->FindData<TCorvaneCSS>() == data.Record;
  return data.Record;
}

} // namespace corvane
