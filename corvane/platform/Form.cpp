/*
 * Runs a form: it lays out its child controls, tracks focus, hover and capture, and routes input
 * to them. Pointer input goes to the captured control, or else to the one ObjectAtPoint finds;
 * keys start at the focused control. The form does not own the controls behind focused_, hovered_
 * and captured_, so it asks for free notifications and Forget clears the pointers on removal.
 * Size, padding and child changes lead to Realign, which stays idle while the form loads or is
 * destroyed.
 */
#include <corvane/platform/Form.h>

#include <corvane/platform/Align.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Screen.h>
#include <corvane/platform/ScrollBox.h>

#include <algorithm>
#include <cmath>

namespace corvane {

const TClassInfo& TForm::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TForm>("TForm", &TFmxObject::StaticClassInfo())
          .Creatable()
          .Property("Caption", &TForm::Caption, &TForm::SetCaption, std::string{})
          .PropertyNoDefault("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
          .PropertyNoDefault("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
          .SubObject("Padding", static_cast<TBounds& (TForm::*)()>(&TForm::Padding))
          .Property("Position", &TForm::Position, &TForm::SetPosition, TFormScreenPosition::Designed)
          .Event("OnClose", &TForm::OnClose, &TForm::SetOnClose)
          .Event("OnCloseQuery", &TForm::OnCloseQuery, &TForm::SetOnCloseQuery)
          .Event("OnResize", &TForm::OnResize, &TForm::SetOnResize)
          .Event("OnShow", &TForm::OnShow, &TForm::SetOnShow)
          .Build();
  return info;
}

TForm::TForm(TComponent* AOwner) : TFmxObject(AOwner) {
  // Callers edit the padding in place through a reference, so this callback is how the form learns
  // of an edit.
  padding_.SetOnChange([this](TObject*) { Realign(); });
}

// Needed here although the base destructor calls it too: by then virtual calls no longer reach
// TForm's overrides.
TForm::~TForm() { BeforeDestruction(); }

void TForm::DetachBeforeDestruction() {
  Application().FormDestroying(this);
  TFmxObject::DetachBeforeDestruction();
}

void TForm::SetSize(int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (AWidth == width_ && AHeight == height_) return;
  width_ = AWidth;
  height_ = AHeight;
  // While loading, the size is only stored; no OnResize fires, and Loaded does the layout once.
  if (IsLoading()) return;
  // The handler sees the new form size, but this resize has not yet moved the children.
  on_resize_(this);
  Realign();
}

void TForm::Realign() {
  if (IsLoading() || IsDestroying()) return;
  const TSizeF size{float(width_), float(height_)};
  // Anchors work from the size at the last layout to the present one, for example 400 to 500 wide.
  // aligned_size_ is updated only afterwards; left at 400, the next call would apply the same
  // growth again.
  ApplyAnchors(Children(), aligned_size_, size);
  aligned_size_ = size;
  AlignChildren(Children(), padding_.PaddingRect(ClientRect()), ClientRect());
}

void TForm::Loaded() {
  TFmxObject::Loaded();
  // Taking the loaded size as the baseline makes old and new size equal, so the first layout has
  // no growth to apply to anchored children.
  aligned_size_ = {float(width_), float(height_)};
  Realign();
}

void TForm::DoAddObject(TFmxObject* AObject) {
  TFmxObject::DoAddObject(AObject);
  if (auto* c = corvane::AsControl(AObject); c != nullptr && c->Align() != TAlignLayout::None)
    Realign();
}

// ---- Focus ----

void TForm::SetFocused(TControl* Control) {
  if (Control == focused_) return;
  TControl* old = focused_;
  // Cleared before DoExit, so code run from there does not find the control being left still
  // focused.
  focused_ = nullptr;
  if (old != nullptr) {
    // Focus, hover and capture may all point to one control. The notification is withdrawn only
    // when neither of the others needs it, or they would dangle once the control is freed.
    if (old != hovered_ && old != captured_) RemoveFreeNotification(old);
    old->DoExit();
    old->Repaint();
  }
  if (Control == nullptr || Control->IsDestroying()) return;
  focused_ = Control;
  FreeNotification(Control);
  // A control focused by a press is under the pointer already; scrolling it now would move
  // it away before the release and lose the click.
  if (captured_ == nullptr) RevealInScrollBoxes(*Control);
  Control->DoEnter();
  Control->Repaint();
}

namespace {
// Depth first: a control's descendants follow it directly, before its next sibling, and TabOrder
// is compared only among siblings. If B has order 0 and A has order 1 with a child, the result is
// B, A, A's child. A hidden or disabled control drops its whole subtree.
void CollectTabStops(const TFmxObject& parent, std::vector<TControl*>& out) {
  std::vector<TControl*> level;
  for (TFmxObject* child : parent.Children())
    if (auto* c = corvane::AsControl(child); c != nullptr && c->Visible() && c->Enabled())
      level.push_back(c);
  // Tab order first, then the order of the children.
  std::stable_sort(level.begin(), level.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* c : level) {
    // A control that is no tab stop itself is still searched for stops inside it.
    if (c->CanFocus() && c->TabStop()) out.push_back(c);
    CollectTabStops(*c, out);
  }
}
} // namespace

void TForm::SelectNextControl(bool Forward) {
  std::vector<TControl*> stops;
  CollectTabStops(*this, stops);
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), focused_);
  std::size_t next = 0;
  if (it != stops.end()) {
    const std::size_t at = static_cast<std::size_t>(it - stops.begin());
    // Wraps at both ends: with three stops, backward from 0 gives (0 + 3 - 1) % 3 = 2. Adding the
    // size first keeps the unsigned value from going below zero.
    next = Forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
  } else if (!Forward) {
    next = stops.size() - 1;
  }
  stops[next]->SetFocus();
}

// ---- Showing ----

void TForm::ApplyPosition() {
  if (position_ != TFormScreenPosition::ScreenCenter) return;
  const TRectF area = Screen().WorkAreaRect();
  // Halves round down, as whole pixels; a form larger than the screen starts off its edge.
  left_ = static_cast<int>(std::floor(area.Left + (area.Width() - float(width_)) / 2));
  // A form 1101 high on a work area 1000 high from top 0 gives -50.5, which floor turns into -51;
  // a bare cast would give -50.
  top_ = static_cast<int>(std::floor(area.Top + (area.Height() - float(height_)) / 2));
}

void TForm::Show() {
  ApplyPosition();
  visible_ = true;
  Activate();
  // Fired last, so the handler finds the form positioned, visible and already passed to
  // SetActiveForm.
  on_show_(this);
}

void TForm::Hide() { visible_ = false; }

TModalResult TForm::ShowModal() {
  // Clears the result of an earlier run, which Close would otherwise keep instead of setting
  // mrCancel.
  modal_result_ = mrNone;
  ApplyPosition();
  visible_ = true;
  on_show_(this);
  modal_result_ = Application().Dialogs().ShowModal(*this);
  visible_ = false;
  return modal_result_;
}

bool TForm::CloseQuery() {
  // The form may close unless a handler clears this flag.
  bool can_close = true;
  on_close_query_(this, can_close);
  return can_close;
}

void TForm::Close() {
  if (!CloseQuery()) return;
  on_close_(this);
  // A result already chosen, even by the OnClose handler just run, is kept; only an undecided one
  // becomes mrCancel.
  if (modal_result_ == mrNone) modal_result_ = mrCancel;
  visible_ = false;
}

bool TForm::Active() const { return Application().ActiveForm() == this; }

void TForm::Activate() { Application().SetActiveForm(this); }

// ---- Input ----

TControl* TForm::ObjectAtPoint(TPointF Point) const {
  const auto& children = Children();
  // Later children lie in front, so walking backwards makes the first hit the topmost one.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = corvane::AsControl(*it);
    if (child == nullptr) continue;
    // Each child is asked in its own coordinates: point (50, 30) over a child at (40, 10) becomes
    // (10, 20).
    const TPointF local = Point - child->Position().Point();
    if (TControl* hit = child->ObjectAtPoint(local)) return hit;
  }
  return nullptr;
}

void TForm::SetHovered(TControl* Control) {
  if (Control == hovered_) return;
  TControl* old = hovered_;
  hovered_ = nullptr;
  if (old != nullptr) {
    if (old != focused_ && old != captured_) RemoveFreeNotification(old);
    old->DoMouseLeave();
  }
  if (Control == nullptr) return;
  hovered_ = Control;
  FreeNotification(Control);
  Control->DoMouseEnter();
}

void TForm::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TControl* target = ObjectAtPoint({X, Y});
  SetHovered(target);
  if (target == nullptr) return;
  // Set before the control hears of the press, because SetFocused reads it to decide whether to
  // scroll.
  captured_ = target;
  FreeNotification(target);
  const TPointF local = target->AbsoluteToLocal({X, Y});
  target->MouseDown(Button, Shift, local.X, local.Y);
}

void TForm::MouseMove(TShiftState Shift, float X, float Y) {
  TControl* target = captured_ != nullptr ? captured_ : ObjectAtPoint({X, Y});
  // During a press the hover stays as it was, even when the pointer crosses other controls.
  if (captured_ == nullptr) SetHovered(target);
  if (target == nullptr) return;
  const TPointF local = target->AbsoluteToLocal({X, Y});
  target->MouseMove(Shift, local.X, local.Y);
}

void TForm::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TControl* target = captured_ != nullptr ? captured_ : ObjectAtPoint({X, Y});
  // Ended before the release is delivered, so code run by the click no longer sees a press in
  // progress.
  captured_ = nullptr;
  if (target != nullptr) {
    const TPointF local = target->AbsoluteToLocal({X, Y});
    target->MouseUp(Button, Shift, local.X, local.Y);
  }
  // The control may have been destroyed by its click handler; the hover is re-evaluated.
  SetHovered(ObjectAtPoint({X, Y}));
}

// Only the hover ends; a captured control goes on receiving moves until the release.
void TForm::MouseLeave() { SetHovered(nullptr); }

// A control that uses a key clears it; a key it leaves goes to its parents in turn, so that
// Page Down over a focused button scrolls the box around it.
void TForm::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  for (TControl* control = focused_; control != nullptr; control = control->ParentControl()) {
    // A handler may free the control it was offered to; the walk stops there.
    TDestructionWatch watch(*control);
    control->KeyDown(Key, KeyChar, Shift);
    if (!watch.Alive() || Key == 0) break;
  }
  // Tab moves the focus only if no control on the walk cleared it, so a control can keep Tab for
  // its own use.
  if (Key == vk::Tab) {
    SelectNextControl(!Shift.contains(TShiftStateFlag::ssShift));
    Key = 0;
  }
}

void TForm::KeyUp(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  // Unlike a key press, a release is not offered to the parents.
  if (focused_ != nullptr) focused_->KeyUp(Key, KeyChar, Shift);
}

bool TForm::MouseWheel(TShiftState Shift, int WheelDelta, float X, float Y) {
  bool handled = false;
  for (TControl* control = ObjectAtPoint({X, Y}); control != nullptr && !handled;
       control = corvane::AsControl(control->Parent())) {
    // A handler may free the control it was offered to; the walk stops there.
    TDestructionWatch watch(*control);
    // An unhandled wheel turn passes to the parent, until one sets handled or the parent is not a
    // control.
    control->MouseWheel(Shift, WheelDelta, handled);
    if (!watch.Alive()) break;
  }
  return handled;
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
  TFmxObject::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove) Forget(AComponent);
}

void TForm::Forget(TComponent* AComponent) {
  // The pointers are only compared and cleared; a component being removed gets no DoExit or
  // DoMouseLeave from here.
  if (AComponent == focused_) focused_ = nullptr;
  if (AComponent == hovered_) hovered_ = nullptr;
  if (AComponent == captured_) captured_ = nullptr;
}

} // namespace corvane
