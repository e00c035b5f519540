/*
 * Converts between decimal text and double with a configurable separator. The standard conversions
 * know only '.', so both directions swap the separator around them, and neither depends on the C
 * locale.
 */
#include <corvane/platform/FormatSettings.h>

#include <array>
#include <charconv>
#include <cmath>

namespace corvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> ReadDecimal(std::string_view Text, const TFormatSettings& Settings) {
  if (!Text.empty() && Text.front() == '+') Text.remove_prefix(1);
  // from_chars also reads "inf" and "nan", which no class or markup means.
  if (Text.empty() || !(Text.front() == '-' || Text.front() == Settings.DecimalSeparator || IsDigit(Text.front()))) {
    return std::nullopt;
  }
  std::string canonical(Text);
  if (Settings.DecimalSeparator != '.') {
    // With another separator a '.' is not part of a number.
    if (canonical.find('.') != std::string::npos) return std::nullopt;
    // Only the first separator is replaced: with ',' the text 1,2,3 becomes 1.2,3, and the end
    // check below refuses it.
    if (const auto at = canonical.find(Settings.DecimalSeparator); at != std::string::npos) canonical[at] = '.';
  }
  double value = 0;
  const char* end = canonical.data() + canonical.size();
  const auto [stop, error] = std::from_chars(canonical.data(), end, value, std::chars_format::general);
  // The finite check is still needed because -inf passes the first-character test above.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatDecimal(double Value, const TFormatSettings& Settings) {
  std::array<char, 64> buffer{};
  const auto [stop, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value);
  // If the conversion failed, the range is empty and so is the result.
  std::string text(buffer.data(), error == std::errc() ? stop : buffer.data());
  if (const auto at = text.find('.'); at != std::string::npos) text[at] = Settings.DecimalSeparator;
  return text;
}

} // namespace corvane
