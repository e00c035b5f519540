#pragma once

// TCorvaneBadge: a small rounded label (a pill, a circle or a rectangle with a short text)
// that is either an ordinary child or floats over a target control, anchored on one of its
// corners or edges.
//
//   Badge.cpp          properties, construction, loading, streaming, painting
//   BadgeClasses.cpp   the badge-* classes of its class string: colours and corner shape
//   BadgeGeometry.cpp  sizing to the text, attaching to and positioning over the target
//   BadgePulse.cpp     the pulse: the opacity fading out and back on the application clock

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Shapes.h>

#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

class TCorvaneCSS;
class TFloatAnimation;
class TFmxObject;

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

class TCorvaneBadge : public TRectangle {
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
  // The style-class record; its badge-* classes set the colours and the corner shape.
  TCorvaneCSS& CorvaneCSS();
  [[nodiscard]] const TCorvaneCSS& CorvaneCSS() const;
  // Copies the given record; the badge keeps its own.
  void SetCorvaneCSS(const TCorvaneCSS& Value);
  // The height given at creation.
  [[nodiscard]] float DefaultHeight() const { return FDefaultHeight; }
  void SetDefaultHeight(float Value) { FDefaultHeight = Value; }
  [[nodiscard]] virtual float GetDefaultHeight() const { return FDefaultHeight; }
  // The width follows the text.
  [[nodiscard]] bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  // The corner radius follows the height: a circle for a short text, a pill for a long one.
  [[nodiscard]] bool AutoRadius() const { return FAutoRadius; }
  void SetAutoRadius(bool Value);
  // Horizontal padding on each side of the text. It hides the control's TBounds padding,
  // which stays reachable as TControl::Padding().
  [[nodiscard]] float Padding() const { return FPadding; }
  void SetPadding(float Value);
  [[nodiscard]] float BorderRadius() const { return FBorderRadius; }
  void SetBorderRadius(float Value);
  [[nodiscard]] float FontSize() const { return FFontSize; }
  void SetFontSize(float Value);
  [[nodiscard]] bool FloatingMode() const { return FFloatingMode; }
  void SetFloatingMode(bool Value);
  // Not owned; the badge is told when the target is destroyed and then lets go of it.
  [[nodiscard]] TControl* TargetControl() const { return FTargetControl; }
  void SetTargetControl(TControl* Value);
  [[nodiscard]] TBadgePosition BadgePosition() const { return FBadgePosition; }
  void SetBadgePosition(TBadgePosition Value);
  [[nodiscard]] float OffsetX() const { return FOffsetX; }
  void SetOffsetX(float Value);
  [[nodiscard]] float OffsetY() const { return FOffsetY; }
  void SetOffsetY(float Value);
  // Pulsing fades the opacity out and back; PulsateCount pulses, 0 for endless.
  [[nodiscard]] bool PulsateEnabled() const { return FPulsateEnabled; }
  void SetPulsateEnabled(bool Value);
  [[nodiscard]] int PulsateCount() const { return FPulsateCount; }
  void SetPulsateCount(int Value);
  // Pulses finished in the current run.
  [[nodiscard]] int CurrentPulseCount() const { return FCurrentPulseCount; }
  [[nodiscard]] int LayoutIndex() const;
  void SetLayoutIndex(int Value);
  // A layout indicator shows a child's layout index in design mode.
  [[nodiscard]] bool IsLayoutIndicator() const { return FIsLayoutIndicator; }
  void SetIsLayoutIndicator(bool Value) { FIsLayoutIndicator = Value; }
  // Fired when the text changes at run time.
  [[nodiscard]] TNotifyEvent OnTextChange() const { return FOnTextChange; }
  void SetOnTextChange(TNotifyEvent Value) { FOnTextChange = std::move(Value); }

  // In floating mode: attach to the target again and recompute the position.
  void RefreshFloatingPosition();
  // Brings the badge to the front three times in a row and shows it.
  void ForceToFront();
  void StartPulsate();
  void StopPulsate();

  void Loaded() override;
  // A layout indicator streams no children; the pulse is never streamed.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) const override;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Paint(TCanvas& Canvas) override;
  void Resize() override;

private:
  // BadgeGeometry.cpp
  void AutoSizeBadge();
  [[nodiscard]] float MeasureTextWidth() const;
  void PositionOverTarget();
  void AttachToTarget();
  void DetachFromTarget();
  void AdoptTargetAsParent();
  void ReturnToOriginalParent();
  [[nodiscard]] bool IsFloatingOverTarget() const { return FFloatingMode && FTargetControl != nullptr; }

  // BadgeClasses.cpp
  void ApplyBadgeClasses();
  void CSSChanged(TObject* Sender);

  // BadgePulse.cpp
  void CreatePulseAnimation();
  void ConfigurePulseAnimation();
  void PulseFinished(TObject* Sender);
  [[nodiscard]] bool OwnerIsDestroying() const { return Owner() != nullptr && Owner()->IsDestroying(); }
  void DestroyPulseAnimation();

  // Badge.cpp
  void ApplyBadgeColours();
  void SetCornerRadii(float Radius);
  void AskParentLayoutToUpdate();

  std::string FText;
  TAlphaColor FBadgeColor = 0xFF0000FF;
  TAlphaColor FTextColor = 0xFFFFFFFF;
  std::unique_ptr<TCorvaneCSS> FCorvaneCSS;
  float FDefaultHeight = 24;
  bool FAutoSize = true;
  float FPadding = 6;
  float FBorderRadius = 4;
  float FFontSize = 12;
  bool FAutoRadius = true;
  bool FFloatingMode = false;
  TControl* FTargetControl = nullptr;
  TBadgePosition FBadgePosition = TBadgePosition::bpTopRight;
  float FOffsetX = 0;
  float FOffsetY = 0;
  // The parent before attaching to the target; not owned, forgotten when it dies.
  TFmxObject* FOriginalParent = nullptr;
  TNotifyEvent FOnTextChange;
  bool FIsLayoutIndicator = false;
  TFloatAnimation* FPulsateAnimation = nullptr; // owned, a child of the badge
  bool FPulsateEnabled = false;
  int FPulsateCount = 0;
  int FCurrentPulseCount = 0;
  bool FPulsateStarting = false;        // re-entrancy guard of StartPulsate
  bool FNeedsRuntimeSizeUpdate = false; // size again at the next paint
  bool FUpdatingSize = false;           // re-entrancy guard of AutoSizeBadge
};

} // namespace corvane
