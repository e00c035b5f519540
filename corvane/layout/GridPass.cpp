// The grid pass: places the managed children in rows of GridColumns columns.
//
// PerformGridLayout runs these steps in order, each one a function below or in
// GridPassRows.cpp: the guards; emptying the record cache; taking over layout-controlled
// buttons; the children in layout order; their height classes; the cursor at the top left;
// placing each child (record and span, row break, cell width, width, position); the last
// row; auto height (AutoHeight.cpp); automatic margins (ClassApplicationSpacing.cpp); the
// bottom stack; top alignment; the closing repaint.

#include <corvane/layout/BreakpointNames.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/GridRows.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/RealignBatch.h>
#include <corvane/platform/Text.h>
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
void TCorvaneLayout::PerformGridLayout() {
  constexpr int CMostPassesForOneRequest = 4;
  const TDestructionWatch alive(*this);
  for (int pass = 0; pass < CMostPassesForOneRequest; ++pass) {
    const float width = Width();
    PerformOneGridPass();
    if (!alive || Width() == width) return;
  }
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
  // Every child's record, classes and span first, then the row rule on them alone.
  const auto readRows = [this](TGridPassState& State) {
    std::vector<TGridRowInput> inputs(State.Children.size());
    State.Placements.resize(State.Children.size());
    for (std::size_t index = 0; index < State.Children.size(); ++index) {
      TControl* child = State.Children[index];
      TGridChildPlacement& placement = State.Placements[index];
      inputs[index].Span = 0; // an unreadable child takes no columns
      if (child == nullptr || child->IsDestroying()) continue;
      try {
        if (!ReadGridChildPlacement(State, child, placement)) continue;
      } catch (const std::exception&) {
        placement.Record = nullptr; // left where it was
        continue;
      }
      inputs[index] = {placement.RowSpan, 0, placement.Classes->StartsNewRow, placement.NewRow};
    }
    State.Rows = AssignGridRows(inputs, FGridColumns, State.Inner);
  };
  try {
    PrepareGridPass();
    TGridPassState state(*this, alive);
    if (state.Children.empty()) return;
    ApplyPassHeightClasses(state.Children);
    if (!alive) return;
    placing = true;
    state.X = Padding().Left();
    state.Y = Padding().Top();
    state.Inner = Width() - Padding().Left() - Padding().Right();
    readRows(state);
    for (std::size_t index = 0; index < state.Children.size() && alive; ++index) PlaceGridChild(state, index);
    if (!alive) return;
    FinishLastGridRow(state);
    if (!alive) return;
    SettleSequentialTabOrder();
    PerformAutoHeightStep();
    if (!alive) return;
    ApplyAutoMargins();
    StackBottomAlignedChildren();
    PlaceTopAlignedChildren();
  } catch (const std::exception&) {
    // A failure ends the pass quietly; what was already written to the children stays.
    if (alive) SettleSequentialTabOrder();
  }
  if (placing && alive) FinishGridPass();
}

// Records are looked up afresh and controlled buttons taken over again by every pass.
void TCorvaneLayout::PrepareGridPass() {
  ++FCSSLookupPass;
  FRowRects.clear();
  EnsureLayoutControlledButtons();
}

// Height classes first; viewport heights need the row position and wait for row finishing.
void TCorvaneLayout::ApplyPassHeightClasses(const std::vector<TControl*>& Children) {
  const TDestructionWatch alive(*this);
  for (std::size_t index = 0; index < Children.size() && alive; ++index) {
    TControl* child = Children[index];
    if (child == nullptr || child->IsDestroying()) continue;
    try {
      TCorvaneCSS* record = CachedControlCSS(child);
      if (record == nullptr) continue;
      // Held: a height change may notify handlers that rewrite the record.
      const std::shared_ptr<const TParsedClasses> classes = ParsedClassesOf(child, *record);
      if (classes->Tokens.Lower.empty()) continue;
      ApplyHeightClasses(child, classes->Tokens, THeightTokenSet::WithoutViewport);
    } catch (const std::exception&) {
      // A failure skips this child only.
    }
  }
}

// One child: a row break where the row rule begins a new row, its width and its place.
void TCorvaneLayout::PlaceGridChild(TGridPassState& State, std::size_t Index) {
  TControl* child = State.Children[Index];
  if (child == nullptr || child->IsDestroying()) return;
  TGridChildPlacement& placement = State.Placements[Index];
  if (placement.Record == nullptr) return; // unreadable: left where it was, taking no columns
  if (const int row = State.Rows[Index].Row; row != State.RowNumber) {
    State.RowNumber = row;
    BreakGridRow(State);
    // Finishing the row raised its members' handlers, which may have freed this child.
    if (!State.Alive || State.Children[Index] == nullptr) return;
  }
  RecordPlacement(State, *child, placement);
  const float cellWidth = GridCellWidth(State, child, placement);
  const TDestructionWatch childAlive(*child);
  SizeGridChild(child, placement, cellWidth);
  if (!State.Alive) return;
  if (!childAlive) {
    // Freed by its own handler: it takes no place, but the columns it was given stay taken.
    State.ColsUsed += placement.RowSpan;
    return;
  }
  const float nextX = State.X + child->Margins().Left() + child->Width() + child->Margins().Right();
  if (child->Visible()) {
    PositionGridChild(State, child, placement);
    State.LastRowMemberIndex = Index;
  }
  // The cursor moves past the child; a child that starts a row of its own also ends it.
  State.ColsUsed += placement.RowSpan;
  State.X = nextX;
  if (placement.Classes->StartsNewRow) State.ColsUsed = FGridColumns;
}

// What explain and the tests read back: where this pass put the child and why its row began.
void TCorvaneLayout::RecordPlacement(const TGridPassState& State, TControl& Child,
                                     const TGridChildPlacement& Placement) {
  // Placement is the child's entry in State.Placements; its row shares the index.
  const auto index = static_cast<std::size_t>(&Placement - State.Placements.data());
  const TGridRowOutput& row = State.Rows[index];
  TCorvaneControlData& data = Child.EnsureData<TCorvaneControlData>();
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

// The child's record, its span at the breakpoint and whether it asks for a new row.
bool TCorvaneLayout::ReadGridChildPlacement(TGridPassState& State, TControl* Control,
                                            TGridChildPlacement& Placement) {
  Placement.Record = CachedControlCSS(Control);
  if (Placement.Record == nullptr) return false;
  Placement.Classes = ParsedClassesOf(Control, *Placement.Record);
  Placement.Span = ColumnSpanAt(Placement.Classes->ColumnRules, BreakpointRankForWidth(Width()), FGridColumns);
  Placement.NewRow = Placement.Classes->StartsNewRow || IsAtOrBelowBreakpoint(Placement.Record->BeginNewRow());
  Placement.RowSpan = Placement.Span == -1 ? EstimateAutomaticSpan(State, *Placement.Classes) : Placement.Span;
  return true;
}

namespace {

// The integer after Prefix in Piece, a final "px" removed; nothing when Piece does not start
// with Prefix or the rest is no integer.
std::optional<int> PixelsAfter(std::string_view Piece, std::string_view Prefix) {
  if (!Piece.starts_with(Prefix)) return std::nullopt;
  return ReadClassInteger(WithoutPxSuffix(Piece.substr(Prefix.size())));
}

} // namespace

// An automatic span counts the columns of its first readable minimum width, else one.
int TCorvaneLayout::EstimateAutomaticSpan(const TGridPassState& State, const TParsedClasses& Classes) {
  for (const std::string& piece : Classes.Tokens.Written) {
    const auto minWidth = PixelsAfter(piece, "min-w-");
    if (!minWidth) continue;
    return AutomaticSpan(*minWidth, State.Inner, FGridColumns);
  }
  return 1;
}

// The width of the child's cell: from its span, or for "col-auto" from its width limits.
float TCorvaneLayout::GridCellWidth(TGridPassState& State, TControl* Control, TGridChildPlacement& Placement) {
  State.Inner = Width() - Padding().Left() - Padding().Right();
  if (Placement.Span == -1) {
    int minWidth = 0;
    int maxWidth = 0;
    for (const std::string& piece : Placement.Classes->Tokens.Written) {
      if (const auto value = PixelsAfter(piece, "min-w-")) minWidth = *value;
      if (const auto value = PixelsAfter(piece, "max-w-")) maxWidth = *value;
    }
    double width = minWidth > 0 ? minWidth : std::max<double>(Control->Width(), 40.0);
    if (maxWidth > 0 && width > maxWidth) width = maxWidth;
    Placement.Span = AutomaticSpan(width, State.Inner, FGridColumns);
    return static_cast<float>(width);
  }
  if (Placement.Span >= FGridColumns) return State.Inner;
  return static_cast<float>(static_cast<double>(State.Inner) / FGridColumns * Placement.Span);
}

// The child's width: its cell less its margins, at least the minimum control width.
void TCorvaneLayout::SizeGridChild(TControl* Control, const TGridChildPlacement& Placement, float CellWidth) {
  if (!Control->Visible()) {
    Control->SetWidth(0);
    return;
  }
  const double width = static_cast<double>(CellWidth) - Control->Margins().Left() - Control->Margins().Right();
  const TDestructionWatch alive(*Control);
  Control->SetWidth(static_cast<float>(std::max(width, static_cast<double>(FMinimumControlWidth))));
  if (alive && Placement.Classes->HasWidthLimit) ApplyWidthLimits(Control, Placement.Classes->Tokens);
  if (alive) UpdateRichTextChild(Control, Placement.Record);
}

// A rich-text child placed by the grid fits its height to its content and always ends
// up with "h-auto" and without other height classes.
void TCorvaneLayout::UpdateRichTextChild(TControl* Control, TCorvaneCSS* Record) {
  if (Control->ClassName() != "TCorvaneAdvancedHTMLLabel") return;
  try {
    if (IsAutoFittingRichText(Control)) AsRichTextLabel(Control)->UpdateHeight();
    if (Record == nullptr || Contains(Record->CSSClasses(), "h-auto")) return;
    std::string rewritten;
    for (const std::string& piece : SplitClassTokens(Record->CSSClasses())) {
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

// The child's place in its row, centred when it asks to be, pulled left or right.
void TCorvaneLayout::PositionGridChild(TGridPassState& State, TControl* Control,
                                       const TGridChildPlacement& Placement) {
  Control->SetAlign(TAlignLayout::None);
  if (!Placement.Classes->KeepsMargins) Control->Margins().SetBounds(0, 0, 0, 0);
  Control->Padding().SetLeft(0);
  Control->Padding().SetRight(0);
  Control->Position().SetX(State.X + Control->Margins().Left());
  // Centring of the first child of a row.
  if (State.ColsUsed == 0 && Placement.Classes->CentresInRow) {
    const double outer =
        static_cast<double>(Control->Margins().Left()) + Control->Width() + Control->Margins().Right();
    if (State.Inner > outer) {
      Control->Position().SetX(
          static_cast<float>(Padding().Left() + (State.Inner - outer) / 2 + Control->Margins().Left()));
    } else if (Placement.Span < FGridColumns) {
      const double shift = (FGridColumns - Placement.Span) * (static_cast<double>(State.Inner) / FGridColumns) / 2;
      Control->Position().SetX(static_cast<float>(Control->Position().X() + shift));
    }
  }
  const bool pullsLeft = FPullLeftControls.contains(Control);
  const bool pullsRight = FPullRightControls.contains(Control);
  if (pullsLeft) PullGridChildLeft(State, Control);
  if (pullsRight && !pullsLeft) PullGridChildRight(State, Control);
  State.Row.push_back(Control);
  State.RowMaxHeight = std::max(State.RowMaxHeight, Control->Height());
  if (!pullsRight) SubscribeToChildResize(Control);
}

// A pull-left child moves to the row's left edge and pushes the plain members right,
// unless a focusable member before it in tab order keeps its place.
void TCorvaneLayout::PullGridChildLeft(TGridPassState& State, TControl* Control) {
  const auto ownOrder = static_cast<std::int16_t>(Control->TabOrder());
  for (TControl* member : State.Row) {
    if (member != nullptr && member != Control && member->Visible() && member->CanFocus() &&
        static_cast<std::int16_t>(member->TabOrder()) < ownOrder) {
      return;
    }
  }
  double plainWidth = 0;
  std::vector<TControl*> plain;
  for (TControl* member : State.Row) {
    if (member == nullptr || member == Control || !member->Visible() || FPullLeftControls.contains(member) ||
        FPullRightControls.contains(member)) {
      continue;
    }
    plainWidth += member->Width();
    plain.push_back(member);
  }
  if (plain.empty()) return;
  for (TControl* member : plain) member->Position().SetX(member->Position().X() + Control->Width());
  Control->Position().SetX(static_cast<float>(State.X - plainWidth + Control->Margins().Left()));
}

// A pull-right child sits at the container's right edge, left of the row's other
// pull-right members.
void TCorvaneLayout::PullGridChildRight(const TGridPassState& State, TControl* Control) {
  double taken = 0;
  for (TControl* member : State.Row) {
    if (member == nullptr || member == Control || !member->Visible() || !FPullRightControls.contains(member))
      continue;
    taken += static_cast<double>(member->Width()) + member->Margins().Left() + member->Margins().Right();
  }
  Control->Position().SetX(static_cast<float>(static_cast<double>(Width()) - Padding().Right() - taken -
                                              Control->Width() - Control->Margins().Right()));
}

// Bottom-aligned children leave their rows and stack at the container's bottom, the
// highest layout index lowest.
void TCorvaneLayout::StackBottomAlignedChildren() {
  std::vector<std::pair<int, TControl*>> stack;
  for (TControl* child : ValidControls()) {
    const auto* data = child->FindData<TCorvaneControlData>();
    if (data != nullptr && data->ExtraStr == "align-bottom") stack.emplace_back(GetControlLayoutIndex(child), child);
  }
  if (stack.empty()) return;
  std::sort(stack.begin(), stack.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  double bottom = Height();
  for (const auto& [index, child] : stack) {
    bottom -= static_cast<double>(child->Height()) + child->Margins().Bottom();
    child->Position().SetY(bottom >= 0 ? static_cast<float>(bottom) : 0.0F);
    bottom -= static_cast<double>(child->Margins().Top()) + FRowSpacing;
  }
}

// Top-aligned children go back to the container's top.
void TCorvaneLayout::PlaceTopAlignedChildren() {
  for (TControl* child : ValidControls()) {
    const auto* data = child->FindData<TCorvaneControlData>();
    if (data != nullptr && data->ExtraStr == "align-top") child->Position().SetY(child->Margins().Top());
  }
}

// The closing repaint. The form keeps no invalidation state of its own: the repaint counts of the controls
// are what a painter reads.
void TCorvaneLayout::FinishGridPass() {
  Redraw();
  if (IsLoading()) return;
  for (TFmxObject* child : Children()) {
    if (auto* control = corvane::AsControl(child)) control->Repaint();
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
  if (data.Record != nullptr && data.RecordReader == this && data.RecordPass == FCSSLookupPass) {
    const TNotifyEvent& handler = ChildCSSChangeEvent();
    if (!(data.Record->OnChange() == handler)) data.Record->SetOnChange(handler);
    return data.Record;
  }
  data.Record = LookupControlCSS(Control);
  data.RecordReader = this;
  data.RecordPass = FCSSLookupPass;
  return data.Record;
}

} // namespace corvane
