// Layout fixtures: each form file in fixtures/layout has a sidecar NAME.expected with the
// rectangle of every child of its container at one or more container widths. One harness
// runs them all; a fixture without expectations, a child without an expected rectangle or an
// expectation for an unknown control fails. At every width the harness also checks that the
// width change ran one pass, that the grid engine run on the records alone (GridEngine.h)
// gives every child the row, width and left edge the pass gave it, and that laying out again
// with nothing changed moves nothing.
//
// Sidecar format (one directive per line, '#' starts a comment line):
//   container NAME         the container whose children are checked (default "Grid")
//   width W                sets the container's width; the lines below hold at that width
//   NAME X Y WIDTH HEIGHT  the expected rectangle of a control (any control of the form)

#include <corvane/layout/ClassTokens.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/Layout.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/FormReader.h>
#include <corvane/types/BreakpointBounds.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct TExpectedRect {
  std::string Name;
  float X = 0, Y = 0, Width = 0, Height = 0;
  int Line = 0;
};

struct TWidthCase {
  float Width = 0;
  std::vector<TExpectedRect> Rects;
};

struct TFixture {
  std::string Container = "Grid";
  std::vector<TWidthCase> Cases;
};

fs::path FixturesDir() { return fs::path(CORVANE_FIXTURES_DIR) / "layout"; }

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FixturesDir())) {
    if (entry.path().extension() == ".fmx") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Reads a sidecar; every problem is a test failure naming the line.
TFixture ReadExpectations(const fs::path& Path) {
  TFixture fixture;
  std::ifstream in(Path);
  if (!in) {
    ADD_FAILURE() << "missing expectations " << Path;
    return fixture;
  }
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream words(text);
    std::string head;
    if (!(words >> head) || head.starts_with("#")) continue;
    if (head == "container") {
      words >> fixture.Container;
    } else if (head == "width") {
      TWidthCase widthCase;
      if (!(words >> widthCase.Width)) ADD_FAILURE() << Path << ":" << line << ": width without a number";
      fixture.Cases.push_back(widthCase);
    } else {
      TExpectedRect rect{head};
      rect.Line = line;
      if (!(words >> rect.X >> rect.Y >> rect.Width >> rect.Height)) {
        ADD_FAILURE() << Path << ":" << line << ": expected NAME X Y WIDTH HEIGHT";
      } else if (fixture.Cases.empty()) {
        ADD_FAILURE() << Path << ":" << line << ": rectangle before the first width";
      } else {
        fixture.Cases.back().Rects.push_back(rect);
      }
    }
  }
  if (fixture.Cases.empty()) ADD_FAILURE() << Path << ": no width in the expectations";
  return fixture;
}

// Every control under Parent with its rectangle, depth first.
void CollectBounds(const TFmxObject& Parent, std::vector<std::pair<const TControl*, TRectF>>& Bounds) {
  for (const TFmxObject* child : Parent.Children()) {
    if (const auto* control = dynamic_cast<const TControl*>(child)) Bounds.emplace_back(control, control->BoundsRect());
    CollectBounds(*child, Bounds);
  }
}

// What the children's records and geometry ask of the grid engine, read here on its own
// rather than through the container: a pass with nothing changed starts from the geometry
// the last one left, so the engine run on it must give the geometry back.
struct TEngineRun {
  std::vector<TParsedClasses> Classes;
  std::vector<TGridChildInput> Inputs;
  TGridContainerInput Container;
};

bool HasToken(const TParsedClasses& Classes, std::initializer_list<std::string_view> Names) {
  return std::any_of(Classes.Tokens.Lower.begin(), Classes.Tokens.Lower.end(), [&](const std::string& token) {
    return std::find(Names.begin(), Names.end(), token) != Names.end();
  });
}

TGridChildInput InputFromRecord(TCorvaneLayout& Grid, const TControl& Child, const TCorvaneCSS& Record,
                                const TParsedClasses& Classes) {
  TGridChildInput input;
  input.Placeable = true;
  input.Visible = Child.Visible();
  input.Row.Span = ColumnSpanAt(Classes.ColumnRules, BreakpointRankForWidth(Grid.Width()), Grid.GridColumns());
  for (const std::string& token : Classes.Tokens.Written) {
    if (!token.starts_with("min-w-")) continue;
    if (const auto width = ReadClassInteger(WithoutPxSuffix(std::string_view(token).substr(6)))) {
      input.Row.AutomaticMinWidth = *width;
      break;
    }
  }
  input.Row.OwnRow = Classes.StartsNewRow;
  input.Row.BeginsNewRow = Classes.StartsNewRow || Grid.IsAtOrBelowBreakpoint(Record.BeginNewRow());
  input.CellMinWidth = Classes.LastMinWidthPixels;
  input.CellMaxWidth = Classes.LastMaxWidthPixels;
  input.CurrentWidth = Child.Width();
  input.Margins = {Child.Margins().Left(), Child.Margins().Top(), Child.Margins().Right(), Child.Margins().Bottom()};
  input.KeepsMargins = Classes.KeepsMargins;
  input.CentresInRow = Classes.CentresInRow;
  input.Limits = ReadWidthLimits(Classes.Tokens, Grid.Width());
  input.Pull = HasToken(Classes, {"pull-left", "float-left"})    ? TGridPull::Left
               : HasToken(Classes, {"pull-right", "float-right"}) ? TGridPull::Right
                                                                  : TGridPull::None;
  input.CanFocus = Child.CanFocus();
  input.TabOrder = static_cast<std::int16_t>(Child.TabOrder());
  input.AutoMargins = Classes.AutoMarginsX;
  input.TopMarginStep = Classes.LargestTopMarginStep;
  input.BottomMarginStep = Classes.LargestBottomMarginStep;
  return input;
}

void ReadEngineRun(TCorvaneLayout& Grid, const std::vector<TControl*>& Children, TEngineRun& Run) {
  Run.Container = {Grid.Width(), Grid.Padding().Left(), Grid.Padding().Right(), Grid.GridColumns(),
                   static_cast<float>(Grid.MinimumControlWidth()), Grid.SpacingUnit(), Grid.RowSpacing()};
  Run.Classes.reserve(Children.size()); // the inputs point into the classes
  for (TControl* child : Children) {
    const TCorvaneCSS* record = FindExistingControlCSS(child);
    Run.Classes.emplace_back(record == nullptr ? std::string() : record->CSSClasses());
    TGridChildInput input;
    input.Visible = child->Visible();
    if (record != nullptr) input = InputFromRecord(Grid, *child, *record, Run.Classes.back());
    Run.Inputs.push_back(input);
  }
}

// The pass places every child where the engine alone puts it: row, columns, why the row
// began, width and left edge.
void CheckPassAgreesWithTheEngine(TCorvaneLayout& Grid) {
  const std::vector<TControl*> children = Grid.ValidControls();
  TEngineRun run;
  ReadEngineRun(Grid, children, run);
  const TGridColumnPlan plan = PlanGridColumns(run.Container, run.Inputs);
  for (std::size_t index = 0; index < children.size(); ++index) {
    const TControl& child = *children[index];
    const auto placement = Grid.PlacementOf(child);
    ASSERT_TRUE(placement.has_value()) << child.Name() << " was not placed";
    const TGridChildOutput& planned = plan.Children[index];
    EXPECT_EQ(placement->Row, planned.Row.Row) << child.Name();
    EXPECT_EQ(placement->FirstColumn, planned.Row.FirstColumn) << child.Name();
    EXPECT_EQ(placement->Columns, planned.Row.Columns) << child.Name();
    EXPECT_EQ(placement->Break, planned.Row.Break) << child.Name();
    if (!planned.Placed || !child.Visible()) continue;
    EXPECT_EQ(child.Width(), planned.Width) << child.Name() << " width";
    EXPECT_EQ(child.Position().X(), planned.Left) << child.Name() << " left edge";
  }
}

// Laying out again with nothing changed must leave every rectangle exactly as it was.
void CheckSecondLayoutChangesNothing(TCorvaneLayout& Grid) {
  std::vector<std::pair<const TControl*, TRectF>> before{{&Grid, Grid.BoundsRect()}};
  CollectBounds(Grid, before);
  Grid.ForceRefresh();
  for (const auto& [control, rect] : before) {
    const TRectF now = control->BoundsRect();
    EXPECT_TRUE(now == rect) << control->Name() << " moved when laid out again: (" << rect.Left << ", " << rect.Top
                             << ", " << rect.Width() << ", " << rect.Height() << ") became (" << now.Left << ", "
                             << now.Top << ", " << now.Width() << ", " << now.Height() << ")";
  }
}

void CheckCase(TComponent& Root, TCorvaneLayout& Grid, const TWidthCase& Case, const fs::path& Sidecar) {
  SCOPED_TRACE("container width " + std::to_string(Case.Width));
  const bool widthChanges = Grid.Width() != Case.Width;
  const std::uint64_t passesBefore = Grid.GridLayoutCount();
  Grid.SetWidth(Case.Width);
  if (widthChanges) {
    EXPECT_EQ(Grid.GridLayoutCount() - passesBefore, 1U) << "a width change runs one pass";
  }
  std::set<const TControl*> listed;
  for (const TExpectedRect& rect : Case.Rects) {
    auto* control = dynamic_cast<TControl*>(Root.FindComponent(rect.Name));
    if (control == nullptr) {
      ADD_FAILURE() << Sidecar << ":" << rect.Line << ": no control named " << rect.Name;
      continue;
    }
    listed.insert(control);
    const TRectF actual = control->BoundsRect();
    constexpr float tolerance = 0.01F;
    EXPECT_NEAR(actual.Left, rect.X, tolerance) << rect.Name << " X (line " << rect.Line << ")";
    EXPECT_NEAR(actual.Top, rect.Y, tolerance) << rect.Name << " Y (line " << rect.Line << ")";
    EXPECT_NEAR(actual.Width(), rect.Width, tolerance) << rect.Name << " width (line " << rect.Line << ")";
    EXPECT_NEAR(actual.Height(), rect.Height, tolerance) << rect.Name << " height (line " << rect.Line << ")";
  }
  for (TFmxObject* child : Grid.Children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (control != nullptr && !listed.contains(control)) {
      ADD_FAILURE() << Sidecar << ": no expected rectangle for " << control->Name() << " at width " << Case.Width;
    }
  }
  CheckPassAgreesWithTheEngine(Grid);
  CheckSecondLayoutChangesNothing(Grid);
}

class LayoutFixtureFile : public ::testing::TestWithParam<std::string> {};

TEST_P(LayoutFixtureFile, ChildrenLandOnTheirExpectedRectangles) {
  const fs::path form = FixturesDir() / (GetParam() + ".fmx");
  const fs::path sidecar = FixturesDir() / (GetParam() + ".expected");
  const TFixture fixture = ReadExpectations(sidecar);
  std::unique_ptr<TComponent> root = ReadFormFile(form);
  auto* grid = dynamic_cast<TCorvaneLayout*>(root->FindComponent(fixture.Container));
  ASSERT_NE(grid, nullptr) << form << ": no TCorvaneLayout named " << fixture.Container;
  for (const TWidthCase& widthCase : fixture.Cases) CheckCase(*root, *grid, widthCase, sidecar);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LayoutFixtureFile, ::testing::ValuesIn(FixtureNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

TEST(LayoutFixtures, EveryFormHasExpectationsAndThereAreSome) {
  const std::vector<std::string> names = FixtureNames();
  EXPECT_GE(names.size(), 10U);
  for (const std::string& name : names) {
    EXPECT_TRUE(fs::exists(FixturesDir() / (name + ".expected"))) << name << " has no expectations";
  }
  for (const auto& entry : fs::directory_iterator(FixturesDir())) {
    if (entry.path().extension() == ".expected") {
      EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".fmx"))) << entry.path() << " has no form";
    }
  }
}

} // namespace
} // namespace corvane
