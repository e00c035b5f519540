#pragma once

// TFormatSettings: how decimal numbers are written in class strings and markup. There is one
// set, held by the application object (Application().FormatSettings()), so that every
// reader and writer of decimals agrees on the separator.

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct TFormatSettings {
  char DecimalSeparator = '.'; // between the whole and the fractional digits
};

// Text as a decimal number written with Settings' separator ("12.5", "-3", "1e2"); nothing
// for unreadable text, text with anything left over, and results that are not finite.
std::optional<double> ReadDecimal(std::string_view Text, const TFormatSettings& Settings);

// Value in the shortest form that reads back to it, with Settings' separator.
std::string FormatDecimal(double Value, const TFormatSettings& Settings);

} // namespace corvane
