/*
 * Stores the settings of effects and decides which glow a control shows at the moment of asking. A
 * setter that changes something ends in EffectChanged, which asks the parent control to repaint.
 * The trigger stays plain text until FindGlow calls TriggerHolds, which parses it and reads the
 * control's state afresh, so no stored result can go stale.
 */
#include <corvane/platform/Effects.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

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

void TEffect::SetTrigger(const std::string& Value) {
  if (trigger_ == Value) return;
  trigger_ = Value;
  EffectChanged();
}

namespace {

struct TControlState {
  std::string_view Name;
  bool (*Read)(const TControl&);
};

// The run-time states a trigger may name besides published Boolean properties.
constexpr TControlState TriggerStates[] = {
    {"IsMouseOver", [](const TControl& c) { return c.IsMouseOver(); }},
    {"IsFocused", [](const TControl& c) { return c.IsFocused(); }},
    {"IsPressed", [](const TControl& c) { return c.IsPressed(); }},
    {"IsVisible", [](const TControl& c) { return c.Visible(); }},
    {"Enabled", [](const TControl& c) { return c.Enabled(); }},
};

std::optional<bool> ReadTriggerValue(std::string_view Text) {
  if (SameTextAscii(Text, "true")) return true;
  if (SameTextAscii(Text, "false")) return false;
  return std::nullopt;
}

// The table is searched before the published properties, so a name in both is read through the
// table. An unknown name or a property that is not Boolean gives no value.
std::optional<bool> ReadControlState(const TControl& Control, std::string_view Name) {
  for (const TControlState& state : TriggerStates)
    if (SameTextAscii(state.Name, Name)) return state.Read(Control);
  const TPropertyInfo* property = Control.ClassInfo().FindProperty(Name);
  if (property == nullptr || property->Kind != TPropertyKind::Boolean) return std::nullopt;
  const TPropertyValue value = property->Get(Control);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

} // namespace

bool TEffect::TriggerHolds(const TControl& Control) const {
  const std::string_view trigger = TrimView(trigger_);
  const auto equals = trigger.find('=');
  if (trigger.empty() || equals == std::string_view::npos) return true;
  const std::optional<bool> wanted = ReadTriggerValue(TrimView(trigger.substr(equals + 1)));
  const std::optional<bool> actual = ReadControlState(Control, TrimView(trigger.substr(0, equals)));
  // Only two known values that differ hide the effect: "IsFocused = false" fails while the control
  // has focus, but "IsFocused=yes" leaves wanted empty and holds either way.
  return !wanted || !actual || *wanted == *actual;
}

void TEffect::EffectChanged() {
  // The cast gives null for an effect without a parent or under something that is not a control,
  // and then there is nothing to repaint.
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
  // NaN is caught first because std::clamp would pass it through. Comparing after the clamp means
  // that 12 set over a stored 9 counts as no change and asks for no repaint.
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
  // The search stops at the first match, so glows do not add up; a disabled effect is passed over
  // without reading its trigger.
  for (TFmxObject* child : Control.Children())
    if (auto* glow = dynamic_cast<TGlowEffect*>(child); glow != nullptr && glow->Enabled() && glow->TriggerHolds(Control))
      return glow->Glow();
  return std::nullopt;
}

} // namespace corvane
