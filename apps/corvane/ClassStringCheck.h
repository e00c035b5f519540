#pragma once

// Checks one class string the way lint reports it: every problem, not only the first.
// Errors use the vocabulary's own messages (the setter would refuse the string); warnings
// point at classes that are accepted but do nothing in the layout, at classes that fight
// over the same setting, and at a pull-left and pull-right pair that the setter lets through
// because their spelling differs.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::host {

enum class TSeverity : std::uint8_t {
  svError,   // the class string would be refused: the form does not load
  svWarning, // accepted, but probably not what the author meant
};

struct TClassFinding {
  TSeverity Severity = TSeverity::svError;
  std::size_t Offset = 0; // byte offset of the token in the class string
  std::string Message;
};

std::vector<TClassFinding> CheckClassString(std::string_view Classes);

// The valid class closest to a refused token, when one is close enough to be a likely typo.
std::optional<std::string> SuggestClass(std::string_view Token);

} // namespace corvane::host
