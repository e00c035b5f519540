// The viewer in a real window under a virtual X server: it opens, follows a scripted resize
// with a new layout, shows and reports links under the pointer, and quits cleanly on a close
// request.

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

} // namespace

} // namespace corvane::test
