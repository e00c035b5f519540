// The data grid: column widths, rows as text and from code, stable numeric-aware sorting,
// selection by mouse and keys, hover, wheel and scroll bar, and rows stored in form files.

#include <corvane/controls/Grid.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/Input.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

class GridTest : public ::testing::Test {
protected:
  GridTest() {
    form.SetWidth(600);
    form.SetHeight(600);
    grid = new TCorvaneGrid(&form);
    grid->SetParent(&form);
    // The header takes 34 and a row 30; the positions and scroll distances in the tests are built
    // from these numbers.
    grid->SetBounds(0, 0, 410, 34 + 10 * 30); // ten rows in view
    // A width of 0 makes a star column, and the last argument is its share. Of 410 the fixed
    // column takes 100, and the other 310 is split 2 to 1.
    grid->AddColumn("Name", 0, 2);
    grid->AddColumn("Size", 100)->SetAlignment(TTextAlign::Trailing);
    grid->AddColumn("Kind", 0, 1);
    grid->SetOnSelectionChange([this](TObject*) { ++selectionChanges; });
  }
  void Fill(int Count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < Count; ++i) rows.push_back({"row " + std::to_string(i), std::to_string(i * 10), "k"});
    grid->SetRows(std::move(rows));
  }
  // Reads the rows in their current order, so after a sort it shows the sorted column.
  std::vector<std::string> ColumnTexts(int Column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->Cell(Column, row));
    return texts;
  }
  void Press(std::uint16_t Key) {
    // Navigation keys carry no character, so a zero goes along with the key code.
    char32_t c = 0;
    grid->KeyDown(Key, c, {});
  }

  TForm form{nullptr};
  TCorvaneGrid* grid = nullptr;
  int selectionChanges = 0;
};

TEST_F(GridTest, FixedColumnsKeepTheirWidthAndStarColumnsShareTheRest) {
  struct TCase {
    int Rows;
    float Width;
    float Spare; // what the star columns share
  };
  // Three rows fit and leave the full 310. A hundred rows bring in the scroll bar, whose width
  // comes out of the star columns' share and not out of the fixed column.
  const TCase cases[] = {{3, 410, 310}, {100, 410, 310 - TCorvaneGrid::ScrollBarWidth}};
  for (const TCase& c : cases) {
    Fill(c.Rows);
    grid->SetWidth(c.Width);
    // The first column starts at 0, so its right edge is also its width: 310 * 2 / 3, about 206.7,
    // without the scroll bar.
    EXPECT_NEAR(grid->ColumnSpan(0).second, c.Spare * 2 / 3, 0.01);
    EXPECT_NEAR(grid->ColumnSpan(1).second - grid->ColumnSpan(1).first, 100, 0.01);
    EXPECT_NEAR(grid->ColumnSpan(2).second, c.Width - (c.Rows > 10 ? TCorvaneGrid::ScrollBarWidth : 0), 0.01);
  }
  // With 100 taken by the fixed column at most 20 is left for the star columns, so the first is
  // held at its minimum width. Column 3 does not exist and has an empty span.
  grid->SetWidth(120);
  EXPECT_EQ(grid->ColumnSpan(0).second - grid->ColumnSpan(0).first, TCorvaneGrid::MinimumColumnWidth);
  EXPECT_EQ(grid->ColumnSpan(3), (std::pair<float, float>{0, 0}));
}

TEST_F(GridTest, RowsTextIsOneLinePerRowWithTabsBetweenCells) {
  // Both kinds of line ending are accepted, and the blank line counts as a row of its own, which
  // makes four rows.
  grid->SetRowsText("a\t1\tx\r\nb\t2\n\nc");
  ASSERT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Cell(1, 1), "2");
  EXPECT_EQ(grid->Cell(2, 1), "") << "a missing cell reads empty";
  EXPECT_EQ(grid->Cell(0, 2), "");
  EXPECT_EQ(grid->Cell(0, 3), "c");
  EXPECT_EQ(grid->Cell(0, 9), "");
  // Written back with plain line feeds, and short rows are not padded with tabs up to the column
  // count.
  EXPECT_EQ(grid->RowsText(), "a\t1\tx\nb\t2\n\nc");
}

TEST_F(GridTest, SortingIsStableAndNumbersAndDigitRunsCompareByValue) {
  grid->SetRowsText("item 10\t10\tb\nitem 9\t9\ta\nItem 2\t2.5\tb\nbeta\tn/a\ta\nitem 9\t-1\tb");
  grid->SortByColumn(0, true);
  // Letter case is ignored, or "Item 2" would come before "beta"; digit runs compare as numbers,
  // or "item 10" would come before "item 9".
  EXPECT_EQ(ColumnTexts(0), (std::vector<std::string>{"beta", "Item 2", "item 9", "item 9", "item 10"}));
  EXPECT_EQ(ColumnTexts(1)[2], "9") << "equal names keep their order";
  grid->SortByColumn(1, true);
  // Numbers go by value, with -1 before 2.5, and text that is not a number comes after them.
  EXPECT_EQ(ColumnTexts(1), (std::vector<std::string>{"-1", "2.5", "9", "10", "n/a"}));
  grid->SortByColumn(2, false);
  EXPECT_EQ(ColumnTexts(2), (std::vector<std::string>{"b", "b", "b", "a", "a"}));
  // This sort starts from the order the previous one left. Its "b" rows were -1, 2.5, 10 and its
  // "a" rows 9, n/a, and both runs survive. Reversing an ascending sort would have turned each run
  // around.
  EXPECT_EQ(ColumnTexts(1), (std::vector<std::string>{"-1", "2.5", "10", "9", "n/a"})) << "stable when descending";
}

TEST_F(GridTest, AHeaderClickSortsThenReversesAndTheSelectionStaysOnItsRow) {
  grid->SetRowsText("b\t2\nc\t3\na\t1");
  grid->SetSelectedRow(1); // "c"
  // A y of 10 lies within the header's 34, and x 50 within the first column.
  grid->MouseDown(TMouseButton::mbLeft, {}, 50, 10);
  EXPECT_EQ(ColumnTexts(0), (std::vector<std::string>{"a", "b", "c"}));
  // The selection follows "c" from row 1 to row 2, and to row 0 once the order is reversed; the
  // index changes while the row does not.
  EXPECT_EQ(grid->SelectedRow(), 2);
  grid->MouseDown(TMouseButton::mbLeft, {}, 50, 10);
  EXPECT_FALSE(grid->SortAscending());
  EXPECT_EQ(ColumnTexts(0), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(grid->SelectedRow(), 0);
  grid->Column(1)->SetSortable(false);
  // x 250 falls in the second column, which runs from about 206.7 to 306.7.
  grid->MouseDown(TMouseButton::mbLeft, {}, 250, 10);
  EXPECT_EQ(grid->SortColumn(), 0) << "a column that does not sort ignores the click";
}

TEST_F(GridTest, AClickSelectsTheRowAndCellUnderThePointer) {
  Fill(50);
  std::vector<std::pair<int, int>> cells;
  grid->SetOnSelectCell([&](TObject*, int Column, int Row) { cells.emplace_back(Column, Row); });
  grid->MouseDown(TMouseButton::mbLeft, {}, 250, 34 + 2 * 30 + 5);
  EXPECT_EQ(grid->SelectedRow(), 2);
  grid->SetScrollY(45);
  // With 45 scrolled away, 5 below the header is 50 into the rows, and 50 / 30 gives row 1.
  grid->MouseDown(TMouseButton::mbLeft, {}, 10, 34 + 5);
  EXPECT_EQ(grid->SelectedRow(), 1) << "the row half scrolled away";
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 2}, {0, 1}}));
  EXPECT_EQ(selectionChanges, 2);
}

TEST_F(GridTest, KeysMoveTheSelectionAndKeepItInView) {
  Fill(100);
  struct TStep {
    std::uint16_t Key;
    int Row;
  };
  // Down with nothing selected picks row 0. A page is the ten rows in view, so Next goes from 1 to
  // 11 and Prior from 99 to 89. Down on the last row stays there.
  const TStep steps[] = {{vk::Down, 0},  {vk::Down, 1},  {vk::Next, 11}, {vk::End, 99},
                         {vk::Down, 99}, {vk::Prior, 89}, {vk::Up, 88},  {vk::Home, 0}};
  for (const TStep& step : steps) {
    Press(step.Key);
    EXPECT_EQ(grid->SelectedRow(), step.Row);
    // The range is half open: last is one past the final row in view.
    const auto [first, last] = grid->RowsInView();
    EXPECT_GE(step.Row, first);
    EXPECT_LT(step.Row, last);
  }
  EXPECT_EQ(grid->ScrollY(), 0);
}

TEST_F(GridTest, TheWheelScrollsThreeRowsAndPassesTheTurnOnAtTheEnds) {
  Fill(100);
  bool handled = false;
  // A negative turn scrolls down, three rows of 30 for a notch. The flag is reset before each
  // turn, since a value left from the last one would hide an unhandled turn.
  grid->MouseWheel({}, -WheelNotch, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(grid->ScrollY(), 90);
  handled = false;
  // Ten notches ask for 900 but only 90 is left, so the position stops at 0.
  grid->MouseWheel({}, 10 * WheelNotch, handled);
  EXPECT_EQ(grid->ScrollY(), 0);
  handled = false;
  grid->MouseWheel({}, WheelNotch, handled);
  EXPECT_FALSE(handled) << "already at the top";
}

TEST_F(GridTest, TheScrollBarThumbDragsAndTheTrackPages) {
  Fill(100);
  const TRectF thumb = grid->ScrollBarThumb();
  EXPECT_EQ(thumb.Top, 34);
  grid->MouseDown(TMouseButton::mbLeft, {}, thumb.CenterPoint().X, thumb.Top + 2);
  // The pointer goes far below the grid while the button is held: the drag has to continue outside
  // the control and stop at the largest scroll position.
  grid->MouseMove({}, thumb.CenterPoint().X, grid->Height() + 100);
  grid->MouseUp(TMouseButton::mbLeft, {}, thumb.CenterPoint().X, grid->Height() + 100);
  EXPECT_EQ(grid->ScrollY(), grid->MaxScrollY());
  EXPECT_EQ(grid->MaxScrollY(), 100 * 30 - 300);
  // The thumb is now at the bottom, so y 40, just under the header, hits the track. One page is
  // the 300 of the rows' area. The x of the old rectangle still serves, since the thumb moves only
  // vertically.
  grid->MouseDown(TMouseButton::mbLeft, {}, thumb.CenterPoint().X, 40); // above the thumb
  EXPECT_EQ(grid->ScrollY(), grid->MaxScrollY() - 300);
}

TEST_F(GridTest, OnlyTheRowsInViewArePaintedHoweverManyThereAre) {
  Fill(100000);
  grid->SetScrollY(grid->MaxScrollY() / 2);
  const auto [first, last] = grid->RowsInView();
  // Ten full rows fit, and a scroll position between two rows can bring an eleventh partly into
  // view.
  EXPECT_LE(last - first, 11);
  TFixedTextMetrics metrics;
  TRecordingCanvas canvas;
  grid->PaintTo(canvas);
  std::size_t rowTexts = 0;
  // Only the Name cells begin with "row ", so each painted row is counted once whatever its other
  // cells and the header draw.
  for (const TCanvasOperation& op : canvas.OfKind(TCanvasOp::FillText)) rowTexts += op.Text.starts_with("row ");
  EXPECT_EQ(rowTexts, static_cast<std::size_t>(last - first));
}

TEST_F(GridTest, AHoveredRowFollowsThePointerAndLeavesWithIt) {
  Fill(20);
  grid->MouseMove({}, 50, 34 + 3 * 30 + 1);
  EXPECT_EQ(grid->HoverRow(), 3);
  // -1 stands for no row under the pointer.
  grid->DoMouseLeave();
  EXPECT_EQ(grid->HoverRow(), -1);
}

TEST(GridForm, ColumnsAndRowsAreReadFromAndWrittenToFormFiles) {
  // In form text #9 is a tab and #10 a line feed, so Rows holds two lines of two cells. The
  // columns are nested objects that the grid has to take up as its own, in file order.
  auto root = ReadForm("object Root: TForm\n"
                       "  object Devices: TCorvaneGrid\n"
                       "    Rows = 'Laptop'#9'82'#10'Phone'#9'7'\n"
                       "    object NameColumn: TCorvaneGridColumn\n"
                       "      Header = 'Device'\n"
                       "      StarWidth = 2\n"
                       "    end\n"
                       "    object BatteryColumn: TCorvaneGridColumn\n"
                       "      Header = 'Battery'\n"
                       "      Width = 90\n"
                       "      Alignment = Trailing\n"
                       "    end\n"
                       "  end\n"
                       "end\n",
                       "grid.fmx");
  auto* grid = dynamic_cast<TCorvaneGrid*>(root->FindComponent("Devices"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->ColumnCount(), 2);
  EXPECT_EQ(grid->Column(1)->Header(), "Battery");
  EXPECT_EQ(grid->Cell(1, 1), "7");
  const std::string written = WriteForm(*root);
  auto again = ReadForm(written, "again.fmx");
  // The text is compared with a second writing, not with the source above, so the writer is free
  // to lay it out its own way. The rows are checked separately, because two writings that both
  // lost them would still be equal.
  EXPECT_EQ(WriteForm(*again), written);
  EXPECT_EQ(dynamic_cast<TCorvaneGrid*>(again->FindComponent("Devices"))->RowsText(), "Laptop\t82\nPhone\t7");
}

} // namespace
} // namespace corvane::testing
