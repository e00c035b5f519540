// Painting, indicators, highlighting and interaction: row colours, the children's layout
// indicator badges, the highlight frame, the button behaviour with its colours and hit
// testing, mouse presses and taps, and re-applying height classes. The design-time
// breakpoint indicator and context menu have files of their own.

#include <corvane/layout/Layout.h>

#include <corvane/controls/Badge.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/layout/ChildKinds.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/HitTestManager.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/Timer.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/FlagGuard.h>

#include <cmath>
#include <exception>

namespace corvane {

// ---- Painting ----

void TCorvaneLayout::Paint(TCanvas& Canvas) {
  if (IsDestroying()) return;
  // In design mode painting corrects edit heights instead of realigning, and only the controls for
  // which CorrectEditHeight returns true are repainted.
  if (IsDesigning() && !FUpdating) {
    for (TControl* control : ValidControls())
      if (CorrectEditHeight(control)) control->Repaint();
  }
  // At run time the layout is realigned on the way to painting. The FUpdating test keeps a paint
  // that arrives in the middle of an update from starting another pass.
  if (!IsDesigning() && !FUpdating && !IsLoading()) Realign();
  // The row colours go over the container's fill, which would hide them, and inside its
  // stroke, which they must not cover.
  TRectangle::Paint(Canvas);
  if ((FEvenRowColour != 0 || FOddRowColour != 0) && !FRowRects.empty()) {
    TCanvasStateSaver saved(Canvas);
    // A stroke 4 thick insets the clip by 2 on each side; without a stroke the colours may reach
    // the edge of the shape rectangle.
    const float stroke = Stroke().Kind() == TBrushKind::None ? 0 : Stroke().Thickness() / 2;
    Canvas.IntersectClipRect(ShapeRect().Inflate(-stroke, -stroke));
    for (std::size_t row = 0; row < FRowRects.size(); ++row) {
      // Rows count from 0 here, so the first row takes FEvenRowColour. A colour of 0 means none
      // and leaves the container's fill showing.
      const TAlphaColor colour = row % 2 == 1 ? FOddRowColour : FEvenRowColour;
      if (colour == 0) continue;
      Canvas.Fill().SetKind(TBrushKind::Solid);
      Canvas.Fill().SetColor(colour);
      Canvas.FillRect(FRowRects[row], 1);
    }
  }
  if (IsDesigning()) PaintBreakpointIndicator(Canvas);
}

// ---- Layout indicator badges ----

void TCorvaneLayout::SetShowLayoutIndicators(bool Value) {
  // Outside the designer, or while loading, a request to show indicators is dropped rather than
  // remembered for later.
  if (!IsDesigning() || IsLoading()) {
    FShowLayoutIndicators = false;
    return;
  }
  if (FShowLayoutIndicators == Value) return;
  FShowLayoutIndicators = Value;
  UpdateLayoutIndicators();
}

void TCorvaneLayout::UpdateLayoutIndicators() {
  try {
    // Here badges that already exist are hidden but not freed, and no new ones are made.
    if (!IsDesigning() || IsLoading()) {
      for (TFmxObject* object : Children()) {
        const TCorvaneCSS* record = FindExistingControlCSS(corvane::AsControl(object));
        if (auto* badge = record == nullptr ? nullptr : ClassCast<TControl>(record->GetLayoutIndicatorBadge()))
          badge->SetVisible(false);
      }
      return;
    }
    if (IsDestroying() || IsReading() || FIsRemovingControl) return;
    // The walk runs over a copy, since making, raising or freeing a badge may change the
    // container's own child list.
    const std::vector<TFmxObject*> children = Children();
    for (TFmxObject* object : children) {
      auto* child = corvane::AsControl(object);
      if (child == nullptr || child->IsDestroying()) continue;
      // Indicator badges can turn up among the children themselves; without this test a badge
      // would be given a badge of its own.
      if (const auto* badge = ClassCast<TCorvaneBadge>(child); badge != nullptr && badge->IsLayoutIndicator())
        continue;
      TCorvaneCSS* record = GetControlCorvaneCSS(child);
      if (record == nullptr) continue;
      const int index = GetControlLayoutIndex(child);
      // While indicators are on, a child with a negative index is passed over, and a badge it
      // already has stays as it is.
      if (FShowLayoutIndicators && index >= 0) {
        auto* badge = ClassCast<TCorvaneBadge>(record->EnsureLayoutIndicatorBadge());
        if (badge != nullptr && (badge->Text() != std::to_string(index) || !badge->Visible())) {
          badge->SetText(std::to_string(index));
          badge->SetVisible(true);
          badge->BringToFront();
        }
      } else if (!FShowLayoutIndicators) {
        record->FreeLayoutIndicatorBadge();
      }
    }
  } catch (const std::exception&) {
    // The remaining children keep their old badges.
  }
}

// ---- Highlight ----

void TCorvaneLayout::HighlightControl(TControl* Control) {
  // During suspension only the wish is recorded; ResumeHighlighting checks the control again
  // before it shows a frame.
  if (FHighlightingSuspended) {
    FHighlightedControl = Control;
    return;
  }
  ClearHighlight();
  if (Control == nullptr || Control->Parent() != this || Control->IsDestroying()) return;
  FHighlightedControl = Control;
  if (FHighlightOverlay == nullptr) {
    FHighlightOverlay = new TRectangle(this); // owned by the container as a component
    FHighlightOverlay->SetStored(false);
    FHighlightOverlay->Stroke().SetColor(0xFFFFA500);
    FHighlightOverlay->Stroke().SetThickness(3);
    FHighlightOverlay->Fill().SetColor(0);
    FHighlightOverlay->SetHitTest(false);
    FHighlightOverlay->SetLocked(true);
    FHighlightOverlay->SetVisible(false);
  }
  FHighlightOverlay->SetParent(this);
  // The frame stands 2 outside the control on every side: a control at 10, 10 sized 100 by 40 gets
  // a frame at 8, 8 sized 104 by 44.
  FHighlightOverlay->SetBounds(Control->Position().X() - 2, Control->Position().Y() - 2, Control->Width() + 4,
                               Control->Height() + 4);
  FHighlightOverlay->BringToFront();
  FHighlightOverlay->SetVisible(true);
}

void TCorvaneLayout::ClearHighlight() {
  FHighlightedControl = nullptr;
  if (FHighlightOverlay == nullptr) return;
  FHighlightOverlay->SetVisible(false);
  // During suspension the overlay is kept, hidden, so that ResumeHighlighting can show it again;
  // otherwise it is freed and the next highlight builds a new one.
  if (FHighlightingSuspended) return;
  TRectangle* overlay = FHighlightOverlay;
  // The member is cleared before the delete, so code that runs during the destruction finds no
  // overlay instead of a half-destroyed one.
  FHighlightOverlay = nullptr;
  delete overlay;
}

void TCorvaneLayout::SuspendHighlighting() {
  FHighlightingSuspended = true;
  if (FHighlightOverlay != nullptr) FHighlightOverlay->SetVisible(false);
}

void TCorvaneLayout::ResumeHighlighting() {
  FHighlightingSuspended = false;
  TControl* control = FHighlightedControl;
  if (control == nullptr) return;
  // The control may have been moved to another parent during the suspension, in which case the
  // highlight is forgotten.
  if (control->IsDestroying() || control->Parent() != this) {
    FHighlightedControl = nullptr;
    return;
  }
  if (FHighlightOverlay == nullptr) return;
  FHighlightOverlay->SetBounds(control->Position().X() - 2, control->Position().Y() - 2, control->Width() + 4,
                               control->Height() + 4);
  FHighlightOverlay->BringToFront();
  FHighlightOverlay->SetVisible(true);
}

// ---- Behaviour ----

void TCorvaneLayout::SetBehaviour(TBehaviour Value) {
  FBehaviour = Value;
  // In the designer the value is only stored, so the children's hit testing and the remembered
  // colour stay untouched.
  if (IsDesigning()) return;
  if (Value == TBehaviour::bhButton) {
    THitTestManager::ToggleAll(*this, false);
    // The fill at the moment of the switch becomes the colour the button returns to after hovering
    // or a click.
    FStandardColor = Fill().Color();
  } else if (FHitTestsSaved) {
    HTManager->RestoreStates();
  }
}

void TCorvaneLayout::LayoutMouseEnter(TObject* /*Sender*/) {
  if (FBehaviour != TBehaviour::bhButton) return;
  // A fill that is neither the hover nor the clicked colour was set from elsewhere, so it is taken
  // as the new standard colour before hovering covers it.
  if (Fill().Color() != FHoverColor && Fill().Color() != FClickedColor) FStandardColor = Fill().Color();
  Fill().SetColor(FHoverColor);
}

void TCorvaneLayout::LayoutMouseLeave(TObject* /*Sender*/) {
  // Only the hover colour is undone; a fill changed while the mouse was inside is left alone.
  if (FBehaviour == TBehaviour::bhButton && Fill().Color() == FHoverColor) Fill().SetColor(FStandardColor);
}

// ---- Mouse and tap ----

void TCorvaneLayout::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (IsDesigning() && FLayoutIndicesCorrupted) {
    TRectangle::MouseDown(Button, Shift, X, Y);
    return;
  }
  // The container takes the press for itself or a child, but the application's own
  // handler hears of it first; it may free the container.
  if (const TMouseEvent handler = OnMouseDown()) {
    // The handler is held in a local, and no member may be touched after the call until the watch
    // confirms that the container still exists.
    const TDestructionWatch alive(*this);
    handler(this, Button, Shift, X, Y);
    if (!alive) return;
  }
  FMouseInteracting = true;
  FRecentMouseInteraction = true;
  // The interaction ends through the timer on every way out.
  struct TEndInteraction {
    // The destructor runs on each return below, after the click handlers. With a timer the flag
    // outlasts the press; without one it drops at once.
    TCorvaneLayout& Layout;
    ~TEndInteraction() {
      if (Layout.FLayoutTimer) Layout.ArmTimer(TNotifyEvent(&Layout, &TCorvaneLayout::MouseInteractionEnded), 100);
      else Layout.FMouseInteracting = false;
    }
  } endInteraction{*this};
  if (IsDesigning() && Button == TMouseButton::mbRight && FContextMenu != nullptr) {
    PopupContextMenu(X, Y);
    return;
  }
  if (FBehaviour == TBehaviour::bhButton) {
    const TAlphaColor saved = FStandardColor;
    Fill().SetColor(FClickedColor);
    // The click is completed inside the press: the base MouseUp and OnClick both run here, while
    // the fill shows FClickedColor.
    TRectangle::MouseUp(Button, Shift, X, Y);
    if (OnClick()) OnClick()(this);
    // A fill set by a handler becomes the new standard colour and stays. If the fill is still
    // FClickedColor, the standard colour from before the click is put back and then painted.
    if (Fill().Color() == FClickedColor) FStandardColor = saved;
    else FStandardColor = Fill().Color();
    if (Fill().Color() == FClickedColor) Fill().SetColor(FStandardColor);
    return;
  }
  // bhLayout: the press goes to the child under the point, labels apart.
  TControl* child = ControlAtPoint({X, Y});
  // The parent is tested because OnClick is raised directly on the child, and only for kinds whose
  // policy takes forwarded clicks.
  if (child != nullptr && !child->IsDestroying() && child->Parent() == this && PolicyOf(*child).TakesForwardedClicks &&
      child->OnClick())
    child->OnClick()(child);
}

TControl* TCorvaneLayout::ControlAtPoint(TPointF Point) const {
  const std::vector<TFmxObject*>& children = Children();
  // The walk goes from the last child to the first, so where children overlap the later one wins.
  // Edges count as inside on all four sides, so a point on a shared edge also goes to the later
  // child.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = corvane::AsControl(*it);
    if (child == nullptr || !child->Visible() || !child->HitTest() || !IsLayoutChild(child)) continue;
    const TPointF local{Point.X - child->Position().X(), Point.Y - child->Position().Y()};
    if (local.X >= 0 && local.X <= child->Width() && local.Y >= 0 && local.Y <= child->Height()) return child;
  }
  return nullptr;
}

void TCorvaneLayout::Tap(const TPointF& Point) {
  if (FBehaviour != TBehaviour::bhButton) return;
  const TAlphaColor saved = FStandardColor;
  TRectangle::Tap(Point);
  // Only the remembered colour is settled here, by the same rule as after a mouse press; the fill
  // itself is not set back.
  FStandardColor = Fill().Color() == FClickedColor ? saved : Fill().Color();
}

// ---- Height classes ----

void TCorvaneLayout::ApplyHeightClassesToControl(TControl* Control, const std::string& HeightClasses) {
  if (Control == nullptr) return;
  const std::vector<std::string> words = SplitClasses(HeightClasses);
  if (!words.empty()) ApplyHeightClassTokens(Control, words);
}

void TCorvaneLayout::RefreshHeightClasses() {
  if (FUpdating || IsDestroying()) return;
  // While the flag is held, height changes that lead to a paint do not realign the container, and
  // a nested call of this method returns at once.
  TFlagGuard updating(FUpdating);
  // Order matters for viewport heights: they measure siblings where they stand now, so a height
  // set on one child counts for those after it.
  for (TControl* control : ValidControls()) {
    const TCorvaneCSS* record = GetControlCorvaneCSS(control);
    if (record == nullptr) continue;
    const std::vector<std::string> words = SplitClasses(record->GetEffectiveCSS());
    if (!words.empty()) ApplyHeightClassTokens(control, words);
  }
}

} // namespace corvane
