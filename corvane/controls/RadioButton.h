#pragma once

// TCorvaneRadioButton: one choice of several. Radio buttons with the same GroupName under
// the same parent form a group in which at most one is checked: checking one unchecks the
// others. A click, a tap or Space checks it (never unchecks); the arrow keys move the check
// and the focus to the next or previous member of its group. Painted in the style
// controller's button colours.

#include <corvane/controls/ToggleControl.h>
#include <corvane/platform/Event.h>

#include <string>
#include <vector>

namespace corvane {

class TCorvaneRadioButton : public TCorvaneToggleControl {
  CORVANE_CLASS(TCorvaneRadioButton)
public:
  static constexpr float CircleSize = 18;

  explicit TCorvaneRadioButton(TComponent* AOwner);
  ~TCorvaneRadioButton() override;

  [[nodiscard]] bool IsChecked() const { return FIsChecked; }
  // Checking unchecks the rest of the group. Raises OnChange on each button that changes,
  // except while loading.
  void SetIsChecked(bool Value);
  [[nodiscard]] const std::string& GroupName() const { return FGroupName; }
  // Joining a group with a checked member unchecks this button.
  void SetGroupName(const std::string& Value);
  // The members of this button's group under its parent, in the parent's order, itself
  // included.
  [[nodiscard]] std::vector<TCorvaneRadioButton*> GroupMembers();

  [[nodiscard]] TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
  void Activate() override { SetIsChecked(true); }
  [[nodiscard]] TSizeF GlyphSize() const override { return {CircleSize, CircleSize}; }
  [[nodiscard]] float GlyphRadius() const override { return CircleSize / 2; }
  void PaintGlyph(TCanvas& Canvas, const TRectF& Circle, float Opacity) override;
  [[nodiscard]] TAlphaColor CaptionColor() const override;

private:
  void UncheckOthers();
  void StoreChecked(bool Value);
  // Checks and focuses the member Step places away in the group, wrapping around.
  void MoveInGroup(int Step);

  bool FIsChecked = false;
  std::string FGroupName;
  TNotifyEvent FOnChange;
};

} // namespace corvane
