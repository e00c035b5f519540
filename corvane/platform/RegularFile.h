#pragma once

// Reading a file named by a form or a user. The name may be anything: a device that never
// ends (/dev/zero), a named pipe that never delivers, a loop of symbolic links, a file of
// gigabytes. Only a regular file within the size limit is read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The bytes of the file. Anything else throws corvane::Exception
// "<Action> \"<FileName>\": <reason>", the reason saying what was found.
std::vector<std::uint8_t> ReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes,
                                          std::string_view Action);

} // namespace corvane
