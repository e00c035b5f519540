// lint on fixtures, and the class-string checks it is built from.

#include "ClassStringCheck.h"
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane::test {

namespace {

using host::CheckClassString;
using host::SuggestClass;
using host::TSeverity;

// Runs the program on one fixture holding every kind of finding tested here and compares its whole
// output. Errors and warnings are mixed in it, and the status is 1 because of the errors: warnings
// alone leave it at 0, as the picture test below shows.
TEST(LintCommand, ReportsEveryMistakeWithItsPlaceAndExitsOne) {
  const std::string form = Fixture("mistakes.fmx");
  const TProgramResult result = RunCorvane({"lint", form});
  EXPECT_EQ(result.Status, 1) << result.Err;
  const std::vector<std::string> expected = {
      form + ":7:39: error: Invalid CSS class detected: m-6 (\"m-6\": did you mean \"m-5\"?)",
      form + ":10:38: error: Duplicate CSS class detected: col-6",
      form + ":10:44: error: Invalid CSS class detected: col-xxl-4 (\"col-xxl-4\": did you mean \"col-xl-4\"?)",
      form + ":13:41: warning: conflicting classes \"col-md-6\" and \"col-md-8\": both set the col-md and only one takes effect",
      form + ":13:50: warning: \"d-none\" is accepted but does nothing in the layout",
      form + ":16:48: error: Only one of pull-left or pull-right is allowed.",
      form + ":19:48: warning: \"Pull-Left\" and \"pull-right\" pull the control both ways: only one of them can apply",
      form + ":19:59: warning: \"w-50\" is accepted but does nothing in the layout",
      form + ":19:64: error: Invalid CSS class detected: H-100 (\"H-100\": did you mean \"h-100\"?)",
  };
  // Comparing whole vectors also fixes the order of the findings and fails on an extra one.
  EXPECT_EQ(Lines(result.Out), expected) << result.Out;
}

TEST(LintCommand, CleanFormPassesAndBadFilesFail) {
  EXPECT_EQ(RunCorvane({"lint", Fixture("clean.fmx")}).Status, 0);
  // Both files go into one run, so the single output line proves that the clean form prints
  // nothing and that one bad file is enough for status 1.
  const TProgramResult syntax = RunCorvane({"lint", Fixture("clean.fmx"), Fixture("syntax-error.fmx")});
  EXPECT_EQ(syntax.Status, 1);
  ASSERT_EQ(Lines(syntax.Out).size(), 1u) << syntax.Out;
  // A search with rfind from position 0 can match only at the start, so this tests a prefix and
  // leaves the wording after "error: " free.
  EXPECT_EQ(Lines(syntax.Out)[0].rfind(Fixture("syntax-error.fmx") + ":4:13: error: ", 0), 0u) << syntax.Out;
  EXPECT_EQ(RunCorvane({"lint", Fixture("no-such-form.fmx")}).Status, 1);
}

// A picture that cannot be loaded does not stop the form, but lint and render say which
// control names which file and why it was not loaded.
TEST(LintCommand, PicturesThatDoNotLoadAreWarnedAbout) {
  const auto dir = std::filesystem::temp_directory_path() / "corvane-lint-pictures";
  // The directory has a fixed name and outlives the test, so what an earlier run left there is
  // cleared first.
  std::filesystem::remove_all(dir);
  // Makes the parent directory too. The entry has a picture's name but is a directory, so the load
  // has to fail on the kind of file, not on its extension.
  std::filesystem::create_directories(dir / "folder.png");
  const std::string form = (dir / "pictures.fmx").string();
  std::ofstream(form) << "object Root: TForm\n"
                         "  ClientWidth = 200\n"
                         "  ClientHeight = 100\n"
                         "  object Device: TCorvaneAdvancedImage\n"
                         "    FileName = '/dev/zero'\n"
                         "  end\n"
                         "  object Folder: TCorvaneAdvancedImage\n"
                         "    FileName = '"
                      << (dir / "folder.png").string()
                      << "'\n"
                         "  end\n"
                         "end\n";
  const TProgramResult lint = RunCorvane({"lint", form});
  EXPECT_EQ(lint.Status, 0) << lint.Err;
  const std::vector<std::string> lines = Lines(lint.Out);
  // This has to stop the test on a mismatch, because both lines are indexed below.
  ASSERT_EQ(lines.size(), 2u) << lint.Out;
  EXPECT_EQ(lines[0].rfind(form + ":4:3: warning: Device: TCorvaneAdvancedImage: picture \"/dev/zero\" not loaded: ", 0),
            0u)
      << lines[0];
  EXPECT_NE(lines[0].find("not a regular file but a device"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind(form + ":7:3: warning: Folder: TCorvaneAdvancedImage: picture ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("not a regular file but a directory"), std::string::npos) << lines[1];

  // The same form must still render with status 0. Here the warnings are looked for on the error
  // stream, and they name the form without a line and column.
  const TProgramResult render =
      RunCorvane({"render", form, "--width", "200", "-o", (dir / "pictures.png").string()});
  EXPECT_EQ(render.Status, 0) << render.Err;
  EXPECT_NE(render.Err.find("warning: " + form + ": Device: TCorvaneAdvancedImage: picture \"/dev/zero\""),
            std::string::npos)
      << render.Err;
  EXPECT_NE(render.Err.find("Folder: TCorvaneAdvancedImage"), std::string::npos) << render.Err;
}

TEST(ClassStringCheck, FindsEveryProblemNotOnlyTheFirst) {
  struct TCase {
    std::string Classes;
    std::vector<std::pair<TSeverity, std::size_t>> Findings; // severity and token offset
  };
  // The offset counts characters from the start of the string, leading spaces included. In "btn
  // btn" the second token is the duplicate, so the finding is at 4; in "h-50px vh-20" only vh-20
  // is reported, at 6 + 1 = 7. An empty list means that the string must give no finding, not even
  // a warning.
  const TCase cases[] = {
      {"col-12 col-md-6 m-1", {}},
      {"  col-6   m-1 btn  ", {}},
      {"btn btn", {{TSeverity::svError, 4}}},
      {"btn BTN", {}}, // duplicates are case-sensitive
      {"foo bar", {{TSeverity::svError, 0}, {TSeverity::svError, 4}}},
      {"pull-left pull-left", {{TSeverity::svError, 10}}},
      {"m-1 m-2", {{TSeverity::svWarning, 4}}},
      {"h-50px vh-20", {{TSeverity::svWarning, 7}}},
      {"d-flex justify-content-center", {}}, // the pair the record itself writes for centring
      {"justify-content-end", {{TSeverity::svWarning, 0}}},
      {"w-100 col-6", {}},
  };
  for (const TCase& c : cases) {
    std::vector<std::pair<TSeverity, std::size_t>> found;
    // Only severity and offset are kept, so a message can be reworded without touching this table,
    // but the findings must come in the listed order.
    for (const auto& finding : CheckClassString(c.Classes)) found.emplace_back(finding.Severity, finding.Offset);
    EXPECT_EQ(found, c.Findings) << '"' << c.Classes << '"';
  }
}

TEST(ClassSuggestion, PicksTheNearestValidClass) {
  const std::pair<const char*, const char*> cases[] = {
      {"m-6", "m-5"},          {"col-md-13", "col-md-12"}, {"col-xxl-4", "col-xl-4"},
      {"H-100", "h-100"},      {"btn-primay", "btn-primary"}, {"pul-left", "pull-left"},
      {"text-centre", "text-center"},
  };
  // The fallback text makes a token without a suggestion fail as a readable mismatch.
  for (const auto& [token, suggestion] : cases) EXPECT_EQ(SuggestClass(token).value_or("(none)"), suggestion) << token;
  // A token far from every valid class must give no suggestion rather than a poor one.
  EXPECT_FALSE(SuggestClass("completely-unrelated-words"));
}

} // namespace

} // namespace corvane::test
