// The value, range and text of the progress bar and the progress circle.

#include <corvane/controls/RangeControl.h>

#include <corvane/platform/Exception.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace corvane {

namespace {

// Infinities and NaN are stopped here because the clamping and comparing further on would give no
// usable range or fraction with them.
void RequireFinite(double Value, std::string_view Name) {
  if (!std::isfinite(Value)) throw Exception(std::string(Name) + " must be a finite number");
}

// A number as a person writes it: no decimals when it is whole, else up to two.
std::string PlainNumber(double Value) {
  // The bound keeps llround well inside the range of long long.
  if (Value == std::round(Value) && std::abs(Value) < 1e15) return std::to_string(std::llround(Value));
  // to_string writes six decimals, so 2.5 comes out as "2.500000" and is cut to "2.5"; 0.001
  // rounds to zero and leaves "0.", whose point goes too.
  std::string text = std::to_string(std::round(Value * 100) / 100);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// The search resumes behind the inserted text, so a replacement is never itself searched.
void ReplaceAll(std::string& Text, std::string_view Placeholder, const std::string& Replacement) {
  for (std::size_t at = Text.find(Placeholder); at != std::string::npos;
       at = Text.find(Placeholder, at + Replacement.size()))
    Text.replace(at, Placeholder.size(), Replacement);
}

} // namespace

void TCorvaneRangeControl::SetMin(double Value) {
  RequireFinite(Value, "Min");
  // From 0 to 100, a Min of 150 makes the range 150 to 150, and StoreValue then lifts the value to
  // 150.
  ApplyRange(Value, std::max(Value, FMax));
}

void TCorvaneRangeControl::SetMax(double Value) {
  RequireFinite(Value, "Max");
  ApplyRange(std::min(Value, FMin), Value);
}

void TCorvaneRangeControl::ApplyRange(double NewMin, double NewMax) {
  if (NewMin == FMin && NewMax == FMax) return;
  FMin = NewMin;
  FMax = NewMax;
  // While loading, the value is left alone, since the other limit may still be to come; Loaded
  // clamps it.
  if (IsLoading()) return;
  RepaintUnlessLoading();
  StoreValue(FValue); // last: its OnChange may free the control
}

void TCorvaneRangeControl::SetValue(double Value) {
  RequireFinite(Value, "Value");
  if (IsLoading()) {
    FValue = Value;
    return;
  }
  StoreValue(Value);
}

// std::clamp needs FMin <= FMax, which SetMin and SetMax keep. The comparison follows the
// clamping, so setting 120 when the value already stands at a Max of 100 raises no event.
void TCorvaneRangeControl::StoreValue(double Value) {
  const double clamped = std::clamp(Value, FMin, FMax);
  if (clamped == FValue) return;
  FValue = clamped;
  RepaintUnlessLoading();
  FOnChange(this);
}

void TCorvaneRangeControl::Loaded() {
  TCorvaneThemedControl::Loaded();
  // Assigned directly, so that a correction after loading raises no OnChange.
  FValue = std::clamp(FValue, FMin, FMax);
}

double TCorvaneRangeControl::Fraction() const {
  const double span = FMax - FMin;
  return span > 0 ? std::clamp((FValue - FMin) / span, 0.0, 1.0) : 0.0;
}

void TCorvaneRangeControl::SetShowText(bool Value) {
  if (Value == FShowText) return;
  FShowText = Value;
  RepaintUnlessLoading();
}

void TCorvaneRangeControl::SetTextFormat(const std::string& Value) {
  if (Value == FTextFormat) return;
  FTextFormat = Value;
  RepaintUnlessLoading();
}

std::string TCorvaneRangeControl::DisplayText() const {
  std::string text = FTextFormat;
  // Halves go to the even neighbour, as every rounding of the library does.
  ReplaceAll(text, "{percent}", std::to_string(static_cast<long long>(std::nearbyint(Fraction() * 100))));
  ReplaceAll(text, "{value}", PlainNumber(FValue));
  ReplaceAll(text, "{min}", PlainNumber(FMin));
  ReplaceAll(text, "{max}", PlainNumber(FMax));
  return text;
}

} // namespace corvane
