// The grid pass: places the managed children in rows of GridColumns columns.
//
// PerformGridLayout runs these steps, each one a function below or in GridPassRows.cpp:
//    0. guards                     7. last row
//    1. caches emptied             8. auto height (AutoHeight.cpp)
//    2. layout-controlled buttons  9. automatic margins (ClassApplicationSpacing.cpp)
//    3. children in layout order  10. bottom stack
//    4. height classes            11. top alignment
//    5. cursor at the top left    12. finish: repaint
//    6. each child: record and span, row break, cell width, width, position

#include <corvane/layout/BreakpointNames.h>
#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/FamilyHooks.h>
#include <corvane/layout/GridPassState.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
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

void TCorvaneLayout::PerformGridLayout() {
  // 0. One pass at a time, none while a bulk operation owns the container.
  if (FPerformingGridLayout || FUpdating || !HasChildControls(*this)) return;
  TFlagGuard performing(FPerformingGridLayout);
  // Realign requests of the children that the pass resizes are owed to the container and
  // run once when the pass ends: the last of them would leave the same state, and each one
  // applies the classes of every child (a pass of n children would otherwise cost n x n).
  TRealignBatch realignOnce(*this);
  ++FGridLayoutCount;
  FSequentialTabOrderOwed = false;
  bool placing = false;
  try {
    PrepareGridPass(); // 1, 2
    TGridPassState state;
    state.Children = ValidControls(); // 3
    if (state.Children.empty()) return;
    ApplyPassHeightClasses(state.Children); // 4
    // 5.
    placing = true;
    state.X = Padding().Left();
    state.Y = Padding().Top();
    state.Inner = Width() - Padding().Left() - Padding().Right();
    for (std::size_t index = 0; index < state.Children.size(); ++index) PlaceGridChild(state, index); // 6
    FinishLastGridRow(state); // 7
    SettleSequentialTabOrder();
    PerformAutoHeightStep(); // 8
    ApplyAutoMargins(); // 9
    StackBottomAlignedChildren(); // 10
    PlaceTopAlignedChildren(); // 11
  } catch (const std::exception&) {
    // A failure ends the pass quietly; what was already written to the children stays.
    SettleSequentialTabOrder();
  }
  if (placing) FinishGridPass(); // 12
}

// 1. and 2.
void TCorvaneLayout::PrepareGridPass() {
  ++FCSSLookupPass;
  FRowRects.clear();
  EnsureLayoutControlledButtons();
}

// 4. Height classes first; viewport heights need the row position and wait for row finishing.
void TCorvaneLayout::ApplyPassHeightClasses(const std::vector<TControl*>& Children) {
  for (TControl* child : Children) {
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

// 6. One child: its record and span, a row break when it does not fit, its width and its place.
void TCorvaneLayout::PlaceGridChild(TGridPassState& State, std::size_t Index) {
  TControl* child = State.Children[Index];
  if (child == nullptr || child->IsDestroying()) return;
  TGridChildPlacement placement;
  try {
    if (!ReadGridChildPlacement(State, child, placement)) return; // 6.1, 6.2
  } catch (const std::exception&) {
    return; // left where it was, taking no columns
  }
  // 6.3
  if (placement.RowSpan > 0 &&
      (State.ColsUsed + placement.RowSpan > FGridColumns || (placement.NewRow && State.ColsUsed > 0))) {
    BreakGridRow(State);
  }
  const float cellWidth = GridCellWidth(State, child, placement); // 6.4, 6.5
  SizeGridChild(child, placement, cellWidth);                      // 6.6
  const float nextX = State.X + child->Margins().Left() + child->Width() + child->Margins().Right();
  if (child->Visible()) {
    PositionGridChild(State, child, placement); // 6.7
    State.LastRowMemberIndex = Index;
  }
  // 6.8
  State.ColsUsed += placement.RowSpan;
  State.X = nextX;
  if (placement.Classes->StartsNewRow) State.ColsUsed = FGridColumns;
}

// 6.1 and 6.2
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

// Columns for a width: Round(Width / Inner x Columns) between 1 and Columns. A container
// without inner width gives the whole row instead of dividing by zero.
int SpanForWidth(double Width, double Inner, int Columns) {
  if (Columns < 1) return 1;
  if (!(Inner > 0)) return Columns;
  const double span = std::nearbyint(Width / Inner * Columns);
  return static_cast<int>(std::clamp(span, 1.0, static_cast<double>(Columns)));
}

// The integer after Prefix in Piece, a final "px" removed; nothing when Piece does not start
// with Prefix or the rest is no integer.
std::optional<int> PixelsAfter(std::string_view Piece, std::string_view Prefix) {
  if (!Piece.starts_with(Prefix)) return std::nullopt;
  return ReadClassInteger(WithoutPxSuffix(Piece.substr(Prefix.size())));
}

} // namespace

// 6.2 An automatic span counts the columns of its first readable minimum width, else one.
int TCorvaneLayout::EstimateAutomaticSpan(const TGridPassState& State, const TParsedClasses& Classes) {
  for (const std::string& piece : Classes.Tokens.Written) {
    const auto minWidth = PixelsAfter(piece, "min-w-");
    if (!minWidth) continue;
    return *minWidth > 0 ? SpanForWidth(*minWidth, State.Inner, FGridColumns) : 1;
  }
  return 1;
}

// 6.4 and 6.5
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
    Placement.Span = SpanForWidth(width, State.Inner, FGridColumns);
    return static_cast<float>(width);
  }
  if (Placement.Span >= FGridColumns) return State.Inner;
  return static_cast<float>(static_cast<double>(State.Inner) / FGridColumns * Placement.Span);
}

// 6.6
void TCorvaneLayout::SizeGridChild(TControl* Control, const TGridChildPlacement& Placement, float CellWidth) {
  if (!Control->Visible()) {
    Control->SetWidth(0);
    return;
  }
  const double width = static_cast<double>(CellWidth) - Control->Margins().Left() - Control->Margins().Right();
  Control->SetWidth(static_cast<float>(std::max(width, static_cast<double>(FMinimumControlWidth))));
  if (Placement.Classes->HasWidthLimit) ApplyWidthLimits(Control, Placement.Classes->Tokens);
  UpdateRichTextChild(Control, Placement.Record);
}

// 6.6.3 A rich-text child placed by the grid fits its height to its content and always ends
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

// 6.7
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

// 6.7.5 A pull-left child moves to the row's left edge and pushes the plain members right,
// unless a focusable member before it in tab order keeps its place.
void TCorvaneLayout::PullGridChildLeft(TGridPassState& State, TControl* Control) {
  const auto ownOrder = static_cast<std::int16_t>(Control->TabOrder());
  for (TControl* member : State.Row) {
    if (member != Control && member->Visible() && member->CanFocus() &&
        static_cast<std::int16_t>(member->TabOrder()) < ownOrder) {
      return;
    }
  }
  double plainWidth = 0;
  std::vector<TControl*> plain;
  for (TControl* member : State.Row) {
    if (member == Control || !member->Visible() || FPullLeftControls.contains(member) ||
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

// 6.7.6 A pull-right child sits at the container's right edge, left of the row's other
// pull-right members.
void TCorvaneLayout::PullGridChildRight(const TGridPassState& State, TControl* Control) {
  double taken = 0;
  for (TControl* member : State.Row) {
    if (member == Control || !member->Visible() || !FPullRightControls.contains(member)) continue;
    taken += static_cast<double>(member->Width()) + member->Margins().Left() + member->Margins().Right();
  }
  Control->Position().SetX(static_cast<float>(static_cast<double>(Width()) - Padding().Right() - taken -
                                              Control->Width() - Control->Margins().Right()));
}

// 10. Bottom-aligned children leave their rows and stack at the container's bottom, the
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

// 11.
void TCorvaneLayout::PlaceTopAlignedChildren() {
  for (TControl* child : ValidControls()) {
    const auto* data = child->FindData<TCorvaneControlData>();
    if (data != nullptr && data->ExtraStr == "align-top") child->Position().SetY(child->Margins().Top());
  }
}

// 12. The form keeps no invalidation state of its own: the repaint counts of the controls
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
