// An application's forms name the application's handlers, which the program has not: every
// command reads them, format keeps each name as written, and a handler that fires in the
// viewer is reported. A malformed event value stays an error with its position.

#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

// Runs the program's commands on a fixture form whose events name handlers, and tells from status
// and output how those names are treated. Outside the viewer they are only carried along: the
// commands succeed without a handler line, and format must write back each name in this list,
// letter case included. In the viewer a scripted click makes handlers fire, which shows on
// standard output and in the window title. The malformed value has a small form of its own,
// written by its test.
const char* const HandlerNames[] = {"LibraryShow", "LibraryCloseQuery", "BookClick", "book_mouse_DOWN",
                                    "BookKeyDown", "ShelfResize",       "ShelfFits", "NoteLink",
                                    "TickTimer"};

TEST(HandlerNames, EveryCommandReadsAFormNamingHandlersTheProgramHasNot) {
  TScratchDirectory scratch;
  const std::string form = Fixture("handlers.fmx");
  const std::vector<std::vector<std::string>> commands = {
      {"lint", form},
      {"render", form, "--width", "320", "-o", scratch.File("handlers.png")},
      {"sheet", form, "--widths", "320,600", "-o", scratch.File("sheet.png")},
      {"dump", form, "--width", "320"},
      {"explain", form, "--width", "320", "--control", "Note"},
      {"format", form},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    const TProgramResult result = RunCorvane(command);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.find("handler "), std::string::npos)
        << "handlers fired by resizes and timers stay quiet outside the viewer:\n"
        << result.Out;
  }
}

TEST(HandlerNames, FormatWritesEveryNameBackAsWritten) {
  TScratchDirectory scratch;
  const TProgramResult first = RunCorvane({"format", Fixture("handlers.fmx"), "-o", scratch.File("once.fmx")});
  ASSERT_EQ(first.Status, 0) << first.Err;
  const std::string once = ReadFile(scratch.File("once.fmx"));
  // The " = " before and the newline after make the match cover the whole value, so a name that is
  // quoted, cut short or changed in case fails.
  for (const char* name : HandlerNames)
    EXPECT_NE(once.find(std::string(" = ") + name + "\n"), std::string::npos) << name << " lost from\n" << once;
  const TProgramResult check = RunCorvane({"format", scratch.File("once.fmx"), "--check"});
  EXPECT_EQ(check.Status, 0) << "a formatted form with unknown handlers is stable: " << check.Err;
  EXPECT_EQ(RunCorvane({"format", scratch.File("once.fmx")}).Out, once);
}

TEST(HandlerNames, AMalformedEventValueIsStillAnErrorAtItsPosition) {
  TScratchDirectory scratch;
  {
    // The inner block closes the stream, which flushes the text to the file before the program
    // reads it.
    std::ofstream file(scratch.File("bad.fmx"), std::ios::binary);
    file << "object F: TForm\n  object B: TButton\n    OnClick = 'BookClick'\n  end\nend\n";
  }
  for (const char* command : {"lint", "format"}) {
    SCOPED_TRACE(command);
    const TProgramResult result = RunCorvane({command, scratch.File("bad.fmx")});
    EXPECT_EQ(result.Status, 1);
    const std::string said = result.Out + result.Err; // lint reports on standard output
    // Column 15 is the opening quote: four spaces, OnClick in columns 5 to 11, the equals sign in
    // 13.
    EXPECT_NE(said.find("bad.fmx:3:15:"), std::string::npos) << said;
    EXPECT_NE(said.find("expects the name of an event handler"), std::string::npos) << said;
  }
}

TEST(HandlerNames, TheViewerReportsAHandlerThatFires) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  // SDL2's D-Bus connection is never freed by libdbus (see ViewerTest.cpp).
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // In the script title comes after click, because the title is expected to name a handler that
  // has already fired. The one click has to report two handlers on Book.
  const TProgramResult result = RunCorvaneUnderXvfb({"view", Fixture("handlers.fmx"), "--script", "click 20 10; title; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_NE(result.Out.find("handler book_mouse_DOWN on Book\n"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("handler BookClick on Book\n"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("title: corvane view - "), std::string::npos) << result.Out;
  // Any handler name passes here, so the check does not depend on which one fired last.
  EXPECT_NE(result.Out.find(" - handler "), std::string::npos) << "the title names the last handler:\n" << result.Out;
}

} // namespace
} // namespace corvane::test
