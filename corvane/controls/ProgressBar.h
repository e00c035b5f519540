#pragma once

// TCorvaneProgressBar: a bar filled from the left in proportion to its value, with an
// optional text in the middle ("42 %"). In the indeterminate mode, for work of unknown
// length, a segment runs across the bar on the application clock instead. Colours and
// shape come from the style controller's progress-bar styles.

#include <corvane/controls/RangeControl.h>

namespace corvane {

class TFloatAnimation;

class TCorvaneProgressBar : public TCorvaneRangeControl {
  CORVANE_CLASS(TCorvaneProgressBar)
public:
  // Seconds for the running segment to cross the bar once.
  static constexpr float SweepSeconds = 1.5F;
  // The running segment's share of the bar's width.
  static constexpr float SweepShare = 0.3F;

  explicit TCorvaneProgressBar(TComponent* AOwner);
  ~TCorvaneProgressBar() override;
  void Loaded() override;

  [[nodiscard]] bool Indeterminate() const { return FIndeterminate; }
  void SetIndeterminate(bool Value);
  // Where the running segment is, 0 to 1; what the indeterminate mode animates.
  [[nodiscard]] float SweepPosition() const { return FSweepPosition; }
  void SetSweepPosition(float Value);
  [[nodiscard]] bool IsSweeping() const;

  // The filled part of the bar: the value's share, or the running segment.
  [[nodiscard]] TRectF FilledRect() const;

protected:
  void Paint(TCanvas& Canvas) override;
  void VisibleChanged() override;

private:
  void UpdateSweep();
  void PaintText(TCanvas& Canvas, float Opacity) const;

  bool FIndeterminate = false;
  float FSweepPosition = 0;
  TFloatAnimation* FSweep = nullptr; // owned as a child
};

} // namespace corvane
