// The options that change a form after loading it: --set (a published property, by name),
// --show-indices (the designer's layout index badges) and --state (a control shown hovered,
// pressed, focused, selected or disabled).

#include "ProgramRunner.h"

#include <corvane/platform/Bitmap.h>
#include <corvane/render/RenderBackend.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

namespace {

struct TRect {
  int X = 0;
  int Y = 0;
};

// The top-left corner, in the form's coordinates, of every child of the grid fixture's
// container, as `dump` reports them with these extra arguments.
std::vector<std::pair<std::string, TRect>> ChildCorners(const std::vector<std::string>& Extra) {
  std::vector<std::string> arguments{"dump", Fixture("grid.fmx"), "--width", "800"};
  arguments.insert(arguments.end(), Extra.begin(), Extra.end());
  const TProgramResult result = RunCorvane(arguments);
  // A fatal ASSERT needs a function returning void, so the failure is only recorded here. The
  // early return below then keeps the JSON parser away from the output of a failed run, and
  // callers get an empty list.
  EXPECT_EQ(result.Status, 0) << result.Err;
  std::vector<std::pair<std::string, TRect>> corners;
  if (result.Status != 0) return corners;
  const nlohmann::json dump = nlohmann::json::parse(result.Out);
  for (const auto& child : dump["controls"][0]["children"]) {
    const auto& rect = child["rect"];
    // The cast cuts off fractions, so a corner at 12.75 is reported as 12.
    corners.emplace_back(child["name"].get<std::string>(),
                         TRect{static_cast<int>(rect["x"].get<double>()), static_cast<int>(rect["y"].get<double>())});
  }
  return corners;
}

std::unique_ptr<TBitmap> LoadPng(const std::string& Path) {
  UseRenderBackend();
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromFile(Path);
  return bitmap;
}

// Uses the same fixture and width as ChildCorners, so that corners taken from a dump are also
// pixel positions in the picture. Changing the width in one of the two would move the children
// away from the points the tests read.
TProgramResult Render(const std::string& Output, const std::vector<std::string>& Extra) {
  std::vector<std::string> arguments{"render", Fixture("grid.fmx"), "--width", "800", "--height", "300", "-o", Output};
  arguments.insert(arguments.end(), Extra.begin(), Extra.end());
  return RunCorvane(arguments);
}

} // namespace

TEST(SetOption, SaysInOneLineWhatItCannotSetAndExitsTwo) {
  struct TCase {
    std::string Setting;
    std::string Problem;
  };
  // The rows go from settings that cannot be split into component, property and value, through
  // names that are not found or cannot be set, to values of the wrong kind. Zebra gets no
  // suggestion where GridColumnz does. An unknown nested property is reported with its full path
  // against the component, but a bad value for Fill.Color against the TBrush that holds it.
  const TCase cases[] = {
      {"Grid.GridColumns", "expected <Component>.<Property>=<Value>"},
      {"Grid=3", "expected <Component>.<Property>=<Value>"},
      {".GridColumns=3", "expected <Component>.<Property>=<Value>"},
      {"Nowhere.Width=3", "the form has no component named Nowhere"},
      {"Grid.Zebra=1", "TCorvaneLayout has no published property Zebra"},
      {"Grid.GridColumnz=1", "TCorvaneLayout has no published property GridColumnz (did you mean GridColumns?)"},
      {"Grid.CorvaneCSS.CSSClasess=x",
       "TCorvaneLayout has no published property CorvaneCSS.CSSClasess (did you mean CorvaneCSS.CSSClasses?)"},
      {"Grid.CurrentBreakpointInfo=x", "the property CurrentBreakpointInfo of TCorvaneLayout is read-only"},
      {"Grid.CorvaneCSS=x", "CorvaneCSS is an object; set one of its properties (CorvaneCSS.<Property>)"},
      {"Grid.GridColumns=many", "property GridColumns of TCorvaneLayout expects an integer, found 'many'"},
      {"Grid.GridColumns=12 13", "the value is followed by the integer 13"},
      {"Grid.AutoHeight=maybe", "property AutoHeight of TCorvaneLayout expects True or False, found 'maybe'"},
      {"Grid.Fill.Color=red", "property Fill.Color of TBrush expects a colour, found 'red'"},
      {"Grid.StyleController=Title", "Title is a TCorvaneLabel, not a TCorvaneStyleController"},
      {"Title.CorvaneCSS.CSSClasses=bogus-class", "Invalid CSS class detected: bogus-class"},
  };
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane({"dump", Fixture("grid.fmx"), "--width", "800", "--set", c.Setting});
    SCOPED_TRACE(c.Setting);
    EXPECT_EQ(result.Status, 2);
    // The whole error output is compared, so an extra line or a missing line end fails as well.
    EXPECT_EQ(result.Err, "corvane: --set " + c.Setting + ": " + c.Problem + "\n");
    EXPECT_TRUE(result.Out.empty());
  }
}

TEST(SetOption, SettingsApplyInOrderAndTheFormIsLaidOutAgain) {
  // A string may come with or without quotes; the later setting of the same property wins.
  const TProgramResult result =
      RunCorvane({"dump", Fixture("grid.fmx"), "--width", "800", "--format", "text", "--set",
                  "FirstName.CorvaneCSS.CSSClasses=col-6 m-1", "--set", "FirstName.CorvaneCSS.CSSClasses='col-12 m-1'",
                  "--set", "Grid.GridColumns=24"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // Span 12 instead of 6 shows that the second class string replaced the first. Index 1 is
  // FirstName's place after Title, counted from 0.
  EXPECT_NE(result.Out.find("FirstName TCorvaneEdit [md span 12 index 1]"), std::string::npos) << result.Out;
}

TEST(SetOption, RowColoursShowOverTheContainersFill) {
  TScratchDirectory scratch;
  const TProgramResult result = Render(scratch.File("rows.png"), {"--set", "Grid.EvenRowColour=xFFFF0000", "--set",
                                                                  "Grid.OddRowColour=xFF0000FF"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // These corners come from a run without the row colours, which relies on the colours not moving
  // any child.
  const auto corners = ChildCorners({});
  // Stops the test before corners[1] is read, since ChildCorners returns an empty list when its
  // run fails.
  ASSERT_GE(corners.size(), 2u);
  const auto picture = LoadPng(scratch.File("rows.png"));
  // Row 0 holds Title, row 1 FirstName and LastName; both rows reach into the margin at the
  // container's left, where no child paints.
  EXPECT_EQ(picture->GetPixel(2, corners[0].second.Y + 4), 0xFFFF0000u);
  // Rows are counted from 0: the first row takes the even colour, red, and the second the odd one,
  // blue.
  EXPECT_EQ(picture->GetPixel(2, corners[1].second.Y + 4), 0xFF0000FFu);
}

TEST(ShowIndicesOption, PutsABadgeOnTheCornerOfEveryChild) {
  TScratchDirectory scratch;
  // The picture without badges is drawn in design mode too, because --show-indices implies it.
  // Otherwise the two pictures could differ by more than the badges.
  const TProgramResult plain = Render(scratch.File("design.png"), {"--design"});
  const TProgramResult badges = Render(scratch.File("badges.png"), {"--show-indices"});
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  ASSERT_EQ(badges.Status, 0) << badges.Err;
  const auto without = LoadPng(scratch.File("design.png"));
  const auto with = LoadPng(scratch.File("badges.png"));
  const auto corners = ChildCorners({"--design"});
  // Also keeps the loop below from passing without checking anything when the dump failed.
  ASSERT_EQ(corners.size(), 6u);
  for (const auto& [name, corner] : corners) {
    SCOPED_TRACE(name);
    // A 16 px circle 2 px above and left of the child; this point is inside it, left of
    // the digit.
    const int x = corner.X + 1;
    // The circle reaches from 2 px before the corner to 14 px after it, with its centre 6 px right
    // and down. This point is at the height of the centre and 5 px to its left, within the radius
    // of 8.
    const int y = corner.Y + 6;
    EXPECT_EQ(with->GetPixel(x, y), 0xFFD0D0D0u);
    // Without this check, a child that paints the same grey at this point would pass for a badge.
    EXPECT_NE(without->GetPixel(x, y), 0xFFD0D0D0u);
  }
}

TEST(ShowIndicesOption, ImpliesDesignAndWorksOnSheets) {
  TScratchDirectory scratch;
  ASSERT_EQ(Render(scratch.File("implied.png"), {"--show-indices"}).Status, 0);
  ASSERT_EQ(Render(scratch.File("explicit.png"), {"--show-indices", "--design"}).Status, 0);
  // The files are compared byte by byte, so this also relies on equal pictures being written as
  // equal files.
  EXPECT_EQ(ReadFile(scratch.File("implied.png")), ReadFile(scratch.File("explicit.png")));

  for (const char* option : {"--design", "--show-indices"}) {
    // substr(2) drops the two dashes of the option, so --design writes design.png, the name read
    // back after the loop.
    const TProgramResult sheet = RunCorvane({"sheet", Fixture("grid.fmx"), "--widths", "400,900", "--height", "200",
                                             option, "-o", scratch.File(std::string(option).substr(2) + ".png")});
    ASSERT_EQ(sheet.Status, 0) << sheet.Err;
  }
  // Both sheets are in design mode, so the difference between them comes from the badges.
  EXPECT_NE(ReadFile(scratch.File("design.png")), ReadFile(scratch.File("show-indices.png")));
}

namespace {

// The colour in the middle of the left end of a button, away from its caption and corners.
TAlphaColor BodyColour(const std::vector<std::string>& States, int ButtonX) {
  TScratchDirectory scratch;
  std::vector<std::string> arguments{"render", Fixture("button-states.fmx"), "--width", "360", "-o",
                                     scratch.File("states.png")};
  // Each state gets a --state of its own, so two states make four more arguments; an empty list
  // renders the form as it was loaded.
  for (const std::string& state : States) arguments.insert(arguments.end(), {"--state", state});
  const TProgramResult result = RunCorvane(arguments);
  EXPECT_EQ(result.Status, 0) << result.Err;
  // 0 is fully transparent and the expected colours are all opaque, so a failed run cannot match
  // one of them.
  if (result.Status != 0) return 0;
  return LoadPng(scratch.File("states.png"))->GetPixel(ButtonX + 8, 40);
}

} // namespace

TEST(StateOption, ShowsEachStateInTheButtonsColours) {
  struct TCase {
    std::vector<std::string> States;
    int ButtonX;
    TAlphaColor Body;
  };
  // For the disabled button, the red of 0x66 (102) halfway to white (255) is 178.5, which comes
  // out as 0xB2 (178). The last row reads Save while Pick is given a state too, so a second
  // --state must not displace the first.
  const TCase cases[] = {
      {{}, 20, 0xFF007BFF},
      {{"Save=hovered"}, 20, 0xFF0072EC},
      {{"Save=pressed"}, 20, 0xFF0069D9},
      {{"Save=focused"}, 20, 0xFF007BFF}, // focus lights the glow, not the body
      {{"Save=Disabled"}, 20, 0xFFB2D7FF}, // #66B0FF at half opacity over white
      {{"Pick=selected"}, 200, 0xFF0062CC},
      {{"Save=hovered", "Pick=selected"}, 20, 0xFF0072EC},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.States));
    // Compared as hexadecimal text, so that a failure prints FF0072EC and not a decimal number.
    EXPECT_EQ(fmt::format("{:08X}", BodyColour(c.States, c.ButtonX)), fmt::format("{:08X}", c.Body));
  }
}

TEST(StateOption, SaysInOneLineWhatItCannotShowAndExitsTwo) {
  struct TCase {
    std::string State;
    std::string Problem;
  };
  // The order matters for one row: the check of sheet after the loop takes the text of Save=hover
  // as cases[4], so a row added before it means changing that index.
  const TCase cases[] = {
      {"Save", "expected <Control>=<State>, the state one of hovered, pressed, focused, selected or disabled"},
      {"=hovered", "expected <Control>=<State>, the state one of hovered, pressed, focused, selected or disabled"},
      {"Nowhere=hovered", "the form has no component named Nowhere"},
      {"Icons=hovered", "Icons is a TImageList, not a control"},
      {"Save=hover", "unknown state hover (expected hovered, pressed, focused, selected or disabled)"},
      {"Heading=selected", "Heading is a TLabel, which has no selected state"},
      {"Heading=focused", "Heading cannot take the focus (it is disabled, hidden or not focusable)"},
  };
  TScratchDirectory scratch;
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane(
        {"render", Fixture("button-states.fmx"), "--width", "360", "-o", scratch.File("x.png"), "--state", c.State});
    SCOPED_TRACE(c.State);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, "corvane: --state " + c.State + ": " + c.Problem + "\n");
  }
  // The sheet command has to refuse a wrong state with the same message as render.
  const TProgramResult sheet =
      RunCorvane({"sheet", Fixture("button-states.fmx"), "-o", scratch.File("x.png"), "--state", "Save=hover"});
  EXPECT_EQ(sheet.Status, 2);
  EXPECT_EQ(sheet.Err, "corvane: --state Save=hover: " + std::string(cases[4].Problem) + "\n");
}

TEST(StateOption, IsDescribedInTheHelp) {
  for (const std::string command : {"render", "sheet"}) {
    const TProgramResult result = RunCorvane({command, "--help"});
    // Only the option's name is looked for here; the list of states below must stand unbroken in
    // the help, as a line break inside it would make the search fail.
    EXPECT_NE(result.Out.find("--state"), std::string::npos) << command;
    EXPECT_NE(result.Out.find("hovered, pressed, focused, selected or disabled"), std::string::npos) << command;
  }
}

} // namespace corvane::test
