// The program run on fixtures: render, dump, explain, the exit statuses and the one-line
// messages for bad input.

#include "ProgramRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>

namespace corvane::test {

namespace {

// Width and height from a PNG file's IHDR chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& Path) {
  // A file that cannot be read comes back as an empty string and so ends as {0, 0}, which makes
  // the size comparison fail instead of throwing.
  const std::string bytes = ReadFile(Path);
  // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type.
  // Width therefore sits at 16 and height at 20, and 24 bytes are needed to read both. The length
  // test must come first, since the word reader does not check its index.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    // PNG numbers have their highest byte first: 00 00 01 F4 becomes 1 * 256 + 244 = 500. Without
    // the cast, a byte of 0x80 or more could be negative where char is signed and would set all
    // the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(RenderCommand, WritesAPictureOfTheGivenSize) {
  struct TCase {
    std::string Form;
    std::vector<std::string> Size;
    std::uint32_t Width;
    std::uint32_t Height;
  };
  // The options are those added to the command, and the expected size is that of the written file
  // in pixels. Scale multiplies both sides, so 300 by 200 at scale 2 gives 600 by 400.
  const TCase cases[] = {
      {"grid.fmx", {"--width", "500", "--height", "300"}, 500, 300},
      {"grid.fmx", {"--width", "1024"}, 1024, 400}, // the form's own height
      {"grid.fmx", {"--width", "300", "--height", "200", "--scale", "2"}, 600, 400},
      // A page that grows with its content: side by side it fits the form's 300 pixels;
      // stacked (200 + 8 + 200) the picture grows to show all of it, unless a height is given.
      {"tall.fmx", {"--width", "800"}, 800, 300},
      {"tall.fmx", {"--width", "400"}, 400, 408},
      {"tall.fmx", {"--width", "400", "--height", "300"}, 400, 300},
  };
  TScratchDirectory scratch;
  for (const TCase& c : cases) {
    // Every case writes to the same path. Neighbouring cases expect different sizes, so a picture
    // left by the case before cannot pass for a new one.
    std::vector<std::string> arguments{"render", Fixture(c.Form), "-o", scratch.File("picture.png")};
    arguments.insert(arguments.end(), c.Size.begin(), c.Size.end());
    const TProgramResult result = RunCorvane(arguments);
    SCOPED_TRACE(c.Form + " " + testing::PrintToString(c.Size) + " " + result.Err);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(PngSize(scratch.File("picture.png")), std::make_pair(c.Width, c.Height));
  }
}

TEST(SheetCommand, PutsOnePanelPerWidthSideBySide) {
  TScratchDirectory scratch;
  const TProgramResult result =
      RunCorvane({"sheet", Fixture("grid.fmx"), "--widths", "400,800", "--height", "300", "-o", scratch.File("s.png")});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // Two panels, three margins of 24; a label band of 32 and a margin of 24 above and below.
  EXPECT_EQ(PngSize(scratch.File("s.png")), std::make_pair(400u + 800u + 3 * 24u, 300u + 32u + 2 * 24u));
}

TEST(SheetCommand, IsAsTallAsItsTallestPanel) {
  // tall.fmx stacks its two 200 px blocks at 400 (408 px) and fits its own 300 at 800.
  TScratchDirectory scratch;
  const TProgramResult result =
      RunCorvane({"sheet", Fixture("tall.fmx"), "--widths", "400,800", "-o", scratch.File("s.png")});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // No height is given, so each panel takes its own, and the sheet follows the 408 of the stacked
  // one: 408 + 32 + 48 = 488.
  EXPECT_EQ(PngSize(scratch.File("s.png")), std::make_pair(400u + 800u + 3 * 24u, 408u + 32u + 2 * 24u));
}

TEST(DumpCommand, JsonMatchesTheStoredGeometry) {
  // The three widths fall in different breakpoints: 500 in xs, 800 in md and 1100 in lg. Each one
  // needs its own stored file.
  for (const char* width : {"500", "800", "1100"}) {
    const std::string golden = Fixture(std::string("grid-") + width + ".json");
    ASSERT_TRUE(std::filesystem::exists(golden)) << "missing expectation " << golden;
    const TProgramResult result = RunCorvane({"dump", Fixture("grid.fmx"), "--width", width});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // Both sides are parsed first, so spacing and the order of keys in an object do not count,
    // while every value does.
    EXPECT_EQ(nlohmann::json::parse(result.Out), nlohmann::json::parse(ReadFile(golden))) << "at width " << width
                                                                                          << ":\n" << result.Out;
  }
}

TEST(DumpCommand, TextNamesBreakpointAndSpanOfEachChild) {
  const TProgramResult result = RunCorvane({"dump", Fixture("grid.fmx"), "--width", "800", "--format", "text"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_NE(result.Out.find("FirstName TCorvaneEdit [md span 6 index 1]"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("Notes TCorvaneMemo [md span 12 index 3]"), std::string::npos) << result.Out;
}

TEST(ExplainCommand, SaysWhyAControlIsWhereItIs) {
  struct TCase {
    const char* Width;
    const char* Control;
    std::vector<std::string> Expected; // lines that must appear, in order
  };
  // The widths choose the breakpoint, and with it the class that wins. At 1100, Notes takes 8
  // columns from "col-lg-8", so Save with its span of 2 stands in columns 9 to 10. The two leading
  // spaces of the detail lines are part of the expected text.
  const TCase cases[] = {
      {"800", "Notes",
       {"breakpoint: md: Grid is 800 px wide (md is from 768 px up to 991 px)",
        "column: span 12 of 12 from \"col-12\": the last column class that applies at md",
        "  \"col-lg-8\" does not apply: lg starts at 992 px",
        "row: 3, columns 1 to 12 of 12 (with Notes)",
        "  the row starts here because the 12 columns were used up: the row before had 12, and this control needs 12"}},
      {"1100", "Save",
       {"column: span 2 of 12 from \"col-lg-2\": the last column class that applies at lg",
        "  \"col-6\" applies, but a later column class overrides it",
        "row: 3, columns 9 to 10 of 12 (with Notes, Save, Cancel)"}},
      {"500", "Title", {"breakpoint: xs: Grid is 500 px wide (xs is from 0 px up to 575 px)",
                        "row: 1, columns 1 to 12 of 12 (with Title)", "  the row starts here because it is the first row of the container"}},
  };
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane({"explain", Fixture("grid.fmx"), "--width", c.Width, "--control", c.Control});
    SCOPED_TRACE(std::string(c.Control) + " at " + c.Width + ":\n" + result.Out + result.Err);
    ASSERT_EQ(result.Status, 0);
    std::size_t from = 0;
    for (const std::string& line : c.Expected) {
      // The added line break ties the match to the end of an output line, so a line with further
      // text after it does not count. Other lines may stand between the expected ones.
      const std::size_t at = result.Out.find(line + "\n", from);
      EXPECT_NE(at, std::string::npos) << "missing: " << line;
      // The next search starts where this match begins, which enforces the order. After a miss the
      // position stays, so the remaining lines are still checked and reported.
      if (at != std::string::npos) from = at;
    }
  }
}

TEST(BadInput, GivesOneClearLineAndExitsOne) {
  TScratchDirectory scratch;
  // A directory with a form's extension, so the name alone gives no hint that it is not a file.
  std::filesystem::create_directory(scratch.File("folder.fmx"));
  struct TCase {
    std::string Form;
    std::string Message;
  };
  // Each message is compared as a prefix. For the syntax error it ends after the position, which
  // leaves the parser's own wording free.
  const TCase cases[] = {
      {Fixture("no-such-form.fmx"), "corvane: " + Fixture("no-such-form.fmx") + ": no such file"},
      {scratch.File("folder.fmx"), "corvane: " + scratch.File("folder.fmx") + ": is a directory, not a form file"},
      {Fixture("syntax-error.fmx"), "corvane: " + Fixture("syntax-error.fmx") + ":4:13: "},
      {Fixture("not-a-form.fmx"), "corvane: " + Fixture("not-a-form.fmx") + ": the root object is a TCorvaneLayout, not a form"},
  };
  for (const TCase& c : cases) {
    for (const char* command : {"render", "dump", "explain"}) {
      std::vector<std::string> arguments{command, c.Form, "--width", "400"};
      // Render gets an output file and explain a control name, so that the bad form and not an
      // incomplete command line is what ends the run. Status 1 would otherwise be confused with
      // the 2 used for misuse.
      if (std::string(command) == "render") arguments.insert(arguments.end(), {"-o", scratch.File("x.png")});
      if (std::string(command) == "explain") arguments.insert(arguments.end(), {"--control", "Grid"});
      const TProgramResult result = RunCorvane(arguments);
      SCOPED_TRACE(std::string(command) + " " + c.Form);
      EXPECT_EQ(result.Status, 1);
      const std::vector<std::string> lines = Lines(result.Err);
      // Exactly one line is required, and the check below indexes it.
      ASSERT_EQ(lines.size(), 1u) << result.Err;
      EXPECT_EQ(lines[0].rfind(c.Message, 0), 0u) << lines[0];
      // The message belongs on the error stream alone, so output passed on to another program
      // stays empty.
      EXPECT_TRUE(result.Out.empty());
    }
  }
}

TEST(Misuse, ExitsTwoAndHelpExitsZero) {
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
  };
  // Misuse gives 2, apart from the 1 for a form that cannot be used. A control name that the form
  // does not hold counts as misuse too, although the form itself loads. Help needs neither a form
  // nor the options a command otherwise demands.
  const TCase cases[] = {
      {{}, 2},
      {{"paint"}, 2},
      {{"render", Fixture("grid.fmx"), "-o", "x.png"}, 2},                 // no --width
      {{"dump", Fixture("grid.fmx"), "--width", "0"}, 2},                   // out of range
      {{"dump", Fixture("grid.fmx"), "--width", "800", "--format", "xml"}, 2},
      {{"explain", Fixture("grid.fmx"), "--width", "800", "--control", "Nobody"}, 2},
      {{"--help"}, 0},
      {{"render", "--help"}, 0},
      {{"sheet", "--help"}, 0},
      {{"dump", "--help"}, 0},
      {{"lint", "--help"}, 0},
      {{"explain", "--help"}, 0},
      {{"view", "--help"}, 0},
      {{"format", "--help"}, 0},
  };
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane(c.Arguments);
    EXPECT_EQ(result.Status, c.Status) << testing::PrintToString(c.Arguments) << "\n" << result.Err;
  }
}

} // namespace

} // namespace corvane::test
