#pragma once

#include <corvane/platform/Clock.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/FmxObject.h>
#include <corvane/platform/Properties.h>

#include <string>

namespace corvane {

enum class TInterpolationType : std::uint8_t {
  Linear,    // constant speed
  Quadratic, // speeds up (In), slows down (Out) or both (InOut)
  Cubic,     // like Quadratic, more pronounced
  Sinusoidal // a half sine wave
};

enum class TAnimationType : std::uint8_t {
  In,    // the curve applies at the start
  Out,   // the curve applies at the end
  InOut, // at both ends
};

template <>
struct TEnumNames<TInterpolationType> {
  static constexpr std::string_view Values[] = {"Linear", "Quadratic", "Cubic", "Sinusoidal"};
};
template <>
struct TEnumNames<TAnimationType> {
  static constexpr std::string_view Values[] = {"In", "Out", "InOut"};
};

// Animates a float property of its parent, named by PropertyName (a dotted path such as
// "Opacity" or "Position.X"), from StartValue to StopValue over Duration seconds, on the
// application's clock.
class TFloatAnimation : public TFmxObject {
  CORVANE_CLASS(TFloatAnimation)
public:
  explicit TFloatAnimation(TComponent* AOwner);
  ~TFloatAnimation() override;
  void Loaded() override;

  [[nodiscard]] const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& Value) { property_name_ = Value; }
  [[nodiscard]] float StartValue() const { return start_value_; }
  void SetStartValue(float Value) { start_value_ = Value; }
  [[nodiscard]] float StopValue() const { return stop_value_; }
  void SetStopValue(float Value) { stop_value_ = Value; }
  // Seconds for one run (one direction).
  [[nodiscard]] float Duration() const { return duration_; }
  void SetDuration(float Value) { duration_ = Value; }
  // Seconds to wait after Start before the value moves.
  [[nodiscard]] float Delay() const { return delay_; }
  void SetDelay(float Value) { delay_ = Value; }
  [[nodiscard]] bool AutoReverse() const { return auto_reverse_; }
  void SetAutoReverse(bool Value) { auto_reverse_ = Value; }
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool Value) { loop_ = Value; }
  // Runs from StopValue to StartValue instead.
  [[nodiscard]] bool Inverse() const { return inverse_; }
  void SetInverse(bool Value) { inverse_ = Value; }
  // Starts from the property's current value instead of StartValue.
  [[nodiscard]] bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool Value) { start_from_current_ = Value; }
  [[nodiscard]] TInterpolationType Interpolation() const { return interpolation_; }
  void SetInterpolation(TInterpolationType Value) { interpolation_ = Value; }
  [[nodiscard]] TAnimationType AnimationType() const { return animation_type_; }
  void SetAnimationType(TAnimationType Value) { animation_type_ = Value; }
  // Setting Enabled to True starts the animation (after loading); False stops it.
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  [[nodiscard]] bool Running() const { return running_; }

  void Start();
  // Stops and moves the property to its final value, then runs OnFinish.
  void Stop();
  // Stops where it is; OnFinish is not run.
  void StopAtCurrent();

  [[nodiscard]] TNotifyEvent OnFinish() const { return on_finish_; }
  void SetOnFinish(TNotifyEvent Value) { on_finish_ = std::move(Value); }
  [[nodiscard]] TNotifyEvent OnProcess() const { return on_process_; }
  void SetOnProcess(TNotifyEvent Value) { on_process_ = std::move(Value); }

  // Called by the application on every frame while running.
  void ProcessFrame(TMilliseconds Now);

protected:

private:
  void ApplyValue(float Value);
  [[nodiscard]] float Interpolate(float Fraction) const;
  void Finish();

  std::string property_name_;
  TNotifyEvent on_finish_;
  TNotifyEvent on_process_;
  TMilliseconds started_at_ = 0;
  float start_value_ = 0;
  float stop_value_ = 0;
  float from_ = 0;
  float duration_ = 0.2f;
  float delay_ = 0;
  TInterpolationType interpolation_ = TInterpolationType::Linear;
  TAnimationType animation_type_ = TAnimationType::In;
  bool auto_reverse_ = false;
  bool loop_ = false;
  bool inverse_ = false;
  bool start_from_current_ = false;
  bool enabled_ = false;
  bool running_ = false;
};

} // namespace corvane
