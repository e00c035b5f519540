#include <corvane/controls/Badge.h>

namespace corvane {

const TClassInfo& TCorvaneBadge::StaticClassInfo() {
  // A Single is not written to a form file when it is 0.
  static const TClassInfo info =
      TClassInfoBuilder<TCorvaneBadge>("TCorvaneBadge", &TControl::StaticClassInfo())
          .Creatable()
          .Property("Text", &TCorvaneBadge::Text, &TCorvaneBadge::SetText, std::string{})
          .Color("BadgeColor", &TCorvaneBadge::BadgeColor, &TCorvaneBadge::SetBadgeColor, 0xFF0000FF)
          .Color("TextColor", &TCorvaneBadge::TextColor, &TCorvaneBadge::SetTextColor, 0xFFFFFFFF)
          .Property("AutoSize", &TCorvaneBadge::AutoSize, &TCorvaneBadge::SetAutoSize, true)
          .Property("Padding", &TCorvaneBadge::Padding, &TCorvaneBadge::SetPadding, 0.0f)
          .Property("FontSize", &TCorvaneBadge::FontSize, &TCorvaneBadge::SetFontSize, 0.0f)
          .Property("FloatingMode", &TCorvaneBadge::FloatingMode, &TCorvaneBadge::SetFloatingMode, false)
          .Property("TargetControl", &TCorvaneBadge::TargetControl, &TCorvaneBadge::SetTargetControl,
                    static_cast<TControl*>(nullptr))
          .Property("BadgePosition", &TCorvaneBadge::BadgePosition, &TCorvaneBadge::SetBadgePosition,
                    TBadgePosition::bpTopRight)
          .Property("OffsetX", &TCorvaneBadge::OffsetX, &TCorvaneBadge::SetOffsetX, 0.0f)
          .Property("OffsetY", &TCorvaneBadge::OffsetY, &TCorvaneBadge::SetOffsetY, 0.0f)
          .Property("IsLayoutIndicator", &TCorvaneBadge::IsLayoutIndicator,
                    &TCorvaneBadge::SetIsLayoutIndicator, false)
          .Build();
  return info;
}

TCorvaneBadge::TCorvaneBadge(TComponent* AOwner) : TControl(AOwner) {}

TCorvaneBadge::~TCorvaneBadge() { BeforeDestruction(); }

void TCorvaneBadge::SetText(const std::string& Value) {
  if (Value == FText) return;
  FText = Value;
  Repaint();
}

void TCorvaneBadge::SetBadgeColor(TAlphaColor Value) {
  if (Value == FBadgeColor) return;
  FBadgeColor = Value;
  Repaint();
}

void TCorvaneBadge::SetTextColor(TAlphaColor Value) {
  if (Value == FTextColor) return;
  FTextColor = Value;
  Repaint();
}

void TCorvaneBadge::SetAutoSize(bool Value) { FAutoSize = Value; }

void TCorvaneBadge::SetPadding(float Value) {
  if (SameValue(Value, FPadding)) return;
  FPadding = Value;
  Repaint();
}

void TCorvaneBadge::SetFontSize(float Value) {
  if (SameValue(Value, FFontSize)) return;
  FFontSize = Value;
  Repaint();
}

void TCorvaneBadge::SetFloatingMode(bool Value) { FFloatingMode = Value; }

void TCorvaneBadge::SetTargetControl(TControl* Value) {
  if (Value == FTargetControl) return;
  if (FTargetControl != nullptr) RemoveFreeNotification(FTargetControl);
  FTargetControl = Value;
  if (FTargetControl != nullptr) FreeNotification(FTargetControl);
}

void TCorvaneBadge::SetBadgePosition(TBadgePosition Value) { FBadgePosition = Value; }

void TCorvaneBadge::SetOffsetX(float Value) { FOffsetX = Value; }

void TCorvaneBadge::SetOffsetY(float Value) { FOffsetY = Value; }

void TCorvaneBadge::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove || AComponent != FTargetControl) return;
  FTargetControl = nullptr;
  FFloatingMode = false;
}

} // namespace corvane
