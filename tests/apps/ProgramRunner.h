#pragma once

// Runs the corvane program built beside the tests and keeps what it printed.

#include <string>
#include <vector>

namespace corvane::test {

struct TProgramResult {
  int Status = -1; // exit status; -1 when it did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `corvane Arguments...`, directly or inside `xvfb-run` (a virtual X server).
TProgramResult RunCorvane(const std::vector<std::string>& Arguments);
TProgramResult RunCorvaneUnderXvfb(const std::vector<std::string>& Arguments);
bool HasXvfb();

// A fresh directory for one test's output files, removed with the object.
class TScratchDirectory {
public:
  TScratchDirectory();
  ~TScratchDirectory();
  TScratchDirectory(const TScratchDirectory&) = delete;
  TScratchDirectory& operator=(const TScratchDirectory&) = delete;
  [[nodiscard]] std::string File(const std::string& Name) const { return path_ + "/" + Name; }
  [[nodiscard]] const std::string& Path() const { return path_; }

private:
  std::string path_;
};

std::string Fixture(const std::string& Name);
std::string ReadFile(const std::string& Path);
std::vector<std::string> Lines(const std::string& Text);

} // namespace corvane::test
