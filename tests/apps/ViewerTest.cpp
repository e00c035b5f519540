// The viewer in a real window under a virtual X server: it opens, follows a scripted resize
// with a new layout, shows and reports links under the pointer, edits a control's classes in
// the class editor with the layout following, and quits cleanly on a close request.

#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::test {

namespace {

TEST(ViewCommand, FollowsAResizeAndQuitsOnClose) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  // SDL2's D-Bus connection is never freed by libdbus, and its blocks reach the leak checker
  // without a stack to suppress them by; the other tests check the shared code for leaks.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  TScratchDirectory scratch;
  const std::string shot = scratch.File("view.png");
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("grid.fmx"), "--width", "500", "--height", "400", "--script",
       "dump; resize 900 400; dump; key F2; shot " + shot + "; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const std::vector<std::string> lines = Lines(result.Out);
  // Two dumps, one per size; each starts with the form's file name and size.
  std::vector<std::string> headers;
  std::vector<std::string> firstNames;
  for (const std::string& line : lines) {
    if (line.rfind("grid.fmx ", 0) == 0) headers.push_back(line);
    if (line.find("FirstName TCorvaneEdit") != std::string::npos) firstNames.push_back(line);
  }
  ASSERT_EQ(headers, (std::vector<std::string>{"grid.fmx 500x400", "grid.fmx 900x400"})) << result.Out;
  ASSERT_EQ(firstNames.size(), 2u) << result.Out;
  EXPECT_NE(firstNames[0].find("[xs span 12 "), std::string::npos) << firstNames[0];
  EXPECT_NE(firstNames[1].find("[md span 6 "), std::string::npos) << firstNames[1];
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(ViewCommand, ShowsTheLinkUnderThePointerAndReportsItsClick) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // The link's words start at the label's top left corner; (250, 50) is past them.
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("link.fmx"), "--script", "move 20 8; title; click 20 8; move 250 50; title; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  std::vector<std::string> reports;
  for (const std::string& line : Lines(result.Out)) {
    if (line.rfind("title: ", 0) == 0 || line.rfind("corvane: link", 0) == 0) reports.push_back(line);
  }
  const std::string title = "title: corvane view - " + Fixture("link.fmx") + " - 320x120";
  EXPECT_EQ(reports, (std::vector<std::string>{title + " - docs/start", "corvane: link clicked: docs/start", title}))
      << result.Out;
}

// The lines of Out that start with Prefix, or that hold Part.
std::vector<std::string> LinesWith(const std::string& Out, const std::string& Prefix, const std::string& Part = "\x01") {
  std::vector<std::string> found;
  for (const std::string& line : Lines(Out))
    if (line.rfind(Prefix, 0) == 0 || line.find(Part) != std::string::npos) found.push_back(line);
  return found;
}

TEST(ViewCommand, EditsClassesInTheClassEditorAndTheLayoutFollows) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // Each edit's outcome waits in a message box for Return; an invalid edit leaves the editor
  // open, and Escape cancels it.
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("grid.fmx"), "--width", "900", "--height", "400", "--script",
       "edit FirstName \"col-12 m-2\"; key RETURN; dump; edit LastName \"col-6 foo\"; key RETURN; key ESCAPE; dump; "
       "title; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(LinesWith(result.Out, "message: "),
            (std::vector<std::string>{"message: CSS applied successfully!",
                                      "message: Error applying CSS: Invalid CSS class detected: foo"}));
  EXPECT_EQ(LinesWith(result.Out, "edited: "),
            (std::vector<std::string>{
                "edited: FirstName: \"col-12 col-md-6 m-1\" -> \"col-12 m-2\", 442x38 at (4,40) -> 884x38 at (8,44)"}));
  // Both dumps: FirstName takes the whole row with its new margins, LastName moves to the
  // next row and keeps its classes after the refused edit.
  const std::vector<std::string> firstNames = LinesWith(result.Out, "\x01", "FirstName TCorvaneEdit");
  const std::vector<std::string> lastNames = LinesWith(result.Out, "\x01", "LastName TCorvaneEdit");
  ASSERT_EQ(firstNames.size(), 2U) << result.Out;
  ASSERT_EQ(lastNames.size(), 2U) << result.Out;
  for (const std::string& line : firstNames) {
    EXPECT_NE(line.find("[md span 12 index 1] x=8 y=44 w=884 h=38 margins=8,8,8,8"), std::string::npos) << line;
  }
  for (const std::string& line : lastNames) {
    EXPECT_NE(line.find("[md span 6 index 2] x=4 y=94 w=442"), std::string::npos) << line;
    EXPECT_NE(line.find("classes=\"col-12 col-md-6 m-1\""), std::string::npos) << line;
  }
  const std::string title = "title: corvane view - " + Fixture("grid.fmx") + " - 900x400 - md - FirstName: ";
  ASSERT_EQ(LinesWith(result.Out, "title: ").size(), 1U) << result.Out;
  EXPECT_EQ(LinesWith(result.Out, "title: ")[0].rfind(title, 0), 0U) << result.Out;
}

TEST(ViewCommand, F3EditsTheControlUnderThePointer) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // Save is at (4,232) at 500 wide (xs); the editor opens with the box focused: Tab reaches
  // OK, Return presses it, and the next Return closes the outcome's message box.
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("grid.fmx"), "--width", "500", "--height", "400", "--script",
       "dump; move 20 240; key F3; key TAB; key RETURN; key RETURN; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const std::vector<std::string> saves = LinesWith(result.Out, "\x01", "Save TCorvaneButton");
  ASSERT_EQ(saves.size(), 1U) << result.Out;
  EXPECT_EQ(LinesWith(result.Out, "message: "), std::vector<std::string>{"message: CSS applied successfully!"});
  const std::vector<std::string> edited = LinesWith(result.Out, "edited: ");
  ASSERT_EQ(edited.size(), 1U) << result.Out;
  EXPECT_EQ(edited[0].rfind("edited: Save: \"col-6 col-md-3 col-lg-2 m-1\" unchanged, ", 0), 0U) << result.Out;
}

TEST(ViewCommand, TypesIntoTheClickedEditAndTheDumpShowsTheTexts) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // FirstName is the second row at 500 wide; a click at its right end puts the caret after
  // its text. The wheel and the shortcut reach the form without typing anything.
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("grid.fmx"), "--width", "500", "--height", "400", "--script",
       "click 480 55; type \" Byron \u00e9\"; key CTRL+S; wheel 250 200 -1; dump; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const std::vector<std::string> firstNames = LinesWith(result.Out, "\x01", "FirstName TCorvaneEdit");
  ASSERT_EQ(firstNames.size(), 1U) << result.Out;
  EXPECT_NE(firstNames[0].find(" text=\"Ada Byron \u00e9\""), std::string::npos) << firstNames[0];
  const std::vector<std::string> titles = LinesWith(result.Out, "\x01", "Title TCorvaneLabel");
  ASSERT_EQ(titles.size(), 1U) << result.Out;
  EXPECT_NE(titles[0].find(" text=\"Create your account\""), std::string::npos) << titles[0];
}

TEST(ViewCommand, ShowsTheDesignContextMenuAndRunsTheChosenItem) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb (xvfb-run) is not installed: the viewer test needs a virtual display";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // A right press on the layout itself (between two rows) pops its menu up at the pointer
  // with the first item focused: Return chooses it, and its message box waits for the next
  // Return. A press outside the second menu closes it without choosing.
  const TProgramResult result = RunCorvaneUnderXvfb(
      {"view", Fixture("grid.fmx"), "--design", "--width", "500", "--height", "400", "--script",
       "rclick 250 34; key RETURN; key RETURN; rclick 250 34; click 10 10; close"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(LinesWith(result.Out, "message: "),
            std::vector<std::string>{"message: Controls Layout Editor is only available at design time."});
}

} // namespace

} // namespace corvane::test
