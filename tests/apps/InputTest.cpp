// Whatever a user names as a form (a device, a pipe, a loop of links, a huge file, bytes that
// are not text), the program answers at once with one line and status 1, or reads it as a
// form; it never hangs, aborts or reads without bound.

#include "ProgramRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {

namespace {

void WriteFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream file(Path, std::ios::binary);
  file << Bytes;
}

// A file of Bytes bytes without writing them: its size is all the program may look at.
void MakeSparseFile(const std::string& Path, std::uintmax_t Bytes) {
  WriteFile(Path, "");
  std::filesystem::resize_file(Path, Bytes);
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  return bytes;
}

// The form of the grid fixture with one label whose text is Bytes long.
std::string FormWithLongText(std::size_t Bytes) {
  return "object F: TForm\n  object L: TLabel\n    Text = '" + std::string(Bytes, 'x') + "'\n  end\nend\n";
}

TEST(BadInputFiles, EachIsRefusedWithOneLineAndStatusOne) {
  TScratchDirectory scratch;
  const std::string grid = ReadFile(Fixture("grid.fmx"));
  std::size_t tenthLine = 0;
  for (int line = 0; line < 10; ++line) tenthLine = grid.find('\n', tenthLine) + 1;
  WriteFile(scratch.File("truncated.fmx"), grid.substr(0, tenthLine));
  WriteFile(scratch.File("garbage.fmx"), Garbage());
  WriteFile(scratch.File("empty.fmx"), "");
  std::filesystem::create_directory(scratch.File("folder.fmx"));
  std::filesystem::create_symlink(scratch.File("loop-b.fmx"), scratch.File("loop-a.fmx"));
  std::filesystem::create_symlink(scratch.File("loop-a.fmx"), scratch.File("loop-b.fmx"));
  ASSERT_EQ(mkfifo(scratch.File("pipe.fmx").c_str(), 0600), 0);
  MakeSparseFile(scratch.File("huge.fmx"), std::uintmax_t{100} << 20);
  WriteFile(scratch.File("long-string.fmx"), FormWithLongText((std::size_t{1} << 20) + 1));

  struct TCase {
    std::string Form;
    std::string Message; // the start of the one line, after "corvane: <form>"
  };
  const TCase cases[] = {
      {scratch.File("truncated.fmx"), ":11:1: expected 'end' of the object opened at"},
      {scratch.File("garbage.fmx"), ":1:2: unexpected character #252"},
      {scratch.File("empty.fmx"), ":1:1: expected 'object', found the end of the file"},
      {scratch.File("folder.fmx"), ": is a directory, not a form file"},
      {scratch.File("missing.fmx"), ": no such file"},
      {scratch.File("loop-a.fmx"), ": cannot read the file (Too many levels of symbolic links)"},
      {"/dev/null", ": not a regular file"},
      {"/dev/zero", ": not a regular file"},
      {scratch.File("pipe.fmx"), ": not a regular file"},
      {scratch.File("huge.fmx"), ": the file is 104857600 bytes, more than the limit of 16777216 (--max-file-size)"},
      {scratch.File("long-string.fmx"), ":3:12: the string is longer than 1048576 bytes, the limit of one string"},
  };
  for (const TCase& c : cases) {
    const TProgramResult result = RunCorvane({"dump", c.Form, "--width", "400"});
    SCOPED_TRACE(c.Form);
    EXPECT_EQ(result.Status, 1);
    const std::vector<std::string> lines = Lines(result.Err);
    ASSERT_EQ(lines.size(), 1u) << result.Err;
    EXPECT_EQ(lines[0].rfind("corvane: " + c.Form + c.Message, 0), 0u) << lines[0];
    EXPECT_TRUE(result.Out.empty());
  }
  // lint reads its files the same way, and goes on to the next file.
  const TProgramResult lint = RunCorvane({"lint", "/dev/zero", scratch.File("pipe.fmx"), Fixture("clean.fmx")});
  EXPECT_EQ(lint.Status, 1);
  const std::vector<std::string> lines = Lines(lint.Err);
  ASSERT_GE(lines.size(), 2u) << lint.Err;
  EXPECT_EQ(lines[0], "corvane: /dev/zero: not a regular file");
  EXPECT_EQ(lines[1], "corvane: " + scratch.File("pipe.fmx") + ": not a regular file");
}

TEST(BadInputFiles, AnUnreadableFileIsNamedWithTheReason) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file whatever its permissions say";
  TScratchDirectory scratch;
  WriteFile(scratch.File("unreadable.fmx"), ReadFile(Fixture("grid.fmx")));
  std::filesystem::permissions(scratch.File("unreadable.fmx"), std::filesystem::perms::none);
  const TProgramResult result = RunCorvane({"dump", scratch.File("unreadable.fmx"), "--width", "400"});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err, "corvane: " + scratch.File("unreadable.fmx") + ": cannot read the file (Permission denied)\n");
}

TEST(BadInputFiles, TheLimitsAreOptions) {
  TScratchDirectory scratch;
  const std::string form = FormWithLongText(5000);
  WriteFile(scratch.File("long-string.fmx"), form);
  struct TCase {
    std::vector<std::string> Limits;
    int Status;
    std::string Message;
  };
  const TCase cases[] = {
      {{}, 0, ""},
      {{"--max-string-size", "4KiB"}, 1, ":3:12: the string is longer than 4096 bytes, the limit of one string"},
      {{"--max-file-size", "1000"}, 1,
       ": the file is " + std::to_string(form.size()) + " bytes, more than the limit of 1000 (--max-file-size)"},
      {{"--max-string-size", "5000", "--max-file-size", "1MB"}, 0, ""},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> arguments{"dump", scratch.File("long-string.fmx"), "--width", "400"};
    arguments.insert(arguments.end(), c.Limits.begin(), c.Limits.end());
    const TProgramResult result = RunCorvane(arguments);
    SCOPED_TRACE(testing::PrintToString(c.Limits));
    EXPECT_EQ(result.Status, c.Status) << result.Err;
    if (c.Status != 0) {
      EXPECT_EQ(result.Err.rfind("corvane: " + scratch.File("long-string.fmx") + c.Message, 0), 0u) << result.Err;
    }
  }
}

// A class string or text may hold bytes that are not UTF-8; JSON shows them as U+FFFD.
TEST(BadInputFiles, BytesThatAreNotUtf8AreDumped) {
  TScratchDirectory scratch;
  WriteFile(scratch.File("bytes.fmx"), "object F: TForm\n  object Grid: TCorvaneLayout\n    object L: TCorvaneLabel\n"
                                       "      Text = 'caf\xE9'\n      CorvaneCSS.CSSClasses = 'min-w-\xFF'\n"
                                       "    end\n  end\nend\n");
  const TProgramResult json = RunCorvane({"dump", scratch.File("bytes.fmx"), "--width", "400"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  const nlohmann::json dump = nlohmann::json::parse(json.Out);
  EXPECT_EQ(dump["controls"][0]["children"][0]["classes"], "min-w-\xEF\xBF\xBD") << json.Out;
  const TProgramResult text = RunCorvane({"dump", scratch.File("bytes.fmx"), "--width", "400", "--format", "text"});
  EXPECT_EQ(text.Status, 0) << text.Err;
}

} // namespace

} // namespace corvane::test
