#pragma once

// Effects: objects that decorate the control they are children of. TGlowEffect draws a
// soft halo in GlowColor around everything its parent paints (the scene applies it when it
// composites the parent's layer).

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/FmxObject.h>

#include <optional>
#include <string>

namespace corvane {

class TControl;

class TEffect : public TFmxObject {
  CORVANE_CLASS(TEffect)
public:
  explicit TEffect(TComponent* AOwner);

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  // The condition under which the effect shows, as "Name=true" or "Name=false": a state of
  // the control it decorates (IsMouseOver, IsFocused, IsPressed, IsVisible, Enabled) or a
  // Boolean property that control publishes (IsSelected). Empty: always. A trigger that
  // names nothing readable is ignored, so the effect shows as if it had none.
  [[nodiscard]] const std::string& Trigger() const { return trigger_; }
  void SetTrigger(const std::string& Value);
  // Whether the trigger holds on Control now.
  [[nodiscard]] bool TriggerHolds(const TControl& Control) const;

protected:
  // Asks the decorated control to repaint.
  void EffectChanged();

private:
  bool enabled_ = true;
  std::string trigger_;
};

class TGlowEffect : public TEffect {
  CORVANE_CLASS(TGlowEffect)
public:
  static constexpr TAlphaColor DefaultGlowColor = 0xFFFFD700;
  static constexpr float DefaultSoftness = 0.4F;
  static constexpr float DefaultOpacity = 0.9F;

  explicit TGlowEffect(TComponent* AOwner);

  [[nodiscard]] TAlphaColor GlowColor() const { return glow_.Color; }
  void SetGlowColor(TAlphaColor Value);
  [[nodiscard]] float Softness() const { return glow_.Softness; }
  // Clamped to 0..9.
  void SetSoftness(float Value);
  [[nodiscard]] float Opacity() const { return glow_.Opacity; }
  // Clamped to 0..1.
  void SetOpacity(float Value);

  [[nodiscard]] const TGlow& Glow() const { return glow_; }

private:
  TGlow glow_{DefaultGlowColor, DefaultSoftness, DefaultOpacity};
};

// The glow of the first enabled glow effect among Control's children whose trigger holds,
// if any.
std::optional<TGlow> FindGlow(const TControl& Control);

} // namespace corvane
