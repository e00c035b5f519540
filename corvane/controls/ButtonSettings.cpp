// The advanced button's badge settings and text offset: plain settings objects that report
// each change once through OnChange.

#include <corvane/controls/AdvancedButton.h>

namespace corvane {

// ---- TCorvaneButtonBadgeSettings ----

const TClassInfo& TCorvaneButtonBadgeSettings::StaticClassInfo() {
  using C = TCorvaneButtonBadgeSettings;
  // Built on the first call and shared by all later ones, so the returned reference stays valid.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneButtonBadgeSettings", &TPersistent::StaticClassInfo())
          .Property("Text", &C::Text, &C::SetText, std::string{})
          .Color("BadgeColor", &C::BadgeColor, &C::SetBadgeColor, 0xFFFF0000)
          .Property("Position", &C::Position, &C::SetPosition, TBadgePosition::bpTopRight)
          .Property("OffsetX", &C::OffsetX, &C::SetOffsetX, 8.0F)
          .Property("OffsetY", &C::OffsetY, &C::SetOffsetY, -8.0F)
          .Property("PulsateEnabled", &C::PulsateEnabled, &C::SetPulsateEnabled, false)
          .Property("PulsateCount", &C::PulsateCount, &C::SetPulsateCount, 0)
          .Build();
  return info;
}

// The common path of all the badge setters, a template because the fields differ in type.
// StoreIfDifferent's result decides whether FOnChange is raised, so storing an equal value again
// stays silent. The field is updated before the call, so a listener reads the new value.
template <class T>
void TCorvaneButtonBadgeSettings::Change(T& Field, const T& Value) {
  if (StoreIfDifferent(Field, Value)) FOnChange(this);
}

void TCorvaneButtonBadgeSettings::SetText(const std::string& Value) { Change(FText, Value); }
void TCorvaneButtonBadgeSettings::SetBadgeColor(TAlphaColor Value) { Change(FBadgeColor, Value); }
void TCorvaneButtonBadgeSettings::SetPosition(TBadgePosition Value) { Change(FPosition, Value); }
void TCorvaneButtonBadgeSettings::SetOffsetX(float Value) { Change(FOffsetX, Value); }
void TCorvaneButtonBadgeSettings::SetOffsetY(float Value) { Change(FOffsetY, Value); }
void TCorvaneButtonBadgeSettings::SetPulsateEnabled(bool Value) { Change(FPulsateEnabled, Value); }
void TCorvaneButtonBadgeSettings::SetPulsateCount(int Value) { Change(FPulsateCount, Value); }

// Copies the fields directly instead of through the setters, so that a listener gets one call
// after all seven are in place, not up to seven calls with a half-copied badge. The call comes
// even if nothing differed. FOnChange itself is not copied: the target keeps its own listener. A
// new setting must be added here too.
void TCorvaneButtonBadgeSettings::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneButtonBadgeSettings*>(&Source);
  // A source of another type is left to the base class, and no change is raised here.
  if (other == nullptr) return TPersistent::Assign(Source);
  FText = other->FText;
  FBadgeColor = other->FBadgeColor;
  FPosition = other->FPosition;
  FOffsetX = other->FOffsetX;
  FOffsetY = other->FOffsetY;
  FPulsateEnabled = other->FPulsateEnabled;
  FPulsateCount = other->FPulsateCount;
  FOnChange(this);
}

// ---- TCorvaneTextOffset ----

const TClassInfo& TCorvaneTextOffset::StaticClassInfo() {
  using C = TCorvaneTextOffset;
  static const TClassInfo info = TClassInfoBuilder<C>("TCorvaneTextOffset", &TPersistent::StaticClassInfo())
                                     .Property("Top", &C::Top, &C::SetTop, 0.0F)
                                     .Property("Bottom", &C::Bottom, &C::SetBottom, 0.0F)
                                     .Property("Left", &C::Left, &C::SetLeft, 0.0F)
                                     .Property("Right", &C::Right, &C::SetRight, 0.0F)
                                     .Build();
  return info;
}

// Needs no template, unlike the badge's version, as all four offsets are floats.
void TCorvaneTextOffset::Change(float& Field, float Value) {
  if (StoreIfDifferent(Field, Value)) FOnChange(this);
}

// Each setter raises its own change, so setting all four sides one by one can notify four times;
// Assign does it once.
void TCorvaneTextOffset::SetTop(float Value) { Change(FTop, Value); }
void TCorvaneTextOffset::SetBottom(float Value) { Change(FBottom, Value); }
void TCorvaneTextOffset::SetLeft(float Value) { Change(FLeft, Value); }
void TCorvaneTextOffset::SetRight(float Value) { Change(FRight, Value); }

// As with the badge, the sides are written directly and reported together at the end, whether or
// not they changed.
void TCorvaneTextOffset::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TCorvaneTextOffset*>(&Source);
  if (other == nullptr) return TPersistent::Assign(Source);
  FTop = other->FTop;
  FBottom = other->FBottom;
  FLeft = other->FLeft;
  FRight = other->FRight;
  FOnChange(this);
}

} // namespace corvane
