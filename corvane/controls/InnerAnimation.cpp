/*
 * Creates animations that belong to a control and runs them at a constant speed over a 0-to-1
 * property.
 */
#include <corvane/controls/InnerAnimation.h>

#include <cmath>

namespace corvane {

TFloatAnimation* AddInnerAnimation(TFmxObject& Control, const std::string& PropertyName) {
  auto* animation = new TFloatAnimation(&Control);
  animation->SetParent(&Control);
  animation->SetStored(false);
  animation->SetPropertyName(PropertyName);
  return animation;
}

void SlideFraction(TFloatAnimation& Slide, float From, float Target, float FullSeconds) {
  Slide.StopAtCurrent();
  const float distance = std::abs(Target - From);
  if (distance <= 0) return;
  Slide.SetStartValue(From);
  Slide.SetStopValue(Target);
  // With FullSeconds at 0.2, going back from 0.5 to 0 takes 0.1 seconds.
  Slide.SetDuration(FullSeconds * distance);
  Slide.Start();
}

} // namespace corvane
