#pragma once

// TCorvaneBadge: a small rounded label that can float over a target control.
//
// This is the badge's first slice: only the properties that a style-class record sets and
// reads when it manages a control's layout indicator badge. Painting, auto size, the badge
// classes, attaching to and positioning over the target, and the pulse arrive with the
// badge's own work, which extends this class.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string>

namespace corvane {

// Anchor point of a floating badge on its target.
enum class TBadgePosition : std::uint8_t {
  bpTopLeft,      // top-left corner
  bpTopRight,     // top-right corner
  bpBottomLeft,   // bottom-left corner
  bpBottomRight,  // bottom-right corner
  bpTopCenter,    // centre of the top edge
  bpBottomCenter, // centre of the bottom edge
  bpLeftCenter,   // centre of the left edge
  bpRightCenter,  // centre of the right edge
  bpCenter,       // centre of the target
};

template <>
struct TEnumNames<TBadgePosition> {
  static constexpr std::string_view Values[] = {
      "bpTopLeft",      "bpTopRight",    "bpBottomLeft",  "bpBottomRight", "bpTopCenter",
      "bpBottomCenter", "bpLeftCenter", "bpRightCenter", "bpCenter"};
};

class TCorvaneBadge : public TControl {
  CORVANE_CLASS(TCorvaneBadge)
public:
  explicit TCorvaneBadge(TComponent* AOwner);
  ~TCorvaneBadge() override;

  [[nodiscard]] const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);
  [[nodiscard]] TAlphaColor BadgeColor() const { return FBadgeColor; }
  void SetBadgeColor(TAlphaColor Value);
  [[nodiscard]] TAlphaColor TextColor() const { return FTextColor; }
  void SetTextColor(TAlphaColor Value);
  [[nodiscard]] bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  // Horizontal padding on each side of the text. It hides the control's TBounds padding,
  // which stays reachable as TControl::Padding().
  [[nodiscard]] float Padding() const { return FPadding; }
  void SetPadding(float Value);
  [[nodiscard]] float FontSize() const { return FFontSize; }
  void SetFontSize(float Value);
  [[nodiscard]] bool FloatingMode() const { return FFloatingMode; }
  void SetFloatingMode(bool Value);
  // Not owned; the badge is told when the target is destroyed and then forgets it.
  [[nodiscard]] TControl* TargetControl() const { return FTargetControl; }
  void SetTargetControl(TControl* Value);
  [[nodiscard]] TBadgePosition BadgePosition() const { return FBadgePosition; }
  void SetBadgePosition(TBadgePosition Value);
  [[nodiscard]] float OffsetX() const { return FOffsetX; }
  void SetOffsetX(float Value);
  [[nodiscard]] float OffsetY() const { return FOffsetY; }
  void SetOffsetY(float Value);
  // A layout indicator shows a child's layout index in design mode.
  [[nodiscard]] bool IsLayoutIndicator() const { return FIsLayoutIndicator; }
  void SetIsLayoutIndicator(bool Value) { FIsLayoutIndicator = Value; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  std::string FText;
  TAlphaColor FBadgeColor = 0xFF0000FF;
  TAlphaColor FTextColor = 0xFFFFFFFF;
  bool FAutoSize = true;
  float FPadding = 6;
  float FFontSize = 12;
  bool FFloatingMode = false;
  TControl* FTargetControl = nullptr;
  TBadgePosition FBadgePosition = TBadgePosition::bpTopRight;
  float FOffsetX = 0;
  float FOffsetY = 0;
  bool FIsLayoutIndicator = false;
};

} // namespace corvane
