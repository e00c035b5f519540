#pragma once

// Reading a form file named by the user. The name may be anything: a directory, a device
// that never ends (/dev/zero), a named pipe that never delivers, a file of gigabytes. Only a
// regular file within the size limit is read; everything else is refused with one line that
// names the file, before any of it is read or laid out.

#include <corvane/platform/FormLexer.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace corvane::host {

// The largest form file read unless the user allows more; a form of thousands of controls
// is well under a megabyte.
inline constexpr std::uintmax_t DefaultMaxFormFileBytes = std::uintmax_t{16} << 20;

struct TInputLimits {
  std::uintmax_t MaxFileBytes = DefaultMaxFormFileBytes;
  // The longest string in one property value (a label's text, a class string).
  std::size_t MaxStringBytes = DefaultMaxFormStringBytes;
};

// Adds --max-file-size and --max-string-size (bytes, or with a unit: 64MiB) to a command.
void AddInputLimitOptions(CLI::App& Command, TInputLimits& Limits);

// The text of a form file. A missing, unreadable, non-regular or too large file throws
// EInputProblem naming it.
std::string ReadFormText(const std::filesystem::path& Path, const TInputLimits& Limits);

} // namespace corvane::host
