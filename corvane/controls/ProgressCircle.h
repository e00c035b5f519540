#pragma once

// TCorvaneProgressCircle: a ring filled clockwise from the top in proportion to its value,
// a dot marking where the fill ends, and the text in the middle ("42 %"). Colours, the
// ring's thickness and the dot's size come from the style controller's progress-circle
// styles. A layout gives it 120 pixels of height unless an alignment class lets it keep
// its own.

#include <corvane/controls/RangeControl.h>

namespace corvane {

class TCorvaneProgressCircle : public TCorvaneRangeControl {
  CORVANE_CLASS(TCorvaneProgressCircle)
public:
  explicit TCorvaneProgressCircle(TComponent* AOwner);
  ~TCorvaneProgressCircle() override;

  // The square the ring is drawn in: the largest one centred in the control, inset so that
  // the ring's stroke and the dot stay inside.
  [[nodiscard]] TRectF RingRect() const;
  // The centre of the dot that ends the fill.
  [[nodiscard]] TPointF IndicatorCentre() const;

protected:
  void Paint(TCanvas& Canvas) override;

private:
  [[nodiscard]] float Inset() const;
};

} // namespace corvane
