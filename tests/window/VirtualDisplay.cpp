/*
 * Runs an X server as a child process and points the DISPLAY variable at it, so code that opens
 * windows later in this process finds it. The constructor learns the display number through a pipe
 * and changes DISPLAY only once a number has arrived. On failure it leaves a reason and no process
 * id, and the destructor then does nothing.
 */
#include "VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace corvane::test {

namespace {

constexpr int StartTimeoutMs = 20000;

// Reads the display number Xvfb writes on its -displayfd pipe once it accepts clients.
std::string ReadDisplayNumber(int Fd) {
  std::string number;
  pollfd ready{Fd, POLLIN, 0};
  // The timeout applies to each wait, not to the whole number.
  while (poll(&ready, 1, StartTimeoutMs) > 0) {
    char c = 0;
    if (read(Fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

} // namespace

bool HasProgram(const std::string& Name) {
  return std::system(("command -v " + Name + " >/dev/null 2>&1").c_str()) == 0;
}

TVirtualDisplay::TVirtualDisplay() {
  if (!HasProgram("Xvfb")) {
    problem_ = "Xvfb is not installed";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    problem_ = "no pipe for Xvfb";
    return;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, a child that dies gives end of file at once instead of a
  // full timeout.
  close(fds[1]);
  const std::string number = pid > 0 ? ReadDisplayNumber(fds[0]) : std::string();
  close(fds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    // A failed fork leaves -1, which kill() would take as every process it may signal.
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return;
  }
  pid_ = pid;
  if (const char* display = std::getenv("DISPLAY")) {
    had_display_ = true;
    previous_display_ = display;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

TVirtualDisplay::~TVirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (had_display_) setenv("DISPLAY", previous_display_.c_str(), 1);
  else unsetenv("DISPLAY");
}

} // namespace corvane::test
