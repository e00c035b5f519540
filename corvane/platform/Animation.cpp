/*
 * Moves a named property of the parent object along a curve, driven by frames from the
 * application. Start fixes the starting value and time and registers with the application;
 * ProcessFrame then derives the value from the elapsed time, so uneven frames do not change the
 * pace. The running flag goes with the registration: ending by Finish, StopAtCurrent or
 * destruction takes the animation out of the application's list.
 */
#include <corvane/platform/Animation.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Properties.h>

#include <cmath>
#include <numbers>

namespace corvane {

const TClassInfo& TFloatAnimation::StaticClassInfo() {
  using A = TFloatAnimation;
  static const TClassInfo info =
      TClassInfoBuilder<A>("TFloatAnimation", &TFmxObject::StaticClassInfo())
          .Creatable()
          .Property("AnimationType", &A::AnimationType, &A::SetAnimationType, TAnimationType::In)
          .Property("AutoReverse", &A::AutoReverse, &A::SetAutoReverse, false)
          .Property("Delay", &A::Delay, &A::SetDelay, 0.0f)
          .Property("Duration", &A::Duration, &A::SetDuration, 0.2f)
          .Property("Enabled", &A::Enabled, &A::SetEnabled, false)
          .Property("Interpolation", &A::Interpolation, &A::SetInterpolation, TInterpolationType::Linear)
          .Property("Inverse", &A::Inverse, &A::SetInverse, false)
          .Property("Loop", &A::Loop, &A::SetLoop, false)
          .Property("PropertyName", &A::PropertyName, &A::SetPropertyName, std::string{})
          .Property("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent, false)
          .Property("StartValue", &A::StartValue, &A::SetStartValue, 0.0f)
          .Property("StopValue", &A::StopValue, &A::SetStopValue, 0.0f)
          .Event("OnFinish", &A::OnFinish, &A::SetOnFinish)
          .Event("OnProcess", &A::OnProcess, &A::SetOnProcess)
          .Build();
  return info;
}

TFloatAnimation::TFloatAnimation(TComponent* AOwner) : TFmxObject(AOwner) {}

TFloatAnimation::~TFloatAnimation() {
  BeforeDestruction();
  if (running_) Application().UnregisterAnimation(this);
}

void TFloatAnimation::SetEnabled(bool Value) {
  if (Value == enabled_) return;
  enabled_ = Value;
  // While loading, the flag is only recorded, since properties such as the duration may not have
  // been read yet; Loaded starts the animation.
  if (IsLoading()) return;
  if (enabled_)
    Start();
  else
    StopAtCurrent();
}

void TFloatAnimation::Loaded() {
  TFmxObject::Loaded();
  if (enabled_) Start();
}

void TFloatAnimation::Start() {
  if (IsDestroying()) return;
  from_ = inverse_ ? stop_value_ : start_value_;
  // The start value stays as the fallback when there is no parent or the property does not hold a
  // double.
  if (start_from_current_ && Parent() != nullptr) {
    const TPropertyValue current = GetPropertyValue(*Parent(), property_name_);
    if (auto* d = std::get_if<double>(&current)) from_ = static_cast<float>(*d);
  }
  started_at_ = Application().Clock().Now();
  // Starting again while running restarts the clock without registering a second time.
  if (!running_) Application().RegisterAnimation(this);
  running_ = true;
  // Without a delay the starting value shows at once, not on the next frame. With one, the
  // property keeps its value until the delay has passed.
  if (delay_ <= 0) ApplyValue(from_);
}

void TFloatAnimation::Stop() {
  if (!running_) return;
  const float to = inverse_ ? start_value_ : stop_value_;
  // A reversing animation ends where it began, so its final value is from_.
  ApplyValue(auto_reverse_ ? from_ : to);
  Finish();
}

void TFloatAnimation::StopAtCurrent() {
  if (!running_) return;
  running_ = false;
  Application().UnregisterAnimation(this);
}

void TFloatAnimation::Finish() {
  // The state is cleared before the handler runs, so OnFinish may call Start to run the animation
  // again.
  running_ = false;
  Application().UnregisterAnimation(this);
  on_finish_(this);
}

float TFloatAnimation::Interpolate(float t) const {
  auto curveIn = [this](float x) -> float {
    switch (interpolation_) {
    case TInterpolationType::Linear: return x;
    case TInterpolationType::Quadratic: return x * x;
    case TInterpolationType::Cubic: return x * x * x;
    case TInterpolationType::Sinusoidal: return 1 - std::cos(x * std::numbers::pi_v<float> / 2);
    }
    return x;
  };
  // Out is the In curve turned round, and InOut joins two half-size copies. With Quadratic, 0.25
  // gives 0.0625 for In, 0.4375 for Out and 0.125 for InOut.
  switch (animation_type_) {
  case TAnimationType::In: return curveIn(t);
  case TAnimationType::Out: return 1 - curveIn(1 - t);
  case TAnimationType::InOut: return t < 0.5f ? curveIn(2 * t) / 2 : 1 - curveIn(2 - 2 * t) / 2;
  }
  return t;
}

void TFloatAnimation::ProcessFrame(TMilliseconds Now) {
  if (!running_) return;
  const double durationMs = std::max(0.0, double(duration_) * 1000);
  const double elapsed = Now - started_at_ - double(delay_) * 1000;
  if (elapsed < 0) return;
  const double cycle = auto_reverse_ ? 2 * durationMs : durationMs;
  const bool done = !loop_ && elapsed >= cycle;
  // A finished run is pinned to the end of its cycle, because fmod would wrap it back to 0. On the
  // way back the position is mirrored: with a duration of 200 ms and auto-reverse, 300 ms becomes
  // 100 ms, a fraction of 0.5.
  double position = cycle > 0 ? (done ? cycle : std::fmod(elapsed, cycle)) : 0;
  if (auto_reverse_ && position > durationMs) position = cycle - position;
  // A zero or negative duration goes straight to the target and avoids dividing by zero.
  const float fraction = durationMs > 0 ? float(position / durationMs) : 1.0f;
  const float to = inverse_ ? start_value_ : stop_value_;
  ApplyValue(from_ + (to - from_) * Interpolate(std::clamp(fraction, 0.0f, 1.0f)));
  on_process_(this);
  // An OnProcess handler may already have stopped the animation; testing running_ again keeps
  // OnFinish from running twice.
  if (done && running_) Finish();
}

void TFloatAnimation::ApplyValue(float Value) {
  if (Parent() == nullptr || property_name_.empty()) return;
  SetPropertyValue(*Parent(), property_name_, static_cast<double>(Value));
}

} // namespace corvane
