// The badge's properties, construction, loading, streaming and painting. Sizing to the text
// and floating over the target are in BadgeGeometry.cpp, the badge classes in
// BadgeClasses.cpp, the pulse in BadgePulse.cpp.

#include <corvane/controls/Badge.h>

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/types/CorvaneCSS.h>

#include <exception>

namespace corvane {

const TClassInfo& TCorvaneBadge::StaticClassInfo() {
  using C = TCorvaneBadge;
  // A Single is not written to a form file when it is 0.
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneBadge", &TRectangle::StaticClassInfo())
          .Creatable()
          .Property("Text", &C::Text, &C::SetText, std::string{})
          .Color("BadgeColor", &C::BadgeColor, &C::SetBadgeColor, 0xFF0000FF)
          .Color("TextColor", &C::TextColor, &C::SetTextColor, 0xFFFFFFFF)
          .SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
          .Property("DefaultHeight", &C::DefaultHeight, &C::SetDefaultHeight, 0.0F)
          .Property("AutoSize", &C::AutoSize, &C::SetAutoSize, true)
          .Property("AutoRadius", &C::AutoRadius, &C::SetAutoRadius, true)
          .Property("Padding", &C::Padding, &C::SetPadding, 0.0F)
          .Property("BorderRadius", &C::BorderRadius, &C::SetBorderRadius, 0.0F)
          .Property("FontSize", &C::FontSize, &C::SetFontSize, 0.0F)
          .Property("FloatingMode", &C::FloatingMode, &C::SetFloatingMode, false)
          .Property("TargetControl", &C::TargetControl, &C::SetTargetControl, static_cast<TControl*>(nullptr))
          .Property("BadgePosition", &C::BadgePosition, &C::SetBadgePosition, TBadgePosition::bpTopRight)
          .Property("OffsetX", &C::OffsetX, &C::SetOffsetX, 0.0F)
          .Property("OffsetY", &C::OffsetY, &C::SetOffsetY, 0.0F)
          .Property("PulsateEnabled", &C::PulsateEnabled, &C::SetPulsateEnabled, false)
          .Property("PulsateCount", &C::PulsateCount, &C::SetPulsateCount, 0)
          .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1)
          .Property("IsLayoutIndicator", &C::IsLayoutIndicator, &C::SetIsLayoutIndicator, false)
          .Event("OnTextChange", &C::OnTextChange, &C::SetOnTextChange)
          .Build();
  return info;
}

TCorvaneBadge::TCorvaneBadge(TComponent* AOwner) : TRectangle(AOwner) {
  CreatePulseAnimation();
  try {
    FCorvaneCSS = std::make_unique<TCorvaneCSS>(this);
    // Hooked here as well as in Loaded, so that a badge made in code follows its classes too.
    FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneBadge::CSSChanged));
  } catch (const std::exception&) {
    // The badge works without classes.
  }
  SetWidth(50);
  SetHeight(FDefaultHeight);
  Fill().SetColor(FBadgeColor);
  Stroke().SetKind(TBrushKind::None);
  SetCornerRadii(FBorderRadius);
}

// A dying badge is not moved back to its original parent: that parent would only lay out a
// child that is about to go.
TCorvaneBadge::~TCorvaneBadge() {
  BeforeDestruction();
  DestroyPulseAnimation();
  if (FCorvaneCSS) FCorvaneCSS->SetOnChange({});
}

// ---- Style-class record and layout index ----

// A badge always has a record unless creating one failed; then it is made on first use.
TCorvaneCSS& TCorvaneBadge::CorvaneCSS() {
  if (!FCorvaneCSS) {
    FCorvaneCSS = std::make_unique<TCorvaneCSS>(this);
    FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneBadge::CSSChanged));
  }
  return *FCorvaneCSS;
}

const TCorvaneCSS& TCorvaneBadge::CorvaneCSS() const { return const_cast<TCorvaneBadge*>(this)->CorvaneCSS(); }

void TCorvaneBadge::SetCorvaneCSS(const TCorvaneCSS& Value) {
  CorvaneCSS().Assign(Value);
  if (IsLoading()) return;
  ApplyBadgeClasses();
  ApplyBadgeColours();
}

int TCorvaneBadge::LayoutIndex() const { return GetControlLayoutIndex(this); }
void TCorvaneBadge::SetLayoutIndex(int Value) { SetControlLayoutIndex(this, Value); }

// ---- Properties ----

void TCorvaneBadge::SetText(const std::string& Value) {
  if (IsDestroying()) return;
  // The designer re-sizes on every write, even of the same text.
  if (!IsDesigning() && Value == FText) return;
  FText = Value;
  if (FAutoSize) AutoSizeBadge();
  // Painting measures again, with the fonts the screen really has.
  if (FAutoSize && !IsDesigning() && !IsLoading()) FNeedsRuntimeSizeUpdate = true;
  if (IsFloatingOverTarget()) PositionOverTarget();
  if (IsDesigning()) return;
  FOnTextChange(this);
  Repaint();
}

void TCorvaneBadge::SetBadgeColor(TAlphaColor Value) {
  if (Value == FBadgeColor) return;
  FBadgeColor = Value;
  ApplyBadgeColours();
}

void TCorvaneBadge::SetTextColor(TAlphaColor Value) {
  if (Value == FTextColor) return;
  FTextColor = Value;
  Repaint();
}

void TCorvaneBadge::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  if (FAutoSize) AutoSizeBadge();
}

void TCorvaneBadge::SetAutoRadius(bool Value) {
  if (Value == FAutoRadius) return;
  FAutoRadius = Value;
  if (FAutoRadius)
    AutoSizeBadge();
  else
    SetCornerRadii(FBorderRadius);
}

void TCorvaneBadge::SetPadding(float Value) {
  if (SameValue(Value, FPadding)) return;
  FPadding = Value;
  if (FAutoSize) AutoSizeBadge();
  Repaint();
}

void TCorvaneBadge::SetBorderRadius(float Value) {
  if (SameValue(Value, FBorderRadius)) return;
  FBorderRadius = Value;
  SetCornerRadii(FBorderRadius);
  Repaint();
}

void TCorvaneBadge::SetFontSize(float Value) {
  if (SameValue(Value, FFontSize)) return;
  FFontSize = Value;
  if (FAutoSize) AutoSizeBadge();
  Repaint();
}

void TCorvaneBadge::SetFloatingMode(bool Value) {
  if (Value == FFloatingMode) return;
  FFloatingMode = Value;
  if (FFloatingMode)
    AttachToTarget();
  else
    DetachFromTarget();
}

void TCorvaneBadge::SetBadgePosition(TBadgePosition Value) {
  if (Value == FBadgePosition) return;
  FBadgePosition = Value;
  if (FFloatingMode) PositionOverTarget();
}

void TCorvaneBadge::SetOffsetX(float Value) {
  if (SameValue(Value, FOffsetX)) return;
  FOffsetX = Value;
  if (FFloatingMode) PositionOverTarget();
}

void TCorvaneBadge::SetOffsetY(float Value) {
  if (SameValue(Value, FOffsetY)) return;
  FOffsetY = Value;
  if (FFloatingMode) PositionOverTarget();
}

// ---- Colours and shape ----

void TCorvaneBadge::SetCornerRadii(float Radius) {
  SetXRadius(Radius);
  SetYRadius(Radius);
}

void TCorvaneBadge::ApplyBadgeColours() {
  Fill().SetColor(FBadgeColor);
  SetCornerRadii(FBorderRadius);
  if (!IsLoading() && !IsDestroying()) Repaint();
}

// ---- Framework events ----

void TCorvaneBadge::Loaded() {
  TRectangle::Loaded();
  if (!IsDesigning() && !Stored()) {
    // A badge that a form file does not describe (an indicator left behind) stays hidden.
    SetVisible(false);
    SetHitTest(false);
    SetEnabled(false);
    return;
  }
  if (FCorvaneCSS) FCorvaneCSS->SetOnChange(TNotifyEvent(this, &TCorvaneBadge::CSSChanged));
  ApplyBadgeClasses();
  AskParentLayoutToUpdate();
  ApplyBadgeColours();
  if (FAutoSize) {
    AutoSizeBadge();
    if (!IsDesigning()) FNeedsRuntimeSizeUpdate = true;
  }
  if (IsFloatingOverTarget()) {
    AttachToTarget();
    PositionOverTarget();
  }
  if (FPulsateEnabled && !IsDesigning()) StartPulsate();
}

void TCorvaneBadge::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
  if (FIsLayoutIndicator) return;
  TRectangle::GetChildren(Proc, Root);
}

void TCorvaneBadge::Resize() {
  // The OnResize handler may free the badge.
  const TDestructionWatch alive(*this);
  TRectangle::Resize();
  if (!alive) return;
  if (FAutoSize && !IsLoading() && !FUpdatingSize) AutoSizeBadge();
  AskParentLayoutToUpdate();
}

void TCorvaneBadge::AskParentLayoutToUpdate() {
  if (auto* layout = dynamic_cast<TCorvaneLayout*>(Parent())) layout->UpdateLayout();
}

void TCorvaneBadge::Notification(TComponent* AComponent, TOperation Operation) {
  TRectangle::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FOriginalParent) FOriginalParent = nullptr;
  if (AComponent != FTargetControl) return;
  FTargetControl = nullptr;
  if (FFloatingMode) SetFloatingMode(false); // back to the original parent, if there is one
  // Without one the badge still leaves: the dying target would take its children along.
  if (Parent() == AComponent) SetParent(nullptr);
}

// ---- Painting ----

void TCorvaneBadge::Paint(TCanvas& Canvas) {
  TRectangle::Paint(Canvas);
  if (IsLoading() || IsDestroying()) return;
  if (FNeedsRuntimeSizeUpdate && FAutoSize) {
    FNeedsRuntimeSizeUpdate = false;
    AutoSizeBadge();
    if (IsFloatingOverTarget()) PositionOverTarget();
  }
  if (FText.empty()) return;
  TCanvasStateSaver saved(Canvas);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(FTextColor);
  Canvas.Font().SetFamily(TFont::DefaultFamily);
  Canvas.Font().SetSize(FFontSize);
  Canvas.Font().SetStyle(TFontStyles{});
  const TRectF textRect{FPadding, 0, Width() - FPadding, Height()};
  Canvas.FillText(textRect, FText, false, 1, TTextAlign::Center, TTextAlign::Center);
}

} // namespace corvane
