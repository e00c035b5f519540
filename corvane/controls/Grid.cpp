// The grid's columns, rows, sorting, selection and scrolling model.

#include <corvane/controls/Grid.h>

#include <corvane/platform/ClassCast.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>

namespace corvane {

namespace {

// NaN needs its own test because NaN < 0 is false. Let through, it would also never equal the
// stored value, so a setter's "unchanged" test could not stop it.
float NonNegative(float Value) { return std::isnan(Value) || Value < 0 ? 0.0F : Value; }

// Cell returns a reference, so its "no such cell" answer needs a string that outlives the call.
const std::string NoText;

// The cell as a number when the whole of it (blanks aside) reads as one.
std::optional<double> AsNumber(std::string_view Text) {
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
  while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
  if (Text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
  // The number must reach the end of the text: "12 kg" stays text. "inf" and "nan" do parse but
  // are refused here, since a NaN equals nothing and would break the ordering that the sort relies
  // on.
  if (error != std::errc() || end != Text.data() + Text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// Text order in which runs of digits compare by their value and letters without regard to
// case: "item 9" < "item 10", "Beta" < "alpha" is false.
int CompareNatural(std::string_view A, std::string_view B) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < A.size() && j < B.size()) {
    if (IsDigit(A[i]) && IsDigit(B[j])) {
      const std::size_t startA = i;
      const std::size_t startB = j;
      while (i < A.size() && IsDigit(A[i])) ++i;
      while (j < B.size() && IsDigit(B[j])) ++j;
      // The runs are compared as text, so their length cannot overflow a number type. Leading
      // zeros go first; then the longer run is the larger, and runs of equal length compare digit
      // by digit. "007" against "10" becomes "7" against "10": one digit against two, so it sorts
      // first.
      std::string_view runA = A.substr(startA, i - startA);
      std::string_view runB = B.substr(startB, j - startB);
      // A run of zeros alone finds no other digit (npos); the min then strips it to an empty run,
      // which is smaller than any other value.
      runA.remove_prefix(std::min(runA.find_first_not_of('0'), runA.size()));
      runB.remove_prefix(std::min(runB.find_first_not_of('0'), runB.size()));
      if (runA.size() != runB.size()) return runA.size() < runB.size() ? -1 : 1;
      if (const int order = runA.compare(runB); order != 0) return order < 0 ? -1 : 1;
      continue;
    }
    // tolower is undefined for negative values, which a plain char above 127 may be, hence the
    // cast.
    const int a = std::tolower(static_cast<unsigned char>(A[i]));
    const int b = std::tolower(static_cast<unsigned char>(B[j]));
    if (a != b) return a < b ? -1 : 1;
    ++i;
    ++j;
  }
  // One text has run out. The one with less left sorts first, so "item" comes before "item 1";
  // "a01" and "a1" both end here and count as equal.
  if (A.size() - i != B.size() - j) return A.size() - i < B.size() - j ? -1 : 1;
  return 0;
}

// Numbers before text; numbers by value, text in natural order.
int CompareCells(const std::string& A, const std::string& B) {
  const auto a = AsNumber(A);
  const auto b = AsNumber(B);
  // An empty cell is no number, so in ascending order blanks follow the numbers and lead the
  // texts.
  if (a && b) return *a < *b ? -1 : (*b < *a ? 1 : 0);
  if (a || b) return a ? -1 : 1;
  return CompareNatural(A, B);
}

} // namespace

// ---- TCorvaneGridColumn ----

const TClassInfo& TCorvaneGridColumn::StaticClassInfo() {
  using C = TCorvaneGridColumn;
  static const TClassInfo info = TClassInfoBuilder<C>("TCorvaneGridColumn", &TFmxObject::StaticClassInfo())
                                     .Creatable()
                                     .Property("Header", &C::Header, &C::SetHeader, std::string{})
                                     .Property("Width", &C::Width, &C::SetWidth, 0.0F)
                                     .Property("StarWidth", &C::StarWidth, &C::SetStarWidth, 1.0F)
                                     .Property("Alignment", &C::Alignment, &C::SetAlignment, TTextAlign::Leading)
                                     .Property("Sortable", &C::Sortable, &C::SetSortable, true)
                                     .Build();
  return info;
}

TCorvaneGridColumn::TCorvaneGridColumn(TComponent* AOwner) : TFmxObject(AOwner) {}

TCorvaneGridColumn::~TCorvaneGridColumn() { BeforeDestruction(); }

void TCorvaneGridColumn::SetHeader(const std::string& Value) {
  if (Value == FHeader) return;
  FHeader = Value;
  Changed();
}

void TCorvaneGridColumn::SetWidth(float Value) {
  // Cleaned before the comparison, so -5 on a column of width 0 changes nothing. Width 0 means
  // that ColumnSpan gives the column a share of the spare width by its StarWidth.
  const float width = NonNegative(Value);
  if (width == FWidth) return;
  FWidth = width;
  Changed();
}

void TCorvaneGridColumn::SetStarWidth(float Value) {
  const float share = NonNegative(Value);
  if (share == FStarWidth) return;
  FStarWidth = share;
  Changed();
}

void TCorvaneGridColumn::SetAlignment(TTextAlign Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Changed();
}

// Does nothing for a column outside a grid.
void TCorvaneGridColumn::Changed() {
  if (auto* grid = ClassCast<TCorvaneGrid>(Parent())) grid->ColumnsChanged();
}

// ---- TCorvaneGrid ----

const TClassInfo& TCorvaneGrid::StaticClassInfo() {
  using C = TCorvaneGrid;
  static const TClassInfo info = [] {
    TClassInfoBuilder<C> builder("TCorvaneGrid", &TControl::StaticClassInfo());
    builder.Creatable()
        .Property("RowHeight", &C::RowHeight, &C::SetRowHeight, 30.0F)
        .Property("HeaderHeight", &C::HeaderHeight, &C::SetHeaderHeight, 34.0F)
        .Property("Rows", &C::RowsText, &C::SetRowsText, std::string{})
        .Event("OnSelectionChange", &C::OnSelectionChange, &C::SetOnSelectionChange);
    return AddThemedProperties(builder).Build();
  }();
  return info;
}

TCorvaneGrid::TCorvaneGrid(TComponent* AOwner) : TCorvaneThemedControl(AOwner) {
  SetBounds(0, 0, 400, 240);
  SetClipChildren(true);
}

TCorvaneGrid::~TCorvaneGrid() { BeforeDestruction(); }

// ---- Columns ----

TCorvaneGridColumn* TCorvaneGrid::Column(int Index) const {
  return Index >= 0 && Index < ColumnCount() ? FColumns[static_cast<std::size_t>(Index)] : nullptr;
}

TCorvaneGridColumn* TCorvaneGrid::AddColumn(const std::string& Header, float Width, float StarWidth) {
  // The column belongs to the grid's owner, or to the grid when it has none, so callers must not
  // treat the returned pointer as theirs to delete.
  auto* column = new TCorvaneGridColumn(Owner() != nullptr ? Owner() : this);
  column->SetHeader(Header);
  column->SetWidth(Width);
  column->SetStarWidth(StarWidth);
  // Parented last, so the column is fully set up when DoAddObject puts it into FColumns.
  column->SetParent(this);
  return column;
}

void TCorvaneGrid::DoAddObject(TFmxObject* AObject) {
  TCorvaneThemedControl::DoAddObject(AObject);
  if (auto* column = ClassCast<TCorvaneGridColumn>(AObject)) {
    FColumns.push_back(column);
    ColumnsChanged();
  }
}

void TCorvaneGrid::DoRemoveObject(TFmxObject* AObject) {
  TCorvaneThemedControl::DoRemoveObject(AObject);
  const auto before = FColumns.size();
  // Compares pointers only, without a cast, so it does not matter how much of the leaving object
  // is still alive. An unchanged size means the object was no column; a grid being destroyed skips
  // the rest.
  std::erase(FColumns, AObject);
  if (FColumns.size() == before || IsDestroying()) return;
  if (FSortColumn >= ColumnCount()) FSortColumn = -1;
  if (FSelectedColumn >= ColumnCount()) FSelectedColumn = -1;
  ColumnsChanged();
}

void TCorvaneGrid::ColumnsChanged() { RepaintUnlessLoading(); }

float TCorvaneGrid::ContentWidth() const { return std::max(0.0F, Width() - (HasScrollBar() ? ScrollBarWidth : 0)); }

// Fixed widths are taken first and the rest is split by star shares. With 400 of content and
// columns of width 100, star 1 and star 2, the spare 300 gives 100 and 200, so index 2 spans 200
// to 400. Raising narrow columns to MinimumColumnWidth can push the total past the content width.
std::pair<float, float> TCorvaneGrid::ColumnSpan(int Index) const {
  if (Column(Index) == nullptr) return {0, 0};
  float fixed = 0;
  float shares = 0;
  for (const TCorvaneGridColumn* column : FColumns) {
    if (column->Width() > 0)
      fixed += column->Width();
    else
      shares += column->StarWidth();
  }
  const float spare = std::max(0.0F, ContentWidth() - fixed);
  float left = 0;
  // Needs no end condition: Index was checked above, so the loop returns on reaching it.
  for (int i = 0;; ++i) {
    const TCorvaneGridColumn* column = FColumns[static_cast<std::size_t>(i)];
    float width = column->Width();
    if (width <= 0) width = shares > 0 ? spare * column->StarWidth() / shares : 0;
    width = std::max(width, MinimumColumnWidth);
    if (i == Index) return {left, left + width};
    left += width;
  }
}

// ---- Rows ----

void TCorvaneGrid::SetRows(std::vector<std::vector<std::string>> Rows) {
  FRows = std::move(Rows);
  // The new rows come in the caller's order, so no column counts as sorted any more. The selected
  // row number stays if it still exists.
  FSortColumn = -1;
  RowsChanged();
}

void TCorvaneGrid::AddRow(std::vector<std::string> Cells) {
  FRows.push_back(std::move(Cells));
  RowsChanged();
}

void TCorvaneGrid::ClearRows() { SetRows({}); }

void TCorvaneGrid::RowsChanged() {
  if (FSelectedRow >= RowCount()) {
    FSelectedRow = -1;
    FOnSelectionChange(this);
  }
  if (FHoverRow >= RowCount()) FHoverRow = -1;
  // Sets the offset to itself so that it is clamped to the new MaxScrollY: fewer rows may have
  // left it past the end.
  SetScrollY(FScrollY);
  RepaintUnlessLoading();
}

// Rows may differ in length; a cell past the end of a short row reads as empty. The reference
// holds only until the rows change.
const std::string& TCorvaneGrid::Cell(int ColumnIndex, int Row) const {
  if (Row < 0 || Row >= RowCount() || ColumnIndex < 0) return NoText;
  const std::vector<std::string>& cells = FRows[static_cast<std::size_t>(Row)];
  return static_cast<std::size_t>(ColumnIndex) < cells.size() ? cells[static_cast<std::size_t>(ColumnIndex)] : NoText;
}

std::string TCorvaneGrid::RowsText() const {
  std::string text;
  for (const std::vector<std::string>& row : FRows) {
    // Comparing addresses finds the first row, so line breaks stand only between rows.
    if (&row != &FRows.front()) text += '\n';
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      if (cell > 0) text += '\t';
      text += row[cell];
    }
  }
  return text;
}

void TCorvaneGrid::SetRowsText(const std::string& Value) {
  std::vector<std::vector<std::string>> rows;
  std::string_view rest = Value;
  // A final line break adds no row, while a blank line in between becomes a row with one empty
  // cell.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string>& cells = rows.emplace_back();
    // Splits at each tab and keeps empty cells: "a", two tabs and "b" give three cells. The text
    // after the last tab is added before the loop ends, even when empty.
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
  }
  SetRows(std::move(rows));
}

// ---- Sorting ----

void TCorvaneGrid::SortByColumn(int ColumnIndex, bool Ascending) {
  if (Column(ColumnIndex) == nullptr) return;
  // Row numbers are sorted, not the rows, because the comparison reads the cells through Cell; the
  // rows must stay in place until the order is known.
  std::vector<std::size_t> order(FRows.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so sorting by one column and then another keeps the first order among equal cells.
  // Descending turns the comparison round instead of reversing the result, which keeps equal rows
  // in order there too.
  std::ranges::stable_sort(order, [&](std::size_t A, std::size_t B) {
    const int compared = CompareCells(Cell(ColumnIndex, static_cast<int>(A)), Cell(ColumnIndex, static_cast<int>(B)));
    return Ascending ? compared < 0 : compared > 0;
  });
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(FRows.size());
  int selected = -1;
  for (std::size_t at = 0; at < order.size(); ++at) {
    // The selection follows its row: with order 2, 0, 1 and row 0 selected, row 0 lands at 1, so 1
    // becomes the selected number. No selection event is raised.
    if (static_cast<int>(order[at]) == FSelectedRow) selected = static_cast<int>(at);
    sorted.push_back(std::move(FRows[order[at]]));
  }
  FRows = std::move(sorted);
  FSortColumn = ColumnIndex;
  FSortAscending = Ascending;
  FSelectedRow = selected;
  if (FSelectedRow >= 0) ScrollRowIntoView(FSelectedRow);
  RepaintUnlessLoading();
}

// ---- Selection ----

void TCorvaneGrid::SetSelectedRow(int Value) {
  // Out-of-range values are clamped, not refused: 99 in a grid of ten rows selects row 9, and
  // anything below 0 clears the selection.
  const int row = RowCount() == 0 ? -1 : std::clamp(Value, -1, RowCount() - 1);
  // Comes before the "unchanged" test, so selecting the current row again still brings it back
  // into view.
  if (row >= 0) ScrollRowIntoView(row);
  if (row == FSelectedRow) return;
  FSelectedRow = row;
  RepaintUnlessLoading();
  // Raised last, when the state is complete; nothing of the grid is touched after the handler
  // returns.
  FOnSelectionChange(this);
}

void TCorvaneGrid::SelectCell(int ColumnIndex, int Row) {
  FSelectedColumn = ColumnIndex;
  // An OnSelectionChange handler may free the grid.
  const TDestructionWatch alive(*this);
  SetSelectedRow(Row);
  // Raised even when the row was already selected, unlike the selection event.
  if (alive && Row >= 0) FOnSelectCell(this, ColumnIndex, Row);
}

void TCorvaneGrid::SetHoverRow(int Row) {
  if (Row == FHoverRow) return;
  FHoverRow = Row;
  RepaintUnlessLoading();
}

// ---- Geometry and scrolling ----

void TCorvaneGrid::SetRowHeight(float Value) {
  // At least 1, because RowsInView, RowAt and RowsPerPage divide by the row height.
  const float height = std::max(1.0F, NonNegative(Value));
  if (height == FRowHeight) return;
  FRowHeight = height;
  SetScrollY(FScrollY);
  RepaintUnlessLoading();
}

void TCorvaneGrid::SetHeaderHeight(float Value) {
  const float height = NonNegative(Value);
  if (height == FHeaderHeight) return;
  FHeaderHeight = height;
  SetScrollY(FScrollY);
  RepaintUnlessLoading();
}

TRectF TCorvaneGrid::RowsRect() const {
  // The min keeps the top from passing the bottom when the header is taller than the control.
  return {0, std::min(FHeaderHeight, Height()), ContentWidth(), Height()};
}

float TCorvaneGrid::MaxScrollY() const {
  const float view = std::max(0.0F, Height() - FHeaderHeight);
  // With 20 rows of 30, a height of 240 and a header of 34, the rows take 600 and the view 206, so
  // the offset ends at 394. The product is formed in double to keep it exact for many rows.
  return std::max(0.0F, static_cast<float>(static_cast<double>(RowCount()) * FRowHeight - view));
}

void TCorvaneGrid::SetScrollY(float Value) {
  // clamp would hand a NaN straight back, so it is caught first.
  const float scroll = std::isnan(Value) ? 0.0F : std::clamp(Value, 0.0F, MaxScrollY());
  if (scroll == FScrollY) return;
  FScrollY = scroll;
  RepaintUnlessLoading();
}

void TCorvaneGrid::Resize() {
  TCorvaneThemedControl::Resize();
  // A taller grid has a smaller MaxScrollY, so the offset is clamped again.
  SetScrollY(FScrollY);
}

// Returns the first row and the one after the last, counting rows that show only in part. At
// offset 45 with rows of 30 and a view of 206, 1.5 rounds down to 1 and 8.37 up to 9: rows 1 to 8.
std::pair<int, int> TCorvaneGrid::RowsInView() const {
  const float view = std::max(0.0F, Height() - FHeaderHeight);
  const int first = std::clamp(static_cast<int>(std::floor(FScrollY / FRowHeight)), 0, RowCount());
  const int last = std::clamp(static_cast<int>(std::ceil((FScrollY + view) / FRowHeight)), first, RowCount());
  return {first, last};
}

int TCorvaneGrid::RowAt(float Y) const {
  if (Y < FHeaderHeight || Y >= Height()) return -1;
  // With a header of 34, offset 45 and rows of 30, Y = 100 gives 111 / 30 = 3.7, so row 3. The
  // space below the last row gives -1.
  const int row = static_cast<int>(std::floor((Y - FHeaderHeight + FScrollY) / FRowHeight));
  return row >= 0 && row < RowCount() ? row : -1;
}

int TCorvaneGrid::ColumnAt(float X) const {
  for (int i = 0; i < ColumnCount(); ++i) {
    const auto [left, right] = ColumnSpan(i);
    // The right edge belongs to the next column, so a shared border hits one column only.
    if (X >= left && X < right) return i;
  }
  return -1;
}

int TCorvaneGrid::RowsPerPage() const {
  // Counts whole rows only, and at least 1, so that paging still moves when the view is lower than
  // one row.
  return std::max(1, static_cast<int>(std::floor((Height() - FHeaderHeight) / FRowHeight)));
}

void TCorvaneGrid::ScrollRowIntoView(int Row) {
  if (Row < 0 || Row >= RowCount()) return;
  const float top = static_cast<float>(static_cast<double>(Row) * FRowHeight);
  const float view = std::max(0.0F, Height() - FHeaderHeight);
  // Scrolls no further than needed: a row above the view goes to its top, one below to its bottom.
  // With rows of 30, a view of 206 and offset 0, row 9 ends at 300, so the offset becomes 94.
  if (top < FScrollY)
    SetScrollY(top);
  else if (top + FRowHeight > FScrollY + view)
    SetScrollY(top + FRowHeight - view);
}

// The track runs beside the rows, below the header: the rows' height is the viewport.
TScrollBarMeasure TCorvaneGrid::ScrollBarMeasure() const {
  const float track = std::max(0.0F, Height() - FHeaderHeight);
  return {track, track, static_cast<float>(static_cast<double>(RowCount()) * FRowHeight), FScrollY, MaxScrollY(),
          MinThumbLength};
}

TRectF TCorvaneGrid::ScrollBarThumb() const {
  if (!HasScrollBar()) return {};
  const TScrollThumbSpan span = ScrollThumbSpan(ScrollBarMeasure());
  // The span is measured from the start of the track, which lies below the header.
  const float top = FHeaderHeight + span.Start;
  return {Width() - ScrollBarWidth, top, Width(), top + span.Length};
}

} // namespace corvane
