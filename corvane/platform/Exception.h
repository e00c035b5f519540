#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// Every failure the library reports to its caller. what() is the library's message,
// character for character, so callers may compare it.
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace corvane
