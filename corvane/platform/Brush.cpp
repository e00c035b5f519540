/*
 * Holds the settings for filling and stroking and publishes them as properties. Setters ignore a
 * value that is already in place and otherwise call Changed, which runs the owner's hook and then
 * OnChanged. Kind and Color are compared with defaults kept in each brush, while Thickness and
 * Dash have the same defaults, 1 and Solid, for every stroke brush.
 */
#include <corvane/platform/Brush.h>

#include <corvane/platform/Geometry.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TBrush::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TBrush> builder("TBrush", &TPersistent::StaticClassInfo());
    // Kind is stored when it differs from the default this brush was made with.
    builder.PropertyNoDefault("Kind", &TBrush::Kind, &TBrush::SetKind)
        .StoredWhen([](const TBrush& b) { return b.Kind() != b.DefaultKind(); });
    TClassInfo built = builder.Build();
    // Color travels as a colour and, like Kind, is compared with the instance's default.
    TPropertyInfo color;
    color.Name = "Color";
    color.Kind = TPropertyKind::Color;
    color.Get = [](const TObject& o) -> TPropertyValue {
      // The colour travels as a signed 64-bit number, so opaque black, 0xFF000000, stays the
      // positive value 4278190080.
      return std::int64_t{static_cast<const TBrush&>(o).Color()};
    };
    color.Set = [](TObject& o, const TPropertyValue& v) {
      static_cast<TBrush&>(o).SetColor(TPropertyTraits<TAlphaColor>::FromValue(v));
    };
    color.StoredWhen = [](const TObject& o) {
      const auto& b = static_cast<const TBrush&>(o);
      return b.Color() != b.DefaultColor();
    };
    built.AddProperty(std::move(color));
    return built;
  }();
  return info;
}

TBrush::TBrush(TBrushKind DefaultKind, TAlphaColor DefaultColor)
    : color_(DefaultColor), default_color_(DefaultColor), kind_(DefaultKind), default_kind_(DefaultKind) {}

void TBrush::SetKind(TBrushKind Value) {
  if (kind_ == Value) return;
  kind_ = Value;
  Changed();
}

void TBrush::SetColor(TAlphaColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  Changed();
}

void TBrush::Assign(const TPersistent& Source) {
  auto* other = dynamic_cast<const TBrush*>(&Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  // Both fields are compared and then both set before the single notification, so a handler cannot
  // see the new kind with the old colour. The defaults and handlers of this brush stay its own.
  if (kind_ == other->kind_ && color_ == other->color_) return;
  kind_ = other->kind_;
  color_ = other->color_;
  Changed();
}

const TClassInfo& TStrokeBrush::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TStrokeBrush> builder("TStrokeBrush", &TBrush::StaticClassInfo());
    builder.Property("Thickness", &TStrokeBrush::Thickness, &TStrokeBrush::SetThickness, 1.0F)
        .Property("Dash", &TStrokeBrush::Dash, &TStrokeBrush::SetDash, TStrokeDash::Solid);
    return builder.Build();
  }();
  return info;
}

TStrokeBrush::TStrokeBrush(TBrushKind DefaultKind, TAlphaColor DefaultColor)
    : TBrush(DefaultKind, DefaultColor) {}

void TStrokeBrush::SetThickness(float Value) {
  // Clamping comes before the comparison, so setting -5 on a brush whose thickness is already 0 is
  // no change.
  Value = std::max(Value, 0.0F);
  if (SameValue(thickness_, Value)) return;
  thickness_ = Value;
  Changed();
}

void TStrokeBrush::SetDash(TStrokeDash Value) {
  if (dash_ == Value) return;
  dash_ = Value;
  Changed();
}

void TStrokeBrush::Assign(const TPersistent& Source) {
  if (auto* other = dynamic_cast<const TStrokeBrush*>(&Source)) {
    // Must be worked out before the fields are overwritten below.
    const bool same = SameValue(thickness_, other->thickness_) && dash_ == other->dash_;
    thickness_ = other->thickness_;
    dash_ = other->dash_;
    // TBrush::Assign reports a change only for kind and colour; report ours here.
    if (!same) Changed();
  }
  // Also reached for a plain TBrush source, which supplies kind and colour and leaves thickness
  // and dash alone. Between stroke brushes that differ in both parts, Changed runs twice, the
  // first time with the old kind and colour still in place.
  TBrush::Assign(Source);
}

} // namespace corvane
