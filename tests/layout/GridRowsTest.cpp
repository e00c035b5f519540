// The row rule on records alone: spans filling rows, a row of its own, BeginNewRow, automatic
// spans from a minimum width, and the reason each row began.

#include <corvane/layout/GridRows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Runs AssignGridRows on hand-written child records and compares each output field, with no
// controls or container involved. The small builders fill a TGridRowInput by position, CRowsCases
// pairs a list of children with the outputs expected for them, and the parameterised test walks
// both by index. The last three values of an output describe the row rather than the child, so
// children that share a row repeat them.
struct TRowsCase {
  const char* Name;
  std::vector<TGridRowInput> Children;
  double Inner;
  // Per child: row, first column, columns, break of its row.
  std::vector<TGridRowOutput> Expected;
};

TGridRowInput Span(int Columns) { return {Columns}; }
// Both flags are set, so the child starts a row and also closes it: the next child reports 12
// columns taken although this one spans only 4.
TGridRowInput OwnRow(int Columns) { return {Columns, 0, true, true}; }
TGridRowInput BeginsNewRow(int Columns) { return {Columns, 0, false, true}; }
// A span of -1 is worked out from the minimum width: with 12 columns in 600, a width of 300 takes
// 6 columns, and a width of 0 still takes 1.
TGridRowInput Automatic(double MinWidth) { return {-1, MinWidth}; }

using enum TRowBreak;

const TRowsCase CRowsCases[] = {
    {"SpansFillARowThenBreak",
     {Span(6), Span(6), Span(4)},
     600,
     {{1, 1, 6, FirstRow, 0, 0}, {1, 7, 6, FirstRow, 0, 0}, {2, 1, 4, ColumnsUsedUp, 12, 2}}},
    {"OwnRowClassStartsAndEndsARow",
     {Span(4), OwnRow(4), Span(4)},
     600,
     {{1, 1, 4, FirstRow, 0, 0}, {2, 1, 4, OwnRowClass, 4, 1}, {3, 1, 4, ColumnsUsedUp, 12, 2}}},
    {"BeginNewRowBreaksOnlyAfterSomething",
     {BeginsNewRow(4), Span(4), BeginsNewRow(4)},
     600,
     {{1, 1, 4, FirstRow, 0, 0}, {1, 5, 4, FirstRow, 0, 0}, {2, 1, 4, BeginNewRow, 8, 2}}},
    {"AutomaticSpanCountsItsMinimumWidth",
     {Span(8), Automatic(300), Automatic(0)},
     600,
     {{1, 1, 8, FirstRow, 0, 0}, {2, 1, 6, ColumnsUsedUp, 8, 1}, {2, 7, 1, ColumnsUsedUp, 8, 1}}},
    {"NoInnerWidthGivesAnAutomaticSpanTheWholeRow",
     {Automatic(100), Span(1)},
     0,
     {{1, 1, 12, FirstRow, 0, 0}, {2, 1, 1, ColumnsUsedUp, 12, 1}}},
    {"AChildWithoutColumnsNeverBreaks",
     {Span(12), Span(0), Span(12)},
     600,
     {{1, 1, 12, FirstRow, 0, 0}, {1, 13, 0, FirstRow, 0, 0}, {2, 1, 12, ColumnsUsedUp, 12, 2}}},
};

class GridRows : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(GridRows, PlacesEachChild) {
  const TRowsCase& rowsCase = GetParam();
  const std::vector<TGridRowOutput> rows = AssignGridRows(rowsCase.Children, 12, rowsCase.Inner);
  // A wrong count must stop the test here, because the loop indexes Expected by the positions in
  // rows.
  ASSERT_EQ(rows.size(), rowsCase.Expected.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    SCOPED_TRACE("child " + std::to_string(index));
    const TGridRowOutput& expected = rowsCase.Expected[index];
    EXPECT_EQ(rows[index].Row, expected.Row);
    EXPECT_EQ(rows[index].FirstColumn, expected.FirstColumn);
    EXPECT_EQ(rows[index].Columns, expected.Columns);
    EXPECT_EQ(rows[index].Break, expected.Break);
    // This is how full the previous row was when this one began: after Span(8), a child of 6 would
    // reach 14, so row 2 records 8 taken and child 1 as its opener.
    EXPECT_EQ(rows[index].ColumnsTakenBefore, expected.ColumnsTakenBefore);
    EXPECT_EQ(rows[index].OpenerIndex, expected.OpenerIndex);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridRows, ::testing::ValuesIn(CRowsCases),
                         [](const ::testing::TestParamInfo<TRowsCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace corvane
