/*
 * Implements the base visual control: geometry, docking, visibility, focus, hit testing, input
 * events and the action link. Position and size changes lead to SetBounds, which stores the
 * values, runs the resize handlers, realigns the children and then asks the parent to realign if
 * this control is docked. Realign is the gate to DoRealign: it postpones work while loading,
 * updating or already realigning. Resize handlers may destroy the control, so the resize path
 * checks a TDestructionWatch before touching it again.
 */
#include <corvane/platform/Control.h>

#include <corvane/platform/Align.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <cmath>

namespace corvane {

// ---- Sub-objects ----

const TClassInfo& TPosition::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TPosition>("TPosition", &TPersistent::StaticClassInfo())
          .Property("X", &TPosition::X, &TPosition::SetX, 0.0f)
          .Property("Y", &TPosition::Y, &TPosition::SetY, 0.0f)
          .Build();
  return info;
}

float TPosition::X() const { return owner_.x_; }
float TPosition::Y() const { return owner_.y_; }
void TPosition::SetX(float Value) { owner_.SetBounds(Value, owner_.y_, owner_.width_, owner_.height_); }
void TPosition::SetY(float Value) { owner_.SetBounds(owner_.x_, Value, owner_.width_, owner_.height_); }
void TPosition::SetPoint(TPointF Value) {
  owner_.SetBounds(Value.X, Value.Y, owner_.width_, owner_.height_);
}
void TPosition::Assign(const TPersistent& Source) {
  if (auto* other = dynamic_cast<const TPosition*>(&Source)) return SetPoint(other->Point());
  TPersistent::Assign(Source);
}

const TClassInfo& TControlSize::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TControlSize>("TControlSize", &TPersistent::StaticClassInfo())
          .PropertyNoDefault("Width", &TControlSize::Width, &TControlSize::SetWidth)
          .PropertyNoDefault("Height", &TControlSize::Height, &TControlSize::SetHeight)
          .Property("PlatformDefault", &TControlSize::PlatformDefault, &TControlSize::SetPlatformDefault, true)
          .Build();
  return info;
}

bool TControlSize::PlatformDefault() const { return owner_.size_platform_default_; }
void TControlSize::SetPlatformDefault(bool Value) { owner_.size_platform_default_ = Value; }
float TControlSize::Width() const { return owner_.width_; }
float TControlSize::Height() const { return owner_.height_; }
void TControlSize::SetWidth(float Value) { owner_.SetWidth(Value); }
void TControlSize::SetHeight(float Value) { owner_.SetHeight(Value); }
void TControlSize::Assign(const TPersistent& Source) {
  if (auto* other = dynamic_cast<const TControlSize*>(&Source))
    return owner_.SetBounds(owner_.x_, owner_.y_, other->Width(), other->Height());
  TPersistent::Assign(Source);
}

// ---- TControl ----

const TClassInfo& TControl::StaticClassInfo() {
  // The defaults here repeat the member initialisers in the header, such as Opacity 1 and TabOrder
  // -1. Change both together, so that a new control holds what the property table calls the
  // default.
  static const TClassInfo info =
      TClassInfoBuilder<TControl>("TControl", &TFmxObject::StaticClassInfo())
          .Property("Align", &TControl::Align, &TControl::SetAlign, TAlignLayout::None)
          .Property("Anchors", &TControl::Anchors, &TControl::SetAnchors,
                    TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop})
          .Property("CanFocus", &TControl::CanFocus, &TControl::SetCanFocus, false)
          .Property("ClipChildren", &TControl::ClipChildren, &TControl::SetClipChildren, false)
          .Property("Cursor", &TControl::Cursor, &TControl::SetCursor, TCursor::crDefault)
          .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
          .Property("Hint", &TControl::Hint, &TControl::SetHint, std::string{})
          .Property("HitTest", &TControl::HitTest, &TControl::SetHitTest, true)
          .Property("Locked", &TControl::Locked, &TControl::SetLocked, false)
          .SubObject("Margins", static_cast<TBounds& (TControl::*)()>(&TControl::Margins))
          .Property("Opacity", &TControl::Opacity, &TControl::SetOpacity, 1.0f)
          .SubObject("Padding", static_cast<TBounds& (TControl::*)()>(&TControl::Padding))
          .SubObject("Position", static_cast<TPosition& (TControl::*)()>(&TControl::Position))
          .SubObject("Size", static_cast<TControlSize& (TControl::*)()>(&TControl::Size))
          .Property("TabOrder", &TControl::TabOrder, &TControl::SetTabOrder, -1)
          .Property("TabStop", &TControl::TabStop, &TControl::SetTabStop, true)
          .Property("Visible", &TControl::Visible, &TControl::SetVisible, true)
          .Property("Action", &TControl::Action, &TControl::SetAction, static_cast<TBasicAction*>(nullptr))
          .Event("OnClick", &TControl::OnClick, &TControl::SetOnClick)
          .Event("OnEnter", &TControl::OnEnter, &TControl::SetOnEnter)
          .Event("OnExit", &TControl::OnExit, &TControl::SetOnExit)
          .Event("OnKeyDown", &TControl::OnKeyDown, &TControl::SetOnKeyDown)
          .Event("OnKeyUp", &TControl::OnKeyUp, &TControl::SetOnKeyUp)
          .Event("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown)
          .Event("OnMouseEnter", &TControl::OnMouseEnter, &TControl::SetOnMouseEnter)
          .Event("OnMouseLeave", &TControl::OnMouseLeave, &TControl::SetOnMouseLeave)
          .Event("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove)
          .Event("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp)
          .Event("OnMouseWheel", &TControl::OnMouseWheel, &TControl::SetOnMouseWheel)
          .Event("OnPaint", &TControl::OnPaint, &TControl::SetOnPaint)
          .Event("OnPainting", &TControl::OnPainting, &TControl::SetOnPainting)
          .Event("OnResize", &TControl::OnResize, &TControl::SetOnResize)
          .Event("OnTap", &TControl::OnTap, &TControl::SetOnTap)
          .Method("SetHeight", &TControl::SetHeight)
          .Build();
  return info;
}

TControl::TControl(TComponent* AOwner) : TFmxObject(AOwner) {
  margins_.SetChangeHook(this, [](void* self) { static_cast<TControl*>(self)->MarginsChanged(); });
  padding_.SetChangeHook(this, [](void* self) { static_cast<TControl*>(self)->PaddingChanged(); });
}

// Called here while the object is still a TControl: virtual calls made from it reach this class's
// overrides, which they would no longer do from a base destructor.
TControl::~TControl() { BeforeDestruction(); }

TControl::TSeldomUsed& TControl::SeldomUsed() {
  if (!seldom_) seldom_ = std::make_unique<TSeldomUsed>();
  return *seldom_;
}

const std::string& TControl::Hint() const {
  static const std::string none;
  return seldom_ ? seldom_->hint : none;
}

void TControl::SetHint(const std::string& Value) {
  // Without a record the hint already reads as empty, so none is made for an empty value. An
  // existing record does take the empty string, which clears the hint.
  if (!seldom_ && Value.empty()) return;
  SeldomUsed().hint = Value;
}

void TControl::DetachBeforeDestruction() {
  // Focus goes first, before the base detaches, because ResetFocus finds the form by walking up
  // through Parent().
  ResetFocus();
  TFmxObject::DetachBeforeDestruction();
}

// ---- Geometry ----

void TControl::SetWidth(float Value) { SetBounds(x_, y_, Value, height_); }
void TControl::SetHeight(float Value) { SetBounds(x_, y_, width_, Value); }

void TControl::SetBounds(float X, float Y, float AWidth, float AHeight) {
  // The component model clamps negative sizes to zero; NaN is treated the same way so that
  // no NaN geometry ever reaches a child.
  auto clampSize = [](float v) { return (std::isnan(v) || v < 0) ? 0.0f : v; };
  // Clamping comes before the comparison: a width of -5 on a control already 0 wide becomes 0 and,
  // with nothing else different, counts as no change.
  AWidth = clampSize(AWidth);
  AHeight = clampSize(AHeight);
  if (std::isnan(X)) X = 0;
  if (std::isnan(Y)) Y = 0;
  const bool moved = !SameValue(X, x_) || !SameValue(Y, y_);
  const bool sized = !SameValue(AWidth, width_) || !SameValue(AHeight, height_);
  // This return also ends layout recursion: a docked child put back where it already is asks its
  // parent for nothing.
  if (!moved && !sized) return;
  x_ = X;
  y_ = Y;
  width_ = AWidth;
  height_ = AHeight;
  if (sized) {
    // The resize handlers may free this control.
    const TDestructionWatch alive(*this);
    SizeChanged();
    if (!alive) return;
  }
  // A docked control that changes its own bounds must be placed again. A parent control in the
  // middle of a realign only notes the request and runs another round.
  if (align_ != TAlignLayout::None) RequestParentRealign();
  Repaint();
}

void TControl::SizeChanged() {
  if (IsDestroying()) return;
  const TDestructionWatch alive(*this);
  // Cleared first, so that after Resize it tells whether a handler completed a realign at the new
  // size.
  realign_settled_ = false;
  Resize();
  if (!alive) return;
  // A resize handler whose last step was a complete realign leaves this one nothing to do;
  // a container that relays its children out on every realign would do it twice.
  if (!realign_settled_) Realign();
  if (alive) on_resized_(this);
}

void TControl::Resize() { Fire(&TSeldomUsed::on_resize, this); }

void TControl::MarginsChanged() {
  if (align_ != TAlignLayout::None) RequestParentRealign();
}

void TControl::PaddingChanged() { Realign(); }

// ---- Docking ----

void TControl::SetAlign(TAlignLayout Value) {
  if (Value == align_) return;
  align_ = Value;
  // The parent's flag must be set before the parent realigns, because DoRealign places nothing
  // while it is false. Changing to None also realigns the parent, which redistributes the space.
  TellParentIfArranged();
  RequestParentRealign();
}

void TControl::SetAnchors(TAnchors Value) {
  // Anchors act on the difference between the parent's recorded size and its new one, so nothing
  // moves yet. The parent only has to know that its next pass must look at this child.
  anchors_ = Value;
  TellParentIfArranged();
}

void TControl::TellParentIfArranged() {
  // This only sets the flag. A child that stops being docked or anchored leaves it set until the
  // parent's DoRealign looks through its children again.
  if (parent_control_ != nullptr && IsArrangedByParent(*this)) parent_control_->children_may_be_arranged_ = true;
}

void TControl::RequestParentRealign() {
  if (parent_control_ != nullptr) {
    parent_control_->Realign();
  } else if (auto* form = dynamic_cast<TForm*>(Parent())) {
    form->Realign();
  }
}

void TControl::Realign() {
  if (IsDestroying()) return;
  realign_settled_ = false;
  // In these states the request is only noted. The running loop below or the last EndUpdate picks
  // it up, and Loaded realigns in any case.
  if (IsLoading() || update_count_ > 0 || realigning_) {
    realign_owed_ = true;
    return;
  }
  realigning_ = true;
  // Realigning may ask for another realign (a docked child that resizes itself); run until
  // nothing is owed, with a bound so that two controls fighting cannot loop forever.
  bool settled = false;
  // If a child resizes itself in round 0, the nested Realign sets realign_owed_ and round 1
  // follows. If that round leaves nothing owed, settled becomes true and the loop ends after two
  // rounds.
  for (int round = 0; round < 8 && !settled; ++round) {
    realign_owed_ = false;
    DoRealign();
    if (IsDestroying()) break;
    settled = !realign_owed_;
  }
  // After eight unsettled rounds the open request is dropped, but realign_settled_ stays false, so
  // a SizeChanged that is waiting for Resize to return still runs its own realign.
  realign_owed_ = false;
  realigning_ = false;
  realign_settled_ = settled;
}

void TControl::DoRealign() {
  const TSizeF size{width_, height_};
  // A control without children, or without docked or anchored ones, has nothing to place: a
  // container's pass resizes thousands of the first and places thousands of the second itself.
  if (Children().empty() || !children_may_be_arranged_) {
    // The size is recorded even though nothing is placed, so that a child anchored later moves
    // from the current size and not from an outdated one.
    aligned_size_ = size;
    return;
  }
  // Anchors need the old size, so this comes before it is overwritten. For a parent widened from
  // 200 to 260, the difference of 60 is what a child keeping its distance to the right edge must
  // move by.
  ApplyAnchors(Children(), aligned_size_, size);
  // Recorded straight after the anchors are applied, so that a further round sees no difference
  // and does not move the anchored children twice.
  aligned_size_ = size;
  AlignChildren(Children(), padding_.PaddingRect(LocalRect()), LocalRect());
  children_may_be_arranged_ = std::any_of(Children().begin(), Children().end(), [](TFmxObject* Child) {
    const TControl* control = corvane::AsControl(Child);
    return control != nullptr && IsArrangedByParent(*control);
  });
}

void TControl::BeginUpdate() { ++update_count_; }

void TControl::EndUpdate() {
  if (update_count_ == 0) return;
  if (--update_count_ != 0) return;
  const TDestructionWatch alive(*this);
  // The count is already 0 here, so a realign requested by UpdateEnded can run at once. That run
  // clears realign_owed_, and the check below then skips a second one.
  UpdateEnded();
  if (alive && realign_owed_) Realign();
}

void TControl::Loaded() {
  TFmxObject::Loaded();
  // The loaded size becomes the starting point for anchors, so the first realign sees no
  // difference and leaves anchored children where loading put them.
  aligned_size_ = {width_, height_};
  Realign();
}

// ---- Visibility and appearance ----

void TControl::SetVisible(bool Value) {
  if (Value == visible_) return;
  visible_ = Value;
  if (!visible_) ResetFocus();
  VisibleChanged();
  if (parent_control_ != nullptr) parent_control_->ChildVisibleChanged(this);
  if (align_ != TAlignLayout::None) RequestParentRealign();
  Repaint();
}

bool TControl::IsVisibleInTree() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_control_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool Value) {
  if (Value == enabled_) return;
  enabled_ = Value;
  if (!enabled_) ResetFocus();
  Repaint();
}

void TControl::SetOpacity(float Value) {
  // NaN is caught separately because std::clamp would let it through: 1.5 becomes 1, -0.2 becomes
  // 0 and NaN becomes 1.
  Value = std::isnan(Value) ? 1.0f : std::clamp(Value, 0.0f, 1.0f);
  if (SameValue(Value, opacity_)) return;
  opacity_ = Value;
  Repaint();
}

float TControl::AbsoluteOpacity() const {
  float result = 1;
  // A control at 0.5 inside a parent at 0.5 with an opaque grandparent gives 0.5 * 0.5 * 1 = 0.25.
  for (const TControl* c = this; c != nullptr; c = c->parent_control_) result *= c->opacity_;
  return result;
}

namespace {

TControl::TBeforeHitTestChange BeforeHitTestChange = nullptr;

} // namespace

void TControl::SetBeforeHitTestChange(TBeforeHitTestChange Hook) { BeforeHitTestChange = Hook; }

void TControl::SetHitTest(bool Value) {
  if (Value == hit_test_) return;
  // The hook is shared by all controls and runs before the store, so it still finds the old value.
  // Setting an equal value does not reach it.
  if (BeforeHitTestChange != nullptr) BeforeHitTestChange();
  hit_test_ = Value;
}

void TControl::SetClipChildren(bool Value) {
  if (Value == clip_children_) return;
  clip_children_ = Value;
  Repaint();
}

// ---- Focus ----

bool TControl::IsFocused() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->Focused() == this;
}

void TControl::SetFocus() {
  if (!can_focus_ || !enabled_ || !IsVisibleInTree()) return;
  if (TForm* form = ParentForm()) form->SetFocused(this);
}

void TControl::ResetFocus() {
  if (TForm* form = ParentForm(); form != nullptr && form->Focused() == this)
    form->SetFocused(nullptr);
}

void TControl::DoEnter() { Fire(&TSeldomUsed::on_enter, this); }
void TControl::DoExit() { Fire(&TSeldomUsed::on_exit, this); }

// ---- Tree ----

TForm* TControl::ParentForm() const {
  // Follows Parent() and not parent_control_, so objects that are not controls may lie between
  // this control and its form.
  for (TFmxObject* p = Parent(); p != nullptr; p = p->Parent())
    if (auto* form = dynamic_cast<TForm*>(p)) return form;
  return nullptr;
}

int TControl::ControlsCount() const {
  return static_cast<int>(std::count_if(Children().begin(), Children().end(), [](TFmxObject* c) {
    return corvane::AsControl(c) != nullptr;
  }));
}

void TControl::DoAddObject(TFmxObject* AObject) {
  TFmxObject::DoAddObject(AObject);
  if (auto* c = corvane::AsControl(AObject); c != nullptr && c->align_ != TAlignLayout::None)
    Realign();
  Repaint();
}

void TControl::DoInsertObject(int AIndex, TFmxObject* AObject) {
  TFmxObject::DoInsertObject(AIndex, AObject);
  if (auto* c = corvane::AsControl(AObject); c != nullptr && c->align_ != TAlignLayout::None)
    Realign();
  Repaint();
}

void TControl::DoRemoveObject(TFmxObject* AObject) {
  // Whether the child was docked is read before the base removes it, so the child is not touched
  // afterwards.
  auto* c = corvane::AsControl(AObject);
  const bool docked = c != nullptr && c->align_ != TAlignLayout::None;
  TFmxObject::DoRemoveObject(AObject);
  if (IsDestroying()) return;
  if (docked) Realign();
  Repaint();
}

void TControl::ParentChanged() {
  // The cached pointer serves the upward walks for visibility, opacity and coordinates. It must be
  // updated before TellParentIfArranged, which would otherwise mark the former parent.
  parent_control_ = corvane::AsControl(Parent());
  TellParentIfArranged();
  TFmxObject::ParentChanged();
}

void TControl::ChildrenReordered() {
  Realign();
  Repaint();
}

// ---- Coordinates and hit testing ----

TPointF TControl::LocalToAbsolute(TPointF Point) const {
  for (const TControl* c = this; c != nullptr; c = c->parent_control_) {
    // Take a control at (10, 5) in a topmost box at (100, 50) whose ChildrenOffset is (0, 20). Its
    // origin goes to (10, 5), then (10, -15) after the offset, then (110, 35) after the box's own
    // position.
    Point = Point + TPointF{c->x_, c->y_};
    if (c->parent_control_ != nullptr) Point = Point - c->parent_control_->ChildrenOffset();
  }
  return Point;
}

TPointF TControl::AbsoluteToLocal(TPointF Point) const {
  // This works because the mapping is a pure shift; scaling or rotation would need a real inverse.
  return Point - LocalToAbsolute({0, 0});
}

TRectF TControl::AbsoluteRect() const {
  const TPointF origin = LocalToAbsolute({0, 0});
  return TRectF::FromSize(origin.X, origin.Y, width_, height_);
}

bool TControl::PointInObject(TPointF LocalPoint) const { return LocalRect().Contains(LocalPoint); }

TControl* TControl::ObjectAtPoint(TPointF LocalPoint) {
  // A hidden or disabled control takes its whole subtree out of hit testing, while a false
  // hit_test_ excludes only the control itself and still lets its children answer.
  if (!visible_ || !enabled_) return nullptr;
  const bool inside = PointInObject(LocalPoint);
  if (!inside && clip_children_) return nullptr;
  // The last child paints on top, so it is asked first.
  const TPointF inChildren = LocalPoint + ChildrenOffset();
  const auto& children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = corvane::AsControl(*it);
    if (child == nullptr) continue;
    // This undoes one step of LocalToAbsolute: with an offset of (0, 30), the point (10, 10)
    // becomes (10, 40), and a child at (5, 35) is asked about (5, 5).
    if (TControl* hit = child->ObjectAtPoint(inChildren - TPointF{child->x_, child->y_})) return hit;
  }
  return (inside && hit_test_) ? this : nullptr;
}

// ---- Painting ----

void TControl::Repaint() {
  if (IsLoading() || IsDestroying()) return;
  ++repaint_count_;
}

// The rectangle is ignored: a partial request counts as one for the whole control.
void TControl::InvalidateRect(const TRectF&) { Repaint(); }

void TControl::PaintTo(TCanvas& Canvas) {
  const TRectF local = LocalRect();
  Fire(&TSeldomUsed::on_painting, this, Canvas, local);
  Paint(Canvas);
  Fire(&TSeldomUsed::on_paint, this, Canvas, local);
}

// ---- Input ----

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (Button == TMouseButton::mbLeft) {
    is_pressed_ = true;
    if (can_focus_) SetFocus();
  }
  Fire(&TSeldomUsed::on_mouse_down, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, float X, float Y) { Fire(&TSeldomUsed::on_mouse_move, this, Shift, X, Y); }

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // The press is remembered before the flag is cleared, so the mouse-up handler sees the control
  // released while the click test below still knows that the press began here.
  const bool wasPressed = is_pressed_;
  if (Button == TMouseButton::mbLeft) is_pressed_ = false;
  Fire(&TSeldomUsed::on_mouse_up, this, Button, Shift, X, Y);
  if (Button == TMouseButton::mbLeft && wasPressed && PointInObject({X, Y}) && enabled_) Click();
}

// A control with an action but no click handler of its own executes the action.
void TControl::Click() {
  TActionLink* link = ActionLink();
  // A non-null link proves that the record exists, so seldom_ needs no check of its own.
  if (link == nullptr || seldom_->on_click) {
    Fire(&TSeldomUsed::on_click, this);
    return;
  }
  link->Execute();
}

// ---- Action ----

TBasicAction* TControl::Action() const {
  const TActionLink* link = ActionLink();
  return link != nullptr ? link->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* Value) {
  if (Value == Action()) return;
  if (TBasicAction* old = Action()) RemoveFreeNotification(old);
  if (seldom_) seldom_->action_link.reset();
  if (Value == nullptr) return;
  FreeNotification(Value);
  TSeldomUsed& seldom = SeldomUsed();
  // The virtual GetActionLinkClass lets a derived control supply its own kind of link. The record
  // owns the link and holds it before SetAction runs, so ActionLink() already returns it during
  // that call.
  seldom.action_link = GetActionLinkClass()(this);
  seldom.action_link->SetAction(Value);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TFmxObject::Notification(AComponent, Operation);
  // The null test matters: without an action, Action() is null too, and a null AComponent would
  // match and lead to a reset through a record that may not exist.
  if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == Action())
    seldom_->action_link.reset();
}

void TControl::Tap(const TPointF& Point) { Fire(&TSeldomUsed::on_tap, this, Point); }

void TControl::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  Fire(&TSeldomUsed::on_key_down, this, Key, KeyChar, Shift);
}

void TControl::KeyUp(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  Fire(&TSeldomUsed::on_key_up, this, Key, KeyChar, Shift);
}

void TControl::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  Fire(&TSeldomUsed::on_mouse_wheel, this, Shift, WheelDelta, Handled);
}

void TControl::DoMouseEnter() {
  is_mouse_over_ = true;
  Fire(&TSeldomUsed::on_mouse_enter, this);
  Repaint();
}

void TControl::DoMouseLeave() {
  is_mouse_over_ = false;
  Fire(&TSeldomUsed::on_mouse_leave, this);
  Repaint();
}

} // namespace corvane
