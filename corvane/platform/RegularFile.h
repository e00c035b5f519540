#pragma once

// Reading a file named by a form or a user. The name may be anything: a device that never
// ends (/dev/zero), a named pipe that never delivers, a loop of symbolic links, a file of
// gigabytes. Only a regular file within the size limit is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Why a file was not read.
struct TFileProblem {
  enum class TKind : std::uint8_t {
    Unreadable, // it could not be opened or read: Error says why
    Directory,
    OtherKind,  // a pipe, a device, a socket: KindName says which
    TooLarge,   // Size bytes or more, over the limit
  };
  TKind Kind = TKind::Unreadable;
  int Error = 0;
  std::string_view KindName;
  std::uintmax_t Size = 0;
};

struct TFileRead {
  std::vector<std::uint8_t> Bytes;
  std::optional<TFileProblem> Problem; // set when nothing was read
};

// The bytes of the file, or why they were not read.
TFileRead TryReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes);

// The problem in words: "no such file", "not a regular file but a pipe", "too large: ...".
std::string DescribeFileProblem(const TFileProblem& Problem, std::uintmax_t MaxBytes);

// The bytes of the file. Anything else throws corvane::Exception
// "<Action> \"<FileName>\": <reason>", the reason saying what was found.
std::vector<std::uint8_t> ReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes,
                                          std::string_view Action);

} // namespace corvane
