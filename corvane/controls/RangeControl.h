#pragma once

// The part the progress bar and the progress circle share: a value between a minimum and a
// maximum, the fraction of the way it has come, and the text shown with it.

#include <corvane/controls/ThemedControl.h>
#include <corvane/platform/Event.h>

#include <string>

namespace corvane {

class TCorvaneRangeControl : public TCorvaneThemedControl {
public:
  // "{percent}" is the whole percentage, "{value}", "{min}" and "{max}" the numbers.
  static constexpr const char* DefaultTextFormat = "{percent} %";

  using TCorvaneThemedControl::TCorvaneThemedControl;

  // A form file may give Value before Min and Max: the value is held within the range once
  // all three are read.
  void Loaded() override;

  // The three numbers refuse what is not a finite number (corvane::Exception). Moving Min
  // above Max takes Max along, and the other way round; Value is held within the two.
  [[nodiscard]] double Min() const { return FMin; }
  void SetMin(double Value);
  [[nodiscard]] double Max() const { return FMax; }
  void SetMax(double Value);
  [[nodiscard]] double Value() const { return FValue; }
  void SetValue(double Value);
  // 0 at Min, 1 at Max (0 when the two are equal).
  [[nodiscard]] double Fraction() const;

  [[nodiscard]] bool ShowText() const { return FShowText; }
  void SetShowText(bool Value);
  [[nodiscard]] const std::string& TextFormat() const { return FTextFormat; }
  void SetTextFormat(const std::string& Value);
  // TextFormat with its placeholders filled in: "42 %".
  [[nodiscard]] std::string DisplayText() const;

  // Raised when Value changes (also when a new range moves it), except while loading.
  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
  // Stores the range and clamps the value into it.
  void ApplyRange(double NewMin, double NewMax);
  void StoreValue(double Value);

  double FMin = 0;
  double FMax = 100;
  double FValue = 0;
  bool FShowText = false;
  std::string FTextFormat = DefaultTextFormat;
  TNotifyEvent FOnChange;
};

// The published properties of the range: Min, Max, Value, ShowText, TextFormat, OnChange.
// ShowTextDefault is what the control's constructor sets.
template <class C>
TClassInfoBuilder<C>& AddRangeProperties(TClassInfoBuilder<C>& Builder, bool ShowTextDefault) {
  using TNumber = double (C::*)() const;
  return Builder.Property("Min", static_cast<TNumber>(&C::Min), &C::SetMin, 0.0)
      .Property("Max", static_cast<TNumber>(&C::Max), &C::SetMax, 100.0)
      .Property("Value", static_cast<TNumber>(&C::Value), &C::SetValue, 0.0)
      .Property("ShowText", static_cast<bool (C::*)() const>(&C::ShowText), &C::SetShowText, ShowTextDefault)
      .Property("TextFormat", static_cast<const std::string& (C::*)() const>(&C::TextFormat), &C::SetTextFormat,
                std::string(TCorvaneRangeControl::DefaultTextFormat))
      .Event("OnChange", static_cast<TNotifyEvent (C::*)() const>(&C::OnChange), &C::SetOnChange);
}

} // namespace corvane
