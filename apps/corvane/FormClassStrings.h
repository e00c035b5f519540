#pragma once

// Finds the class strings written in a form file (every "...CSSClasses = '...'" property)
// with their places, without loading the form, so that lint can report every problem and
// not only the first that stops a load.

#include <corvane/platform/FormError.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::host {

struct TClassStringSite {
  std::string Value;
  TFormPosition Position; // of the string literal
  // True when the literal is one plain quoted piece, so that a byte offset into Value maps
  // to a column on the literal's line.
  bool Plain = false;

  // Where the byte at Offset of Value stands in the file.
  [[nodiscard]] TFormPosition PositionOf(std::size_t Offset) const;
};

// Throws EFormError when the file cannot be split into tokens or holds a string longer than
// MaxStringBytes.
std::vector<TClassStringSite> FindClassStrings(std::string_view Text, std::string_view FileName,
                                               std::size_t MaxStringBytes);

} // namespace corvane::host
