#pragma once

// A virtual X display (Xvfb) for the tests that open real windows: started on a free display
// number, named in DISPLAY for the test's lifetime, and stopped afterwards.

#include <string>
#include <sys/types.h>

namespace corvane::test {

class TVirtualDisplay {
public:
  TVirtualDisplay();
  ~TVirtualDisplay();
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  // False when Xvfb is not installed or did not start; Problem() says why.
  [[nodiscard]] bool Running() const { return pid_ > 0; }
  [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
  pid_t pid_ = -1;
  std::string problem_;
  std::string previous_display_;
  bool had_display_ = false;
};

// Whether a program can be found on the PATH.
bool HasProgram(const std::string& Name);

} // namespace corvane::test
