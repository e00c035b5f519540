#pragma once

// TCorvaneCheckBox: a box with a check mark and a caption. With AllowGrayed a click moves it
// through unchecked, checked and grayed (the third state: "some of them"); without, between
// unchecked and checked. Painted in the style controller's button colours.

#include <corvane/controls/ToggleControl.h>
#include <corvane/platform/Event.h>

#include <cstdint>

namespace corvane {

enum class TCorvaneCheckState : std::uint8_t {
  csUnchecked, // empty box
  csChecked,   // a check mark
  csGrayed,    // a bar: neither one nor the other
};

template <>
struct TEnumNames<TCorvaneCheckState> {
  static constexpr std::string_view Values[] = {"csUnchecked", "csChecked", "csGrayed"};
};

class TCorvaneCheckBox : public TCorvaneToggleControl {
  CORVANE_CLASS(TCorvaneCheckBox)
public:
  static constexpr float BoxSize = 18;

  explicit TCorvaneCheckBox(TComponent* AOwner);
  ~TCorvaneCheckBox() override;

  [[nodiscard]] TCorvaneCheckState State() const { return FState; }
  // Code may set the grayed state whatever AllowGrayed says. Raises OnChange on a change,
  // except while loading.
  void SetState(TCorvaneCheckState Value);
  [[nodiscard]] bool IsChecked() const { return FState == TCorvaneCheckState::csChecked; }
  void SetIsChecked(bool Value);
  // Whether a click reaches the grayed state.
  [[nodiscard]] bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }

  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
  void Activate() override;
  [[nodiscard]] TSizeF GlyphSize() const override { return {BoxSize, BoxSize}; }
  [[nodiscard]] float GlyphRadius() const override;
  void PaintGlyph(TCanvas& Canvas, const TRectF& Box, float Opacity) override;
  [[nodiscard]] TAlphaColor CaptionColor() const override;

private:
  TCorvaneCheckState FState = TCorvaneCheckState::csUnchecked;
  bool FAllowGrayed = false;
  TNotifyEvent FOnChange;
};

} // namespace corvane
