#pragma once

// TCorvaneSwitch: an on/off switch — a rounded track with a round thumb and a caption to its
// right. A click, a tap, Space or Return flips it; the thumb slides to its new side on the
// application clock. Colours come from the style controller's switch colours.

#include <corvane/controls/ToggleControl.h>
#include <corvane/platform/Event.h>

namespace corvane {

class TFloatAnimation;

class TCorvaneSwitch : public TCorvaneToggleControl {
  CORVANE_CLASS(TCorvaneSwitch)
public:
  // How long the thumb takes to cross the whole track, in seconds.
  static constexpr float SlideSeconds = 0.15F;
  static constexpr float TrackWidth = 44;
  static constexpr float TrackHeight = 24;

  explicit TCorvaneSwitch(TComponent* AOwner);
  ~TCorvaneSwitch() override;

  [[nodiscard]] bool IsChecked() const { return FIsChecked; }
  // Raises OnSwitch on a change; the thumb slides there unless the switch is loading.
  void SetIsChecked(bool Value);
  void Toggle() { SetIsChecked(!FIsChecked); }
  // Where the thumb is: 0 at the off side, 1 at the on side; what the slide animates.
  [[nodiscard]] float ThumbPosition() const { return FThumbPosition; }
  void SetThumbPosition(float Value);
  [[nodiscard]] bool IsSliding() const;

  [[nodiscard]] TNotifyEvent OnSwitch() const { return FOnSwitch; }
  void SetOnSwitch(TNotifyEvent Value) { FOnSwitch = std::move(Value); }

protected:
  void Activate() override { Toggle(); }
  [[nodiscard]] TSizeF GlyphSize() const override { return {TrackWidth, TrackHeight}; }
  [[nodiscard]] float GlyphRadius() const override { return TrackHeight / 2; }
  void PaintGlyph(TCanvas& Canvas, const TRectF& Track, float Opacity) override;
  [[nodiscard]] TAlphaColor CaptionColor() const override;

private:
  bool FIsChecked = false;
  float FThumbPosition = 0;
  TFloatAnimation* FSlide = nullptr; // owned as a child
  TNotifyEvent FOnSwitch;
};

} // namespace corvane
