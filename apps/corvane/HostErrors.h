#pragma once

// The two ways a command can fail besides a crash, each with its exit status: a problem in
// what the user gave the program to read (1), and a request the program cannot make sense of
// (2, the same status the command-line parser gives).

#include <stdexcept>

namespace corvane::host {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitInputProblem = 1;
inline constexpr int ExitMisuse = 2;

// A missing, unreadable or malformed form, a form that does not load. what() is the one line
// to print.
class EInputProblem : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Arguments that do not fit the input: a control name the form does not have, for example.
class EMisuse : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace corvane::host
