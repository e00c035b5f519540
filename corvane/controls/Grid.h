#pragma once

// TCorvaneGrid: a data grid of text cells — a header row over rows of cells in columns,
// rows selected by mouse or keyboard, sorted by a click on a sortable column's header, and
// scrolled by the wheel or the scroll bar. Only the rows in view are painted, so a grid of
// a hundred thousand rows scrolls as a grid of a hundred. Colours come from the style
// controller's grid colours.
//
// Columns are TCorvaneGridColumn objects inside the grid (in a form file, objects inside the
// grid's block); rows are set from code (SetRows, AddRow) or stored as the Rows text: one
// line per row, cells separated by tabs (#9 in a form file).
//
//   Grid.cpp        columns, rows, sorting and selection
//   GridInput.cpp   mouse, wheel, scroll bar and keyboard
//   GridPaint.cpp   header, rows in view, scroll bar

#include <corvane/controls/ThemedControl.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/FmxObject.h>
#include <corvane/platform/ScrollThumb.h>
#include <corvane/platform/TextLayout.h>

#include <string>
#include <vector>

namespace corvane {

// One column: header text, width in pixels or a share of the width left over (StarWidth,
// used when Width is 0), the alignment of its cells, and whether its header sorts.
class TCorvaneGridColumn : public TFmxObject {
  CORVANE_CLASS(TCorvaneGridColumn)
public:
  explicit TCorvaneGridColumn(TComponent* AOwner);
  ~TCorvaneGridColumn() override;

  [[nodiscard]] const std::string& Header() const { return FHeader; }
  void SetHeader(const std::string& Value);
  // Negative and NaN widths count as 0.
  [[nodiscard]] float Width() const { return FWidth; }
  void SetWidth(float Value);
  [[nodiscard]] float StarWidth() const { return FStarWidth; }
  void SetStarWidth(float Value);
  [[nodiscard]] TTextAlign Alignment() const { return FAlignment; }
  void SetAlignment(TTextAlign Value);
  [[nodiscard]] bool Sortable() const { return FSortable; }
  void SetSortable(bool Value) { FSortable = Value; }

private:
  void Changed();

  std::string FHeader;
  float FWidth = 0;
  float FStarWidth = 1;
  TTextAlign FAlignment = TTextAlign::Leading;
  bool FSortable = true;
};

using TGridSelectCellEvent = TEvent<TObject*, int, int>; // Sender, column, row

class TCorvaneGrid : public TCorvaneThemedControl {
  CORVANE_CLASS(TCorvaneGrid)
public:
  static constexpr float MinimumColumnWidth = 20;
  static constexpr float ScrollBarWidth = 10;
  // The shortest scroll bar thumb, so that a hundred thousand rows keep one to grab.
  static constexpr float MinThumbLength = 24;
  static constexpr int WheelRows = 3;

  explicit TCorvaneGrid(TComponent* AOwner);
  ~TCorvaneGrid() override;

  // ---- Columns ----
  [[nodiscard]] int ColumnCount() const { return static_cast<int>(FColumns.size()); }
  [[nodiscard]] TCorvaneGridColumn* Column(int Index) const;
  // Adds a column owned by the grid's owner.
  TCorvaneGridColumn* AddColumn(const std::string& Header, float Width = 0, float StarWidth = 1);
  // Where column Index sits, across the whole grid (the scroll bar excluded).
  [[nodiscard]] std::pair<float, float> ColumnSpan(int Index) const;

  // ---- Rows ----
  [[nodiscard]] int RowCount() const { return static_cast<int>(FRows.size()); }
  void SetRows(std::vector<std::vector<std::string>> Rows);
  void AddRow(std::vector<std::string> Cells);
  void ClearRows();
  // The text of a cell; empty outside the rows or past the row's cells.
  [[nodiscard]] const std::string& Cell(int ColumnIndex, int Row) const;
  // All rows as text: one line per row, cells separated by tabs.
  [[nodiscard]] std::string RowsText() const;
  void SetRowsText(const std::string& Value);

  // ---- Sorting ----
  // Sorts the rows by the column, keeping the order of equal cells; numbers compare as
  // numbers, digit runs inside text too ("item 9" before "item 10"). The selection stays
  // on its row.
  void SortByColumn(int ColumnIndex, bool Ascending);
  [[nodiscard]] int SortColumn() const { return FSortColumn; }
  [[nodiscard]] bool SortAscending() const { return FSortAscending; }

  // ---- Selection ----
  [[nodiscard]] int SelectedRow() const { return FSelectedRow; }
  // Clamped to the rows (-1 for none); scrolls the row into view and raises
  // OnSelectionChange on a change.
  void SetSelectedRow(int Value);
  [[nodiscard]] int SelectedColumn() const { return FSelectedColumn; }
  [[nodiscard]] int HoverRow() const { return FHoverRow; }

  // ---- Geometry and scrolling ----
  [[nodiscard]] float RowHeight() const { return FRowHeight; }
  void SetRowHeight(float Value);
  [[nodiscard]] float HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(float Value);
  [[nodiscard]] float ScrollY() const { return FScrollY; }
  // Held between 0 and MaxScrollY.
  void SetScrollY(float Value);
  [[nodiscard]] float MaxScrollY() const;
  // The rows below the header, without the scroll bar.
  [[nodiscard]] TRectF RowsRect() const;
  [[nodiscard]] TRectF ScrollBarThumb() const;
  [[nodiscard]] bool HasScrollBar() const { return MaxScrollY() > 0; }
  // The rows at least partly in view: [first, last).
  [[nodiscard]] std::pair<int, int> RowsInView() const;
  // The row under a point, or -1.
  [[nodiscard]] int RowAt(float Y) const;
  [[nodiscard]] int ColumnAt(float X) const;
  void ScrollRowIntoView(int Row);
  [[nodiscard]] int RowsPerPage() const;

  [[nodiscard]] TNotifyEvent OnSelectionChange() const { return FOnSelectionChange; }
  void SetOnSelectionChange(TNotifyEvent Value) { FOnSelectionChange = std::move(Value); }
  [[nodiscard]] TGridSelectCellEvent OnSelectCell() const { return FOnSelectCell; }
  void SetOnSelectCell(TGridSelectCellEvent Value) { FOnSelectCell = std::move(Value); }

  // ---- Input (GridInput.cpp) ----
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;
  void DoMouseLeave() override;

protected:
  void Paint(TCanvas& Canvas) override;
  void Resize() override;
  void DoAddObject(TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;

private:
  friend class TCorvaneGridColumn;

  void ColumnsChanged();
  void RowsChanged();
  // Selects a cell as the user does: the row, the column, and OnSelectCell.
  void SelectCell(int ColumnIndex, int Row);
  void SetHoverRow(int Row);
  void PaintHeader(TCanvas& Canvas) const;
  void PaintRows(TCanvas& Canvas) const;
  void PaintScrollBar(TCanvas& Canvas) const;
  void PaintCellText(TCanvas& Canvas, const TRectF& Box, const std::string& Text, TTextAlign Align) const;
  [[nodiscard]] float ContentWidth() const;
  [[nodiscard]] TScrollBarMeasure ScrollBarMeasure() const;

  std::vector<TCorvaneGridColumn*> FColumns;
  std::vector<std::vector<std::string>> FRows;
  float FRowHeight = 30;
  float FHeaderHeight = 34;
  float FScrollY = 0;
  int FSelectedRow = -1;
  int FSelectedColumn = -1;
  int FHoverRow = -1;
  int FSortColumn = -1;
  bool FSortAscending = true;
  // Dragging the scroll bar's thumb: the grab point's offset from the thumb's top.
  bool FDraggingThumb = false;
  float FThumbGrab = 0;
  TNotifyEvent FOnSelectionChange;
  TGridSelectCellEvent FOnSelectCell;
};

} // namespace corvane
