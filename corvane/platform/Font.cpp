/*
 * Keeps a font's family, size and style, and raises OnChanged only when a value really differs.
 * Setters compare before they store, and sizes pass through BoundedFontSize first.
 */
#include <corvane/platform/Font.h>

#include <corvane/platform/FontSize.h>
#include <corvane/platform/Geometry.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TFont> builder("TFont", &TPersistent::StaticClassInfo());
    builder.Property("Family", &TFont::Family, &TFont::SetFamily, std::string(DefaultFamily))
        .Property("Size", &TFont::Size, &TFont::SetSize, DefaultSize)
        .Property("Style", &TFont::Style, &TFont::SetStyle, TFontStyles{});
    return builder.Build();
  }();
  return info;
}

void TFont::SetFamily(const std::string& Value) {
  if (family_ == Value) return;
  family_ = Value;
  Changed();
}

float BoundedFontSize(double Value) {
  if (!(Value >= MinFontSize)) return MinFontSize; // also catches NaN
  // The upper bound is applied as a double, before narrowing, so 1e300 becomes 1000 and never
  // reaches the float conversion.
  return static_cast<float>(std::min(Value, double{MaxFontSize}));
}

float BoundedFontSize(float Value) { return BoundedFontSize(double{Value}); }

void TFont::SetSize(float Value) {
  Value = BoundedFontSize(Value);
  // Compared after bounding: at size 1000, a request for 5000 changes nothing and notifies nobody.
  if (SameValue(size_, Value)) return;
  size_ = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (style_ == Value) return;
  style_ = Value;
  Changed();
}

bool TFont::Equals(const TFont& Other) const {
  return family_ == Other.family_ && SameValue(size_, Other.size_) && style_ == Other.style_;
}

void TFont::Assign(const TPersistent& Source) {
  auto* other = dynamic_cast<const TFont*>(&Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  if (Equals(*other)) return;
  // The fields are copied directly, not through the setters, so listeners hear one notification
  // and never see a half-copied font.
  family_ = other->family_;
  size_ = other->size_;
  style_ = other->style_;
  Changed();
}

} // namespace corvane
