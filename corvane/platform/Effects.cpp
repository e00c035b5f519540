#include <corvane/platform/Effects.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <cmath>

namespace corvane {

const TClassInfo& TEffect::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TEffect> builder("TEffect", &TFmxObject::StaticClassInfo());
    builder.Property("Enabled", &TEffect::Enabled, &TEffect::SetEnabled, true)
        .Property("Trigger", &TEffect::Trigger, &TEffect::SetTrigger, std::string());
    return builder.Build();
  }();
  return info;
}

TEffect::TEffect(TComponent* AOwner) : TFmxObject(AOwner) {}

void TEffect::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  EffectChanged();
}

void TEffect::EffectChanged() {
  if (auto* control = dynamic_cast<TControl*>(Parent())) control->Repaint();
}

const TClassInfo& TGlowEffect::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TGlowEffect> builder("TGlowEffect", &TEffect::StaticClassInfo());
    builder.Creatable()
        .Color("GlowColor", &TGlowEffect::GlowColor, &TGlowEffect::SetGlowColor, DefaultGlowColor)
        .Property("Softness", &TGlowEffect::Softness, &TGlowEffect::SetSoftness, DefaultSoftness)
        .Property("Opacity", &TGlowEffect::Opacity, &TGlowEffect::SetOpacity, DefaultOpacity);
    return builder.Build();
  }();
  return info;
}

TGlowEffect::TGlowEffect(TComponent* AOwner) : TEffect(AOwner) {}

void TGlowEffect::SetGlowColor(TAlphaColor Value) {
  if (glow_.Color == Value) return;
  glow_.Color = Value;
  EffectChanged();
}

void TGlowEffect::SetSoftness(float Value) {
  Value = std::isnan(Value) ? 0 : std::clamp(Value, 0.0F, 9.0F);
  if (SameValue(glow_.Softness, Value)) return;
  glow_.Softness = Value;
  EffectChanged();
}

void TGlowEffect::SetOpacity(float Value) {
  Value = std::isnan(Value) ? 0 : std::clamp(Value, 0.0F, 1.0F);
  if (SameValue(glow_.Opacity, Value)) return;
  glow_.Opacity = Value;
  EffectChanged();
}

std::optional<TGlow> FindGlow(const TControl& Control) {
  for (TFmxObject* child : Control.Children())
    if (auto* glow = dynamic_cast<TGlowEffect*>(child); glow != nullptr && glow->Enabled()) return glow->Glow();
  return std::nullopt;
}

} // namespace corvane
