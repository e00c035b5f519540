#include <corvane/layout/GridEngine.h>

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

// The cursor of the row being filled.
struct TRowCursor {
  // Left edge of the next child's margin box.
  float X = 0;
  int ColumnsUsed = 0;
};

// In single precision, as the controls' own geometry is: the results must equal to the bit
// what the same arithmetic on the controls gave.
float InnerWidth(const TGridContainerInput& Container) {
  return Container.Width - Container.PaddingLeft - Container.PaddingRight;
}

// An automatic span's cell is its own width: the classes' minimum, else the child's width
// (40 at least), never more than the classes' maximum. The span it gives is what centring
// counts with.
double AutomaticCellWidth(const TGridChildInput& Child) {
  double width = Child.CellMinWidth > 0 ? Child.CellMinWidth : std::max<double>(Child.CurrentWidth, 40.0);
  if (Child.CellMaxWidth > 0 && width > Child.CellMaxWidth) width = Child.CellMaxWidth;
  return width;
}

float CellWidth(const TGridContainerInput& Container, const TGridChildInput& Child) {
  const float inner = InnerWidth(Container);
  const int span = Child.Row.Span;
  if (span == -1) return static_cast<float>(AutomaticCellWidth(Child));
  if (span >= Container.Columns) return inner;
  return static_cast<float>(static_cast<double>(inner) / Container.Columns * span);
}

int CentringSpan(const TGridContainerInput& Container, const TGridChildInput& Child) {
  if (Child.Row.Span != -1) return Child.Row.Span;
  return AutomaticSpan(AutomaticCellWidth(Child), InnerWidth(Container), Container.Columns);
}

// The cell less the margins, at least the minimum child width; then the classes' limits,
// a maximum winning over a conflicting minimum.
float ChildWidth(const TGridContainerInput& Container, const TGridChildInput& Child, float Cell) {
  if (!Child.Visible) return 0;
  const double fitted = static_cast<double>(Cell) - Child.Margins.Left - Child.Margins.Right;
  auto width = static_cast<float>(std::max(fitted, static_cast<double>(Container.MinimumChildWidth)));
  if (Child.Limits.HasMin && Child.Limits.Min > width) width = static_cast<float>(Child.Limits.Min);
  if (Child.Limits.HasMax && width > Child.Limits.Max) width = static_cast<float>(Child.Limits.Max);
  return width;
}

// The first child of a row may ask to be centred in the inner width; one too wide for that
// moves right by half the columns it leaves free.
float CentredLeft(const TGridContainerInput& Container, const TGridChildInput& Child, const TGridChildOutput& Out) {
  const float inner = InnerWidth(Container);
  const double outer = static_cast<double>(Out.Margins.Left) + Out.Width + Out.Margins.Right;
  if (inner > outer) return static_cast<float>(Container.PaddingLeft + (inner - outer) / 2 + Out.Margins.Left);
  const int span = CentringSpan(Container, Child);
  if (span >= Container.Columns) return Out.Left;
  const double shift = (Container.Columns - span) * (static_cast<double>(inner) / Container.Columns) / 2;
  return static_cast<float>(Out.Left + shift);
}

// A pull-left child moves to the row's left edge and pushes the plain members right,
// unless a focusable member before it in tab order keeps its place.
void PullLeft(std::span<const TGridChildInput> Children, TGridColumnPlan& Plan, std::size_t Index, float CursorX) {
  const TGridChildInput& child = Children[Index];
  const std::span<const std::size_t> members = Plan.MembersOf(Plan.Rows.back());
  for (std::size_t member : members)
    if (Children[member].CanFocus && Children[member].TabOrder < child.TabOrder) return;
  double plainWidth = 0;
  bool anyPlain = false;
  for (std::size_t member : members) {
    if (Children[member].Pull != TGridPull::None) continue;
    plainWidth += Plan.Children[member].Width;
    anyPlain = true;
  }
  if (!anyPlain) return;
  TGridChildOutput& out = Plan.Children[Index];
  for (std::size_t member : members)
    if (Children[member].Pull == TGridPull::None) Plan.Children[member].Left += out.Width;
  out.Left = static_cast<float>(CursorX - plainWidth + out.Margins.Left);
}

// A pull-right child sits at the container's right edge, left of the row's other pull-right
// members.
void PullRight(const TGridContainerInput& Container, std::span<const TGridChildInput> Children, TGridColumnPlan& Plan,
               std::size_t Index) {
  double taken = 0;
  for (std::size_t member : Plan.MembersOf(Plan.Rows.back())) {
    if (Children[member].Pull != TGridPull::Right) continue;
    const TGridChildOutput& other = Plan.Children[member];
    taken += static_cast<double>(other.Width) + other.Margins.Left + other.Margins.Right;
  }
  TGridChildOutput& out = Plan.Children[Index];
  out.Left = static_cast<float>(static_cast<double>(Container.Width) - Container.PaddingRight - taken - out.Width -
                                out.Margins.Right);
}

// A visible child at its place in the current row.
void PositionChild(const TGridContainerInput& Container, std::span<const TGridChildInput> Children,
                   TGridColumnPlan& Plan, const TRowCursor& Cursor, std::size_t Index) {
  const TGridChildInput& child = Children[Index];
  TGridChildOutput& out = Plan.Children[Index];
  out.Margins = child.KeepsMargins ? child.Margins : TGridEdges{};
  out.Left = static_cast<float>(Cursor.X + out.Margins.Left);
  if (Cursor.ColumnsUsed == 0 && child.CentresInRow) out.Left = CentredLeft(Container, child, out);
  if (child.Pull == TGridPull::Left) PullLeft(Children, Plan, Index, Cursor.X);
  if (child.Pull == TGridPull::Right) PullRight(Container, Children, Plan, Index);
  Plan.RowMembers.push_back(Index);
  ++Plan.Rows.back().MemberCount;
}

// Automatic horizontal margins move a child within the cell its column classes give it,
// counted on the container's whole width, or within the container.
void ApplyAutoMarginsX(const TGridContainerInput& Container, const TGridChildInput& Child, TGridChildOutput& Out) {
  const double width = Container.Width;
  const double cell = Child.Row.Span < 1 ? width : width * Child.Row.Span / Container.Columns;
  const double free = cell - Out.Width;
  for (const TAutoMarginX margin : Child.AutoMargins) {
    const double x = Out.Left;
    const double left = Out.Margins.Left;
    if (margin == TAutoMarginX::Right) {
      Out.Left = static_cast<float>(x - left);
    } else if (free > 0) {
      Out.Left = static_cast<float>(x - left + (margin == TAutoMarginX::Centre ? free / 2 : free));
    }
  }
}

float MarginStepPixels(int Step, float SpacingUnit) {
  return Step < 0 ? 0.0F : std::max(0.0F, static_cast<float>(Step * SpacingUnit));
}

} // namespace

TGridColumnPlan PlanGridColumns(const TGridContainerInput& Container, std::span<const TGridChildInput> Children) {
  TGridColumnPlan plan;
  PlanGridColumns(Container, Children, plan);
  return plan;
}

void PlanGridColumns(const TGridContainerInput& Container, std::span<const TGridChildInput> Children,
                     TGridColumnPlan& Plan) {
  Plan.Children.assign(Children.size(), TGridChildOutput{});
  Plan.Rows.clear();
  Plan.RowMembers.clear();
  // A child that cannot be placed takes no columns.
  TGridRowRule rows(Container.Columns, InnerWidth(Container));
  TRowCursor cursor{Container.PaddingLeft, 0};
  for (std::size_t index = 0; index < Children.size(); ++index) {
    const TGridChildInput& child = Children[index];
    TGridChildOutput& out = Plan.Children[index];
    out.Row = rows.Place(index, child.Placeable ? child.Row : TGridRowInput{0});
    if (!child.Placeable) continue;
    if (Plan.Rows.empty() || Plan.Rows.back().Number != out.Row.Row) {
      if (!Plan.Rows.empty()) cursor = {Container.PaddingLeft, 0};
      Plan.Rows.push_back({out.Row.Row, Plan.RowMembers.size(), 0});
    }
    out.Placed = true;
    out.Margins = child.Margins;
    out.Width = ChildWidth(Container, child, CellWidth(Container, child));
    const float nextX = cursor.X + child.Margins.Left + out.Width + child.Margins.Right;
    if (child.Visible) PositionChild(Container, Children, Plan, cursor, index);
    // The cursor moves past the child; a child that starts a row of its own also ends it.
    cursor.ColumnsUsed += out.Row.Columns;
    cursor.X = nextX;
    if (child.Row.OwnRow) cursor.ColumnsUsed = Container.Columns;
  }
  for (std::size_t index = 0; index < Children.size(); ++index) {
    if (Plan.Children[index].Placed && Children[index].Visible && !Children[index].AutoMargins.empty())
      ApplyAutoMarginsX(Container, Children[index], Plan.Children[index]);
  }
}

TGridRowSeparation SeparationAfterRow(const TGridContainerInput& Container, std::span<const TGridChildInput> Children,
                                      std::span<const std::size_t> RowMembers) {
  if (RowMembers.empty()) return {0, Container.RowSpacing};
  TGridRowSeparation separation;
  for (std::size_t member : RowMembers)
    separation.BottomMargin =
        std::max(separation.BottomMargin, MarginStepPixels(Children[member].BottomMarginStep, Container.SpacingUnit));
  // The child that opens the next row: the first visible one after the row's last member.
  float topMargin = 0;
  for (std::size_t index = RowMembers.back() + 1; index < Children.size(); ++index) {
    if (!Children[index].Visible) continue;
    topMargin = MarginStepPixels(Children[index].TopMarginStep, Container.SpacingUnit);
    break;
  }
  separation.Gap = separation.BottomMargin + topMargin >= 20 ? 0.0F : Container.RowSpacing;
  return separation;
}

float NextRowTop(float RowTop, float RowHeight, const TGridRowSeparation& Separation) {
  return static_cast<float>(static_cast<double>(RowTop) + RowHeight + Separation.BottomMargin + Separation.Gap);
}

TGridRowBand RowBand(const TGridContainerInput& Container, float RowTop, float RowHeight, bool LastRow,
                     float ContentBottom) {
  if (LastRow) return {RowTop, ContentBottom};
  return {RowTop, RowTop + RowHeight + Container.RowSpacing - 2};
}

float MemberTopInRow(const TGridRowMember& Member, float RowTop, float RowHeight) {
  const double top = static_cast<double>(RowTop) + Member.MarginTop;
  const double free =
      std::max(0.0, static_cast<double>(RowHeight) - Member.Height - Member.MarginTop - Member.MarginBottom);
  if (Member.Align == TGridRowAlign::Stretch || !(Member.Height < RowHeight)) return static_cast<float>(top);
  if (Member.Align == TGridRowAlign::Centre) return static_cast<float>(top + free / 2);
  if (Member.Align == TGridRowAlign::Bottom) return static_cast<float>(top + free);
  return static_cast<float>(top);
}

float SelfCentredMemberTop(const TGridRowMember& Member, float RowTop, float RowHeight) {
  const double free = static_cast<double>(RowHeight) - Member.Height;
  const double y = free > 0 ? RowTop + free / 2 + Member.MarginTop : RowTop + Member.MarginTop;
  return static_cast<float>(y);
}

bool SettlesAtRestingHeight(const TGridSettlingMember& Member, float RowHeight) {
  switch (Member.Equalising) {
  case TGridEqualising::Fixed: return true;
  case TGridEqualising::Stretch:
  case TGridEqualising::Label: return RowHeight > 100 && !Member.HasWrittenHeightClass;
  case TGridEqualising::None: break;
  }
  return false;
}

namespace {

// The tallest of the members other than Member; nothing when it stands alone.
std::optional<float> TallestOther(std::span<const TGridSettlingMember> Members, const TGridSettlingMember& Member) {
  std::optional<float> tallest;
  for (const TGridSettlingMember& other : Members)
    if (&other != &Member) tallest = std::max(tallest.value_or(other.Box.Height), other.Box.Height);
  return tallest;
}

float EvenedHeight(std::span<const TGridSettlingMember> Members, const TGridSettlingMember& Member, float RowHeight) {
  const float current = Member.Box.Height;
  switch (Member.Equalising) {
  case TGridEqualising::None: return current;
  case TGridEqualising::Fixed: return Member.RestingHeight;
  case TGridEqualising::Label:
    if (const auto others = TallestOther(Members, Member); !others || Member.RestingHeight > *others + 1)
      return Member.RestingHeight;
    break;
  case TGridEqualising::Stretch: break;
  }
  if (Member.Box.Align != TGridRowAlign::Stretch) return current;
  return SettlesAtRestingHeight(Member, RowHeight) ? Member.RestingHeight : RowHeight;
}

} // namespace

void SettleGridRow(std::span<TGridSettlingMember> Members, float RowTop, float RowHeight) {
  for (TGridSettlingMember& member : Members) {
    member.Top = member.CentresItself && !member.Marked ? SelfCentredMemberTop(member.Box, RowTop, RowHeight)
                                                        : MemberTopInRow(member.Box, RowTop, RowHeight);
    member.Box.Height = EvenedHeight(Members, member, RowHeight);
  }
}

float ViewportSpace(const TGridBox& Member, const TGridViewport& Viewport) {
  const double top = Member.Top;
  const double memberBottom = top + Member.Height + Member.MarginBottom;
  double limit = Viewport.Height;
  bool found = false;
  for (const TGridBox& sibling : Viewport.Siblings) {
    const double y = sibling.Top;
    if (y > memberBottom + 10 && y < limit) {
      limit = y;
      found = true;
    }
  }
  const double toBottom = static_cast<double>(Viewport.Height) - top - Member.MarginBottom;
  double space = found ? limit - top - Viewport.RowSpacing : toBottom;
  if (found && space < 50) space = toBottom;
  return static_cast<float>(std::max(space, 10.0));
}

float ViewportTop(const TGridBox& Member, const TGridViewport& Viewport) {
  const double top = static_cast<double>(Member.Top) - Member.MarginTop;
  double above = 0;
  for (const TGridBox& sibling : Viewport.Siblings) {
    const double bottom = static_cast<double>(sibling.Top) + sibling.Height + sibling.MarginBottom;
    if (top + 2 >= bottom && bottom > above) above = bottom;
  }
  if (above > 0) above += Viewport.RowSpacing;
  return static_cast<float>(above + Member.MarginTop);
}

void StackAtBottom(std::span<TGridStackedChild> Children, float ContainerHeight, float RowSpacing) {
  std::sort(Children.begin(), Children.end(),
            [](const TGridStackedChild& A, const TGridStackedChild& B) { return A.LayoutIndex > B.LayoutIndex; });
  double bottom = ContainerHeight;
  for (TGridStackedChild& child : Children) {
    bottom -= static_cast<double>(child.Box.Height) + child.Box.MarginBottom;
    child.Top = bottom >= 0 ? static_cast<float>(bottom) : 0.0F;
    bottom -= static_cast<double>(child.Box.MarginTop) + RowSpacing;
  }
}

void OrderTabStops(std::span<TGridTabStop> Stops) {
  // Comparing pairs by "the tops differ by more than 5" would not be a consistent order for
  // a sort, so the stops are sorted by top and then cut into rows.
  std::stable_sort(Stops.begin(), Stops.end(), [](const TGridTabStop& A, const TGridTabStop& B) { return A.Top < B.Top; });
  for (auto rowStart = Stops.begin(); rowStart != Stops.end();) {
    const auto rowEnd = std::find_if(rowStart + 1, Stops.end(),
                                     [&](const TGridTabStop& Stop) { return Stop.Top - rowStart->Top > 5; });
    std::stable_sort(rowStart, rowEnd, [](const TGridTabStop& A, const TGridTabStop& B) { return A.Left < B.Left; });
    rowStart = rowEnd;
  }
}

} // namespace corvane
