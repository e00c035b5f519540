// The advanced button's pointer, focus and click state machine. Three flags drive its
// colours: hovered, pressed and selected. Each handler runs the framework's own handling
// first.
//
// A click handler may free the button; every step after one that can run application code
// checks that the button still exists before it touches it again.

#include <corvane/controls/AdvancedButton.h>

#include <corvane/platform/ComponentLink.h>

#include <exception>

namespace corvane {

namespace {

// Whether an object survives the code run while this watch is held.
class TLifeWatch {
public:
  explicit TLifeWatch(TComponent* Object) { link_.Set(Object); }
  [[nodiscard]] bool Alive() const { return link_.Get() != nullptr; }

private:
  TComponentLink link_;
};

} // namespace

bool TCorvaneAdvancedButton::IsInside(float X, float Y) const {
  return X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
}

void TCorvaneAdvancedButton::DoMouseEnter() {
  TControl::DoMouseEnter();
  FIsHovered = true;
  if (!FHoverEffect) return;
  SetCursor(TCursor::crHandPoint);
  UpdateAppearance();
  UpdateGlowEffect();
}

void TCorvaneAdvancedButton::DoMouseLeave() {
  TControl::DoMouseLeave();
  if (!FGroupName.empty()) return; // a group member keeps its flags
  FIsHovered = false;
  FIsPressed = false;
  SetCursor(TCursor::crDefault);
  if (!FHoverEffect) return;
  UpdateAppearance();
  UpdateGlowEffect();
}

void TCorvaneAdvancedButton::MouseMove(TShiftState Shift, float X, float Y) {
  TControl::MouseMove(Shift, X, Y);
  if (IsDestroying() || Parent() == nullptr) return;
  const bool inside = IsInside(X, Y);
  const bool wasHovered = FIsHovered;
  FIsHovered = inside;
  if (!FHoverEffect) return;
  if (inside && !wasHovered) {
    SetCursor(TCursor::crHandPoint);
    UpdateAppearance();
  } else if (!inside && wasHovered) {
    FIsPressed = false;
    SetCursor(TCursor::crDefault);
    UpdateAppearance();
  }
}

void TCorvaneAdvancedButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TControl::MouseDown(Button, Shift, X, Y);
  if (IsDestroying() || Parent() == nullptr || Button != TMouseButton::mbLeft) return;
  FIsPressed = true;
  if (!FHoverEffect) return;
  UpdateAppearance();
  UpdateGlowEffect();
}

void TCorvaneAdvancedButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (IsDestroying() || Parent() == nullptr || Button != TMouseButton::mbLeft) {
    TControl::MouseUp(Button, Shift, X, Y);
    return;
  }
  const bool wasPressed = FIsPressed;
  FIsPressed = false;
  const bool inside = IsInside(X, Y);
  const bool latchedInGroup = FStaysDown && !FGroupName.empty();
  if (wasPressed && (!inside || !latchedInGroup)) {
    UpdateAppearance();
    UpdateGlowEffect();
  }
  const TLifeWatch watch(this);
  TControl::MouseUp(Button, Shift, X, Y); // delivers Click for a release inside
  if (!watch.Alive() || !inside || !latchedInGroup) return;
  try {
    UpdateAppearance();
    UpdateGlowEffect();
  } catch (const std::exception&) {
    // The selection stays as the click left it.
  }
}

void TCorvaneAdvancedButton::DoEnter() {
  TControl::DoEnter();
  if (FShowFocusRing) {
    UpdateGlowEffect();
    Repaint();
  }
  UpdateBadgePulsate();
}

void TCorvaneAdvancedButton::DoExit() {
  const TLifeWatch watch(this);
  TControl::DoExit();
  if (!watch.Alive()) return;
  FIsHovered = false;
  FIsPressed = false;
  SetCursor(TCursor::crDefault);
  ApplyFocusLossHeight();
  if (!FShowFocusRing && !FHoverEffect) return;
  UpdateAppearance();
  UpdateGlowEffect();
}

// Lowers the click guard on every way out, unless the click freed the button.
class TCorvaneAdvancedButton::TClickScope {
public:
  explicit TClickScope(TCorvaneAdvancedButton& Button) : button_(Button) {
    link_.Set(&Button);
    button_.FProcessingClick = true;
  }
  ~TClickScope() {
    if (ButtonAlive()) button_.FProcessingClick = false;
  }
  TClickScope(const TClickScope&) = delete;
  TClickScope& operator=(const TClickScope&) = delete;
  [[nodiscard]] bool ButtonAlive() const { return link_.Get() != nullptr; }

private:
  TCorvaneAdvancedButton& button_;
  TComponentLink link_;
};

// 1. A latching or grouped button becomes selected (a click never clears the selection).
// 2. An action runs instead of OnClick; a disabled TAction runs nothing.
// 3. Otherwise OnClick.
// The framework's own click adds nothing: the button keeps its own event and action link.
void TCorvaneAdvancedButton::Click() {
  if (FProcessingClick) return;
  const TClickScope scope(*this);
  if ((FStaysDown || !FGroupName.empty()) && !FIsSelected) {
    FIsSelected = true;
    DeselectGroupSiblings();
    if (!scope.ButtonAlive()) return;
    UpdateAppearance();
    UpdateGlowEffect();
    Repaint();
  }
  if (TBasicAction* action = Action()) {
    if (auto* custom = dynamic_cast<TCustomAction*>(action)) custom->SetActionComponent(this);
    const auto* plain = dynamic_cast<TAction*>(action);
    if (plain == nullptr || plain->Enabled()) action->Execute();
  } else {
    FOnClick(this);
  }
}

} // namespace corvane
