// corvane format: the writer's layout for any form, stable once reached, and a check that
// tells whether a file is in it.

#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane::test {

namespace {

// Runs the program's format command on forms written to a scratch directory, on fixtures and on
// the example forms, and judges it by exit status, standard output, standard error and the files
// it leaves. The first format of the untidy form gives the text that the -o file and a second
// format must then equal. Status 0 stands for done or already formatted, 1 for an input that is
// refused or would change, and 2 for options that do not go together.
void WriteFile(const std::string& Path, const std::string& Text) {
  std::ofstream file(Path, std::ios::binary);
  file << Text;
}

// Badly indented, a default written out, odd spacing around '=' and a continued string.
const char* const UntidyForm = "object F: TForm\n"
                               "ClientWidth=320\n"
                               "      object Grid: TCorvaneLayout\n"
                               "  Align   =   Client\n"
                               "  object Ok: TCorvaneButton\n"
                               "    Text = 'O' + 'K'\n"
                               "  end\n"
                               "end\n"
                               "end\n";

TEST(FormatCommand, WritesTheWritersLayoutAndIsStable) {
  TScratchDirectory scratch;
  WriteFile(scratch.File("untidy.fmx"), UntidyForm);
  const TProgramResult first = RunCorvane({"format", scratch.File("untidy.fmx")});
  ASSERT_EQ(first.Status, 0) << first.Err;
  // The leading newline ties a piece to the start of a line, so its indentation must be exact: two
  // spaces a level, which gives ClientWidth two and Align inside Grid four. 'O' + 'K' must come
  // out joined as 'OK'.
  for (const char* line : {"object F: TForm\n", "\n  ClientWidth = 320\n", "\n  object Grid: TCorvaneLayout\n    Align = Client\n",
                           "\n      Text = 'OK'\n"})
    EXPECT_NE(first.Out.find(line), std::string::npos) << line << " is missing from\n" << first.Out;

  const TProgramResult written = RunCorvane({"format", scratch.File("untidy.fmx"), "-o", scratch.File("tidy.fmx")});
  ASSERT_EQ(written.Status, 0) << written.Err;
  EXPECT_TRUE(written.Out.empty());
  EXPECT_EQ(ReadFile(scratch.File("tidy.fmx")), first.Out);
  EXPECT_EQ(RunCorvane({"format", scratch.File("tidy.fmx")}).Out, first.Out);
}

TEST(FormatCommand, CheckSaysWhetherTheFileWouldChange) {
  TScratchDirectory scratch;
  WriteFile(scratch.File("untidy.fmx"), UntidyForm);
  ASSERT_EQ(RunCorvane({"format", scratch.File("untidy.fmx"), "-o", scratch.File("tidy.fmx")}).Status, 0);
  struct TCase {
    std::string File;
    int Status;
  };
  const TCase cases[] = {{scratch.File("tidy.fmx"), 0}, {scratch.File("untidy.fmx"), 1}};
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane({"format", c.File, "--check"});
    SCOPED_TRACE(c.File);
    EXPECT_EQ(result.Status, c.Status) << result.Err;
    EXPECT_TRUE(result.Out.empty());
    if (c.Status == 1) {
      EXPECT_EQ(result.Err, "corvane: " + c.File + ": not formatted\n");
    }
  }
  EXPECT_EQ(ReadFile(scratch.File("untidy.fmx")), UntidyForm) << "--check changed the file";
}

// Every example form, once formatted, is left as it is by a second format.
TEST(FormatCommand, EveryExampleFormattedIsStable) {
  TScratchDirectory scratch;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CORVANE_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".fmx") continue;
    SCOPED_TRACE(entry.path().string());
    // Written under the same file name in the scratch directory, so the example itself stays
    // untouched.
    const std::string out = scratch.File(entry.path().filename().string());
    ASSERT_EQ(RunCorvane({"format", entry.path().string(), "-o", out}).Status, 0);
    const TProgramResult check = RunCorvane({"format", out, "--check"});
    EXPECT_EQ(check.Status, 0) << check.Err;
  }
}

TEST(FormatCommand, BadInputGivesOneLineAndStatusOne) {
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
    std::string Message;
  };
  const TCase cases[] = {
      {{"format", Fixture("syntax-error.fmx")}, 1, "corvane: " + Fixture("syntax-error.fmx") + ":4:13: "},
      {{"format", "/dev/zero"}, 1, "corvane: /dev/zero: not a regular file"},
      {{"format", Fixture("grid.fmx"), "--check", "-o", "x.fmx"}, 2, ""},
  };
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane(c.Arguments);
    SCOPED_TRACE(testing::PrintToString(c.Arguments));
    EXPECT_EQ(result.Status, c.Status) << result.Err;
    if (!c.Message.empty()) {
      // rfind with position 0 can match only at the very start, so this tests for a prefix.
      EXPECT_EQ(result.Err.rfind(c.Message, 0), 0u) << result.Err;
    }
  }
}

} // namespace

} // namespace corvane::test
