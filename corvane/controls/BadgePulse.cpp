// The badge's pulse: its opacity fades from 1 to 0.3 and back in one second, on the
// application clock, PulsateCount times (0: until stopped). Pulsing never runs on a
// designer's surface.

#include <corvane/controls/Badge.h>

#include <corvane/platform/Animation.h>
#include <corvane/types/FlagGuard.h>

#include <exception>

namespace corvane {

namespace {
constexpr float PulseFrom = 1.0F;
constexpr float PulseTo = 0.3F;
// A full pulse takes 1 second: 0.5 down to 0.3 opacity and 0.5 back to 1.
constexpr float PulseSeconds = 0.5F; // one way; the pulse reverses back
} // namespace

void TCorvaneBadge::CreatePulseAnimation() {
  auto* animation = new TFloatAnimation(this);
  animation->SetStored(false); // a form file never holds the pulse
  animation->SetParent(this);
  FPulsateAnimation = animation;
  ConfigurePulseAnimation();
  FPulsateAnimation->SetEnabled(false);
  FPulsateAnimation->SetOnFinish(TNotifyEvent(this, &TCorvaneBadge::PulseFinished));
}

void TCorvaneBadge::ConfigurePulseAnimation() {
  FPulsateAnimation->SetPropertyName("Opacity");
  FPulsateAnimation->SetStartValue(PulseFrom);
  FPulsateAnimation->SetStopValue(PulseTo);
  FPulsateAnimation->SetDuration(PulseSeconds);
  FPulsateAnimation->SetAutoReverse(true);
  // Looping stays off so that each fade out and back ends in a finish event, which PulseFinished
  // counts before it starts the next pulse.
  FPulsateAnimation->SetLoop(false);
}

void TCorvaneBadge::DestroyPulseAnimation() {
  FPulsateEnabled = false;
  FPulsateStarting = false;
  if (FPulsateAnimation == nullptr) return;
  TFloatAnimation* animation = FPulsateAnimation;
  // Cleared before the animation is taken down, so anything that reaches the pulse methods
  // meanwhile finds null and leaves it alone.
  FPulsateAnimation = nullptr;
  animation->SetOnFinish({});
  animation->SetEnabled(false);
  delete animation;
}

void TCorvaneBadge::SetPulsateEnabled(bool Value) {
  if (Value == FPulsateEnabled) return;
  FPulsateEnabled = Value;
  if (IsDesigning() || IsDestroying()) return;
  if (FPulsateEnabled)
    StartPulsate();
  else
    StopPulsate();
}

void TCorvaneBadge::SetPulsateCount(int Value) {
  if (Value == FPulsateCount) return;
  FPulsateCount = Value;
  if (IsDesigning() || IsDestroying() || !FPulsateEnabled || FPulsateAnimation == nullptr) return;
  // The count starts over.
  StopPulsate();
  StartPulsate();
}

void TCorvaneBadge::StartPulsate() {
  if (FPulsateStarting || IsDesigning() || IsDestroying() || OwnerIsDestroying()) return;
  if (FPulsateAnimation == nullptr || FPulsateAnimation->Running()) return;
  // While this is set, PulseFinished ignores a finish event raised by the starting itself, so it
  // isn't counted as a pulse.
  const TFlagGuard starting(FPulsateStarting);
  FCurrentPulseCount = 0;
  FPulsateEnabled = true;
  try {
    ConfigurePulseAnimation();
    FPulsateAnimation->SetEnabled(true);
    // Started explicitly only if enabling has not already set it running.
    if (!FPulsateAnimation->Running()) FPulsateAnimation->Start();
  } catch (const std::exception&) {
    FPulsateEnabled = false;
  }
}

void TCorvaneBadge::PulseFinished(TObject* /*Sender*/) {
  if (FPulsateStarting || FPulsateAnimation == nullptr || IsDesigning()) return;
  if (IsDestroying() || OwnerIsDestroying() || !FPulsateEnabled) return;
  ++FCurrentPulseCount;
  // With a count of 3, the first and second finish restart the animation and the third stops it. A
  // negative count stops after one pulse.
  if (FPulsateCount != 0 && FCurrentPulseCount >= FPulsateCount) {
    StopPulsate();
    return;
  }
  try {
    FPulsateAnimation->Start();
  } catch (const std::exception&) {
    FPulsateEnabled = false;
  }
}

void TCorvaneBadge::StopPulsate() {
  // Cleared first, so that a finish event raised by the calls below cannot restart the pulse.
  FPulsateEnabled = false;
  FCurrentPulseCount = 0;
  if (FPulsateAnimation != nullptr) {
    try {
      FPulsateAnimation->SetEnabled(false);
      FPulsateAnimation->Stop();
    } catch (const std::exception&) {
      // The animation is left as it is.
    }
  }
  // A stop in mid-fade would otherwise leave the badge partly transparent.
  if (!IsDestroying()) SetOpacity(1);
}

} // namespace corvane
