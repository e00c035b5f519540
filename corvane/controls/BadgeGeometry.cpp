// The badge's geometry: its width following its text (a circle for a short text, a pill for
// a long one), and, in floating mode, its place on one of nine anchor points of the target.
//
//   1. Sizing to the text
//   2. Floating over the target

#include <corvane/controls/Badge.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/TextLayout.h>
#include <corvane/types/FlagGuard.h>

#include <algorithm>
#include <exception>

namespace corvane {

// ---- 1. Sizing to the text ----

// Text is measured through the application's text layouts, the same metrics that painting
// uses, so the badge can size itself before it is first painted.
float TCorvaneBadge::MeasureTextWidth() const {
  const auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().SetSize(FFontSize);
  layout->SetText(FText);
  layout->SetWordWrap(false);
  layout->SetMaxSize({1000, Height()});
  return layout->TextWidth();
}

void TCorvaneBadge::AutoSizeBadge() {
  if (!FAutoSize || FText.empty() || FUpdatingSize) return;
  if (IsLoading() || IsDestroying()) return;
  {
    const TFlagGuard sizing(FUpdatingSize);
    try {
      const float height = Height();
      const float target = std::max(MeasureTextWidth() + 2 * FPadding, height);
      if (FAutoRadius) {
        // As wide as high makes a circle; wider, the same radius makes a pill.
        SetWidth(height >= target ? height : target);
        FBorderRadius = height / 2;
        SetCornerRadii(FBorderRadius);
      } else {
        SetWidth(target);
      }
    } catch (const std::exception&) {
      // The badge keeps its size.
    }
  }
  if (IsFloatingOverTarget()) PositionOverTarget();
}

// ---- 2. Floating over the target ----

namespace {

struct TAnchorPlacement {
  float X;
  float Y;
  TAnchors Anchors;
};

// Where a badge of Size sits inside a target of TargetSize for each anchor point, before
// the offsets; the anchors keep it on its corner or edge when the target is resized.
TAnchorPlacement PlacementFor(TBadgePosition Position, TSizeF Target, TSizeF Badge) {
  const float right = Target.Width - Badge.Width;
  const float bottom = Target.Height - Badge.Height;
  const float centreX = right / 2;
  const float centreY = bottom / 2;
  using enum TAnchorKind;
  switch (Position) {
  case TBadgePosition::bpTopLeft: return {0, 0, TAnchors{akLeft, akTop}};
  case TBadgePosition::bpTopRight: return {right, 0, TAnchors{akTop, akRight}};
  case TBadgePosition::bpBottomLeft: return {0, bottom, TAnchors{akLeft, akBottom}};
  case TBadgePosition::bpBottomRight: return {right, bottom, TAnchors{akRight, akBottom}};
  case TBadgePosition::bpTopCenter: return {centreX, 0, TAnchors{akTop}};
  case TBadgePosition::bpBottomCenter: return {centreX, bottom, TAnchors{akBottom}};
  case TBadgePosition::bpLeftCenter: return {0, centreY, TAnchors{akLeft}};
  case TBadgePosition::bpRightCenter: return {right, centreY, TAnchors{akRight}};
  case TBadgePosition::bpCenter: break;
  }
  return {centreX, centreY, TAnchors{}};
}

} // namespace

void TCorvaneBadge::PositionOverTarget() {
  if (IsDestroying() || IsLoading() || !FFloatingMode || FTargetControl == nullptr) return;
  if (FTargetControl->Parent() == nullptr) return;
  try {
    const TAnchorPlacement placement =
        PlacementFor(FBadgePosition, TSizeF{FTargetControl->Width(), FTargetControl->Height()}, TSizeF{Width(), Height()});
    SetAnchors(TAnchors{});
    SetBounds(placement.X + FOffsetX, placement.Y + FOffsetY, Width(), Height());
    SetAnchors(placement.Anchors);
    BringToFront();
  } catch (const std::exception&) {
    // The badge stays where it was.
  }
}

void TCorvaneBadge::AdoptTargetAsParent() {
  if (Parent() == FTargetControl) return;
  if (FOriginalParent == nullptr && Parent() != nullptr) {
    FOriginalParent = Parent();
    FreeNotification(FOriginalParent);
  }
  SetParent(FTargetControl);
}

void TCorvaneBadge::ReturnToOriginalParent() {
  TFmxObject* original = FOriginalParent;
  FOriginalParent = nullptr;
  SetParent(original);
}

void TCorvaneBadge::AttachToTarget() {
  if (IsDestroying() || FTargetControl == nullptr) return;
  try {
    AdoptTargetAsParent();
    SetHitTest(false);
    BringToFront();
    if (!IsLoading()) PositionOverTarget();
  } catch (const std::exception&) {
    // The badge stays where it was.
  }
}

void TCorvaneBadge::DetachFromTarget() {
  if (FOriginalParent == nullptr) return;
  try {
    ReturnToOriginalParent();
    SetHitTest(true);
    SetAnchors(TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop});
  } catch (const std::exception&) {
    // The badge stays where it was.
  }
}

void TCorvaneBadge::SetTargetControl(TControl* Value) {
  if (Value == FTargetControl) return;
  try {
    if (FTargetControl != nullptr && FTargetControl != FOriginalParent) RemoveFreeNotification(FTargetControl);
    FTargetControl = Value;
    if (FTargetControl != nullptr) FreeNotification(FTargetControl);
    // On a designer's surface the badge stays where the designer put it.
    if (!IsDesigning() || IsLoading()) {
      if (FTargetControl != nullptr) {
        AdoptTargetAsParent();
        BringToFront();
        SetHitTest(false);
      } else if (FOriginalParent != nullptr) {
        ReturnToOriginalParent();
        SetHitTest(true);
      }
    }
    if (FTargetControl != nullptr) FFloatingMode = true;
    if (IsFloatingOverTarget()) PositionOverTarget();
  } catch (const std::exception&) {
    // The badge keeps the target it has reached so far.
  }
}

void TCorvaneBadge::RefreshFloatingPosition() {
  if (!IsFloatingOverTarget()) return;
  AttachToTarget();
  PositionOverTarget();
}

void TCorvaneBadge::ForceToFront() {
  for (int i = 0; i < 3; ++i) BringToFront();
  SetVisible(true);
}

} // namespace corvane
