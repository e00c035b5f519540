/*
 * Starts a program as a child process, waits for it to end and returns its exit status with
 * everything it printed. The two run functions differ only in the command line they build and, for
 * the virtual display, in one environment variable; both hand over to the same spawning code. That
 * code sends the child's output to files in a scratch directory, which are read back before the
 * directory is removed. The remaining functions find fixtures and split text for the tests.
 */
#include "ProgramRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace corvane::test {

namespace {

// Output goes to files rather than pipes, so a child that prints a lot cannot block while this
// process only waits. The scratch object must live until both files are read.
TProgramResult Spawn(const std::vector<std::string>& Command) {
  TScratchDirectory scratch;
  const std::string out = scratch.File("stdout");
  const std::string err = scratch.File("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A child that reads its input gets end of file at once instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // The pointers refer to the strings in Command, which must stay unchanged until the spawn call
  // returns.
  for (const std::string& word : Command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + Command.front());
  int status = 0;
  waitpid(pid, &status, 0);
  TProgramResult result;
  // A child ended by a signal gives -1, which no normal exit status equals.
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadFile(out);
  result.Err = ReadFile(err);
  return result;
}

} // namespace

TProgramResult RunCorvane(const std::vector<std::string>& Arguments) {
  std::vector<std::string> command{CORVANE_PROGRAM};
  command.insert(command.end(), Arguments.begin(), Arguments.end());
  return Spawn(command);
}

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") == 0; }

TProgramResult RunCorvaneUnderXvfb(const std::vector<std::string>& Arguments) {
  // A virtual display comes without a session bus. SDL asks for one when it starts, and
  // libdbus would then fork to launch a bus daemon, which can hang the window's creation in
  // an instrumented build; an address it cannot use makes SDL go on without the bus.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 1600x1200x24", CORVANE_PROGRAM};
  command.insert(command.end(), Arguments.begin(), Arguments.end());
  return Spawn(command);
}

TScratchDirectory::TScratchDirectory() {
  // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-apps-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

TScratchDirectory::~TScratchDirectory() {
  // The overload taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string Fixture(const std::string& Name) { return std::string(CORVANE_FIXTURES_DIR) + "/apps/" + Name; }

std::string ReadFile(const std::string& Path) {
  std::ifstream file(Path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Empty lines are kept, but a final line break adds none: "a\n\nb\n" gives three lines and an
// empty text gives none.
std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines;
  std::istringstream stream(Text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

} // namespace corvane::test
