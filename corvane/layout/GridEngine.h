#pragma once

// The grid engine: where each child goes across its row, as a pure function. From the
// container's width and one input record per child (what its classes ask for, its margins,
// its pull and focus order) to one output per child (row, columns, cell, width, left edge)
// and the rows' members. No framework types and no callbacks: the container reads the
// records from its children, runs the engine and writes the outputs back in one go, and
// tests run the engine on records alone.
//
// The vertical half: heights depend on the control's kind and on text measured at the width
// just written, so the container measures each row's members once their widths are written
// and the engine settles the row from those measures: where each member sits, the heights
// evened up, the gap to the next row, where it starts and the band a row colours. The rules
// that look at the siblings as they stand (viewport heights), the stack of bottom-aligned
// children and the tab order are functions of boxes the container gathers.

#include <corvane/layout/GridRows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

struct TGridEdges {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

struct TGridContainerInput {
  float Width = 0;
  float PaddingLeft = 0;
  float PaddingRight = 0;
  int Columns = 12;
  // No child is made narrower than this (MinimumControlWidth).
  float MinimumChildWidth = 30;
  // What a margin step is worth in pixels, and the spacing between rows.
  float SpacingUnit = 4;
  float RowSpacing = 8;
};

enum class TGridPull : std::uint8_t { None, Left, Right };

// A horizontal automatic margin class, in the order the class string lists them.
enum class TAutoMarginX : std::uint8_t { Centre, Left, Right };

// A width limit of the child's classes, already in pixels; 0 or less when absent.
struct TGridWidthLimits {
  double Min = 0;
  double Max = 0;
  bool HasMin = false;
  bool HasMax = false;
};

struct TGridChildInput {
  // Alive with a readable record. Anything else is left where it is and takes no columns.
  bool Placeable = false;
  bool Visible = true;
  // What the row rule needs: the span of the column classes at the container's breakpoint
  // (-1 for automatic, whose columns the rule counts from its first minimum width).
  TGridRowInput Row;
  // Automatic span only: the cell is the last "min-w-N" of the classes in pixels, else the
  // width the child has now, never more than the last "max-w-N" (0: none).
  int CellMinWidth = 0;
  int CellMaxWidth = 0;
  float CurrentWidth = 0;
  // The margins before the pass; unless KeepsMargins, the pass sets them to zero once the
  // child's width is known (the width is still taken out of the old margins).
  TGridEdges Margins;
  bool KeepsMargins = false;
  bool CentresInRow = false;
  TGridWidthLimits Limits;
  TGridPull Pull = TGridPull::None;
  bool CanFocus = false;
  std::int16_t TabOrder = 0;
  std::span<const TAutoMarginX> AutoMargins;
  // The largest margin steps setting the top and the bottom ("m-N", "my-N", "mt-N" /
  // "mb-N"); -1 for none.
  int TopMarginStep = -1;
  int BottomMarginStep = -1;
};

struct TGridChildOutput {
  TGridRowOutput Row;
  // False for a child that is not placeable: nothing of it changes.
  bool Placed = false;
  // Where the child goes: its width and left edge; Left is only meaningful for a visible
  // child (a hidden one keeps its place and gets width 0).
  float Width = 0;
  float Left = 0;
  // The margins the child ends with.
  TGridEdges Margins;
};

// One row of the plan: every row a placed child opened, even one whose members are all hidden.
// Its visible members are a run of the plan's RowMembers (TGridColumnPlan::MembersOf).
struct TGridPlannedRow {
  int Number = 1;
  std::size_t FirstMember = 0;
  std::size_t MemberCount = 0;
};

struct TGridColumnPlan {
  std::vector<TGridChildOutput> Children;
  std::vector<TGridPlannedRow> Rows;
  // Every row's visible members one after the other, as indices into Children in placement
  // order: one buffer for all rows instead of one per row.
  std::vector<std::size_t> RowMembers;

  [[nodiscard]] std::span<const std::size_t> MembersOf(const TGridPlannedRow& Row) const {
    return std::span<const std::size_t>(RowMembers).subspan(Row.FirstMember, Row.MemberCount);
  }
};

TGridColumnPlan PlanGridColumns(const TGridContainerInput& Container, std::span<const TGridChildInput> Children);
// The same plan written into Plan, whose buffers are reused: a container planning on every
// width change keeps one plan and allocates nothing once it has seen its largest size.
void PlanGridColumns(const TGridContainerInput& Container, std::span<const TGridChildInput> Children,
                     TGridColumnPlan& Plan);

// What separates a row from the next one down: the row's largest bottom margin, which the
// next row's top always includes, and the row spacing, which collapses when that margin and
// the top margin of the child opening the next row add up to 20 pixels or more.
struct TGridRowSeparation {
  float BottomMargin = 0;
  float Gap = 0;
};

TGridRowSeparation SeparationAfterRow(const TGridContainerInput& Container, std::span<const TGridChildInput> Children,
                                      std::span<const std::size_t> RowMembers);

// Where the top of the next row is: below this row's height, its bottom margin and the gap.
[[nodiscard]] float NextRowTop(float RowTop, float RowHeight, const TGridRowSeparation& Separation);

// The band coloured behind a row: down to the spacing below it, less two pixels, and for
// the last row down to ContentBottom (the container's height less its bottom padding).
struct TGridRowBand {
  float Top = 0;
  float Bottom = 0;
};
[[nodiscard]] TGridRowBand RowBand(const TGridContainerInput& Container, float RowTop, float RowHeight, bool LastRow,
                                   float ContentBottom);

// How a member of a row takes its place in the row's height.
enum class TGridRowAlign : std::uint8_t { Stretch, Top, Centre, Bottom };

// A member of a row as its row is finished: its height and margins as measured now.
struct TGridRowMember {
  float Height = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
  TGridRowAlign Align = TGridRowAlign::Stretch;
};

// The member's top in a row starting at RowTop and RowHeight tall: below its top margin, and
// for one shorter than the row, centred or at the bottom of what its margins leave.
[[nodiscard]] float MemberTopInRow(const TGridRowMember& Member, float RowTop, float RowHeight);
// The same for a member that centres itself vertically ("my-auto"): centred in the whole
// row's height, then moved down by its top margin.
[[nodiscard]] float SelfCentredMemberTop(const TGridRowMember& Member, float RowTop, float RowHeight);

// How a member's height follows its row's when the row is settled.
enum class TGridEqualising : std::uint8_t {
  // Keeps the height it has.
  None,
  // Stretching members take the row's height; in a row taller than 100, one without a written
  // height class goes back to its resting height instead.
  Stretch,
  // A label keeps its own (resting) height when it stands alone in its row or is more than a
  // pixel taller than the others; otherwise it is evened up like Stretch.
  Label,
  // Takes its resting height whatever the row (a collapsed panel: its header).
  Fixed,
};

// A member of a row as the engine settles it. Box holds its measured height (the output
// height once settled), margins and alignment; Top is the output.
struct TGridSettlingMember {
  TGridRowMember Box;
  // "my-auto": centred in the whole row.
  bool CentresItself = false;
  // Marked to align to the container's top or bottom later: placed by its alignment here,
  // even when it centres itself.
  bool Marked = false;
  TGridEqualising Equalising = TGridEqualising::None;
  bool HasWrittenHeightClass = false;
  // The height evening up falls back to (see TGridEqualising); only read when it applies.
  float RestingHeight = 0;
  float Top = 0;
};

// Whether evening up a row RowHeight tall would give this member its resting height rather
// than the row's: the container measures resting heights only for those.
[[nodiscard]] bool SettlesAtRestingHeight(const TGridSettlingMember& Member, float RowHeight);

// Settling a row: each member in turn placed in a row RowHeight tall starting at RowTop, then
// its height evened up. A label compares itself with the others as they stand at its turn,
// the ones before it already evened up.
void SettleGridRow(std::span<TGridSettlingMember> Members, float RowTop, float RowHeight);

// A child's box as the rules on boxes see it (viewport heights, the bottom stack): where it
// stands, with its margins.
struct TGridBox {
  float Top = 0;
  float Height = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
};

// Viewport heights share out the space below a member, among its visible siblings as they
// stand (laid out in this pass or not yet) in a container Height tall.
struct TGridViewport {
  std::span<const TGridBox> Siblings;
  float Height = 0;
  float RowSpacing = 0;
};

// The space below the member: down to the nearest sibling that starts more than 10 pixels
// below the member's bottom margin, less the row spacing; to the container's bottom when
// there is none or when that leaves less than 50. At least 10.
[[nodiscard]] float ViewportSpace(const TGridBox& Member, const TGridViewport& Viewport);
// "vh-N" moves the member to just below what ends above it, with the row spacing between.
[[nodiscard]] float ViewportTop(const TGridBox& Member, const TGridViewport& Viewport);

// A child marked "align-bottom", stacked at the container's bottom; Index is the caller's,
// Top the output.
struct TGridStackedChild {
  TGridBox Box;
  int LayoutIndex = 0;
  std::size_t Index = 0;
  float Top = 0;
};

// Bottom-aligned children leave their rows and stack up from the container's bottom
// (ContainerHeight), the highest layout index lowest, with the row spacing between them; one
// that would rise above the top stays at 0. Sorts Children into that order.
void StackAtBottom(std::span<TGridStackedChild> Children, float ContainerHeight, float RowSpacing);

// A child where it stands, for the tab order; Index is the caller's.
struct TGridTabStop {
  float Top = 0;
  float Left = 0;
  std::size_t Index = 0;
};

// The tab order follows the reading order: rows top to bottom, each left to right. A row is
// the stops whose tops lie within 5 pixels of its topmost stop's, so that tops drifting by a
// few pixels from child to child still read as one row.
void OrderTabStops(std::span<TGridTabStop> Stops);

} // namespace corvane
