#pragma once

// TControl: a visual object of the tree. Sections: geometry (position, size, bounds,
// margins, padding), docking and anchors, visibility and opacity, focus and tab order,
// input (mouse, tap, keys, enter and leave), painting, coordinates and hit testing.

#include <corvane/platform/Actions.h>
#include <corvane/platform/Bounds.h>
#include <corvane/platform/FmxObject.h>
#include <corvane/platform/Input.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace corvane {

class TForm;

// Docking of a child inside its parent's client area (the parent's rectangle less its
// padding); docked children honour their own margins.
enum class TAlignLayout : std::uint8_t {
  None,       // placed by Position and Size
  Top,        // docked to the top, full width
  Left,       // docked to the left, full height
  Right,      // docked to the right, full height
  Bottom,     // docked to the bottom, full width
  MostTop,    // like Top, placed before every other docked child
  MostBottom, // like Bottom, placed before every other docked child
  MostLeft,   // like Left, placed before every other docked child
  MostRight,  // like Right, placed before every other docked child
  Client,     // fills what the docked children left
  Contents,   // fills the whole parent, ignoring its padding and the other children
  Center,     // centred in what the docked children left, keeping its size
  VertCenter, // centred vertically, full width of what is left
  HorzCenter, // centred horizontally, full height of what is left
  Horizontal, // full width of what is left, keeping its vertical position
  Vertical,   // full height of what is left, keeping its horizontal position
};

enum class TAnchorKind : std::uint8_t {
  akLeft,   // keeps its distance to the parent's left edge
  akTop,    // keeps its distance to the parent's top edge
  akRight,  // keeps its distance to the parent's right edge
  akBottom, // keeps its distance to the parent's bottom edge
};
using TAnchors = TSet<TAnchorKind>;

template <>
struct TEnumNames<TAlignLayout> {
  static constexpr std::string_view Values[] = {
      "None",     "Top",    "Left",     "Right",      "Bottom",     "MostTop",    "MostBottom", "MostLeft",
      "MostRight", "Client", "Contents", "Center", "VertCenter", "HorzCenter", "Horizontal", "Vertical"};
};
template <>
struct TEnumNames<TAnchorKind> {
  static constexpr std::string_view Values[] = {"akLeft", "akTop", "akRight", "akBottom"};
};

class TControl;

// Position of a control in its parent, as a sub-object (Position.X, Position.Y).
class TPosition : public TPersistent {
  CORVANE_CLASS(TPosition)
public:
  explicit TPosition(TControl& Owner) : owner_(Owner) {}
  [[nodiscard]] float X() const;
  [[nodiscard]] float Y() const;
  void SetX(float Value);
  void SetY(float Value);
  [[nodiscard]] TPointF Point() const { return {X(), Y()}; }
  void SetPoint(TPointF Value);
  void Assign(const TPersistent& Source) override;

private:
  TControl& owner_;
};

// Size of a control, as a sub-object (Size.Width, Size.Height).
class TControlSize : public TPersistent {
  CORVANE_CLASS(TControlSize)
public:
  explicit TControlSize(TControl& Owner) : owner_(Owner) {}
  [[nodiscard]] float Width() const;
  [[nodiscard]] float Height() const;
  void SetWidth(float Value);
  void SetHeight(float Value);
  // Whether the size is the platform's default for the control; a control that imposes a
  // height of its own clears it.
  [[nodiscard]] bool PlatformDefault() const;
  void SetPlatformDefault(bool Value);
  void Assign(const TPersistent& Source) override;

private:
  TControl& owner_;
};

class TControl : public TFmxObject {
  CORVANE_CLASS(TControl)
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;
  [[nodiscard]] TControl* AsControl() override { return this; }
  [[nodiscard]] const TControl* AsControl() const override { return this; }
  void Loaded() override;

  // ---- Geometry ----
  TPosition& Position() { return position_; }
  const TPosition& Position() const { return position_; }
  [[nodiscard]] float Width() const { return width_; }
  [[nodiscard]] float Height() const { return height_; }
  void SetWidth(float Value);
  // The Height setter; a control with a height rule of its own overrides it. The base
  // passes the value to SetBounds.
  virtual void SetHeight(float Value);
  TControlSize& Size() { return size_; }
  const TControlSize& Size() const { return size_; }
  // Every change of position or size goes through here. Negative sizes become 0.
  virtual void SetBounds(float X, float Y, float AWidth, float AHeight);
  [[nodiscard]] TRectF BoundsRect() const { return TRectF::FromSize(x_, y_, width_, height_); }
  // The control's own rectangle, at (0, 0).
  [[nodiscard]] TRectF LocalRect() const { return {0, 0, width_, height_}; }
  TBounds& Margins() { return margins_; }
  const TBounds& Margins() const { return margins_; }
  TBounds& Padding() { return padding_; }
  const TBounds& Padding() const { return padding_; }

  // ---- Docking and anchors ----
  [[nodiscard]] TAlignLayout Align() const { return align_; }
  virtual void SetAlign(TAlignLayout Value);
  [[nodiscard]] TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors Value);
  // Lays out the docked children again, now or, inside BeginUpdate/EndUpdate or a running
  // realign, once when that ends.
  void Realign();
  // Suspends realigning (nested); the last EndUpdate runs one realign if one was asked for.
  void BeginUpdate();
  void EndUpdate();
  [[nodiscard]] bool IsUpdating() const { return update_count_ > 0; }

  // ---- Visibility and appearance ----
  [[nodiscard]] bool Visible() const { return visible_; }
  virtual void SetVisible(bool Value);
  // Visible and every parent control visible.
  [[nodiscard]] bool IsVisibleInTree() const;
  [[nodiscard]] bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool Value);
  [[nodiscard]] float Opacity() const { return opacity_; }
  void SetOpacity(float Value);
  // Opacity multiplied with the parents' opacities.
  [[nodiscard]] float AbsoluteOpacity() const;
  [[nodiscard]] bool HitTest() const { return hit_test_; }
  void SetHitTest(bool Value);
  // Run before any control's HitTest changes: a record of hit tests taken only when one is
  // about to change costs nothing for the forms where none ever does.
  using TBeforeHitTestChange = void (*)();
  static void SetBeforeHitTestChange(TBeforeHitTestChange Hook);
  [[nodiscard]] bool ClipChildren() const { return clip_children_; }
  void SetClipChildren(bool Value);
  [[nodiscard]] bool Locked() const { return locked_; }
  void SetLocked(bool Value) { locked_ = Value; }
  [[nodiscard]] TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor Value) { cursor_ = Value; }
  [[nodiscard]] const std::string& Hint() const;
  void SetHint(const std::string& Value);

  // ---- Focus and tab order ----
  [[nodiscard]] bool CanFocus() const { return can_focus_; }
  void SetCanFocus(bool Value) { can_focus_ = Value; }
  [[nodiscard]] bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool Value) { tab_stop_ = Value; }
  [[nodiscard]] int TabOrder() const { return tab_order_; }
  void SetTabOrder(int Value) { tab_order_ = Value; }
  [[nodiscard]] bool IsFocused() const;
  // Makes this control the focused control of its form when it can take focus.
  void SetFocus();
  // Takes focus away from this control if it has it.
  void ResetFocus();

  // ---- Tree ----
  // The parent when it is a control, else nullptr.
  [[nodiscard]] TControl* ParentControl() const { return parent_control_; }
  // The form this control is on, or nullptr.
  [[nodiscard]] TForm* ParentForm() const;
  // The children that are controls, in order.
  [[nodiscard]] int ControlsCount() const;

  // ---- Coordinates and hit testing ----
  [[nodiscard]] TPointF LocalToAbsolute(TPointF Point) const;
  [[nodiscard]] TPointF AbsoluteToLocal(TPointF Point) const;
  [[nodiscard]] TRectF AbsoluteRect() const;
  // Where the children's coordinate system starts, seen from this control: a scrolled
  // box returns its viewport position. Painting and hit testing shift children by it.
  [[nodiscard]] virtual TPointF ChildrenOffset() const { return {}; }
  // Whether a point in local coordinates is inside the control.
  [[nodiscard]] virtual bool PointInObject(TPointF LocalPoint) const;
  // The deepest visible, enabled, hit-testable control under a point given in this
  // control's local coordinates (this control itself when no child takes it), or nullptr.
  [[nodiscard]] virtual TControl* ObjectAtPoint(TPointF LocalPoint);

  // ---- Painting ----
  void Repaint();
  void InvalidateRect(const TRectF& Rect);
  // Paints this control (not its children) on Canvas, in local coordinates, with the
  // OnPainting and OnPaint events around Paint.
  void PaintTo(TCanvas& Canvas);
  // How many times a repaint was asked for since creation (for tests and tools).
  [[nodiscard]] std::uint64_t RepaintCount() const { return repaint_count_; }

  // ---- Input, as the framework delivers it (local coordinates) ----
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseMove(TShiftState Shift, float X, float Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void Click();
  virtual void Tap(const TPointF& Point);
  virtual void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift);
  virtual void KeyUp(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift);
  // A wheel turn over this control (see TMouseWheelEvent); a control that scrolls sets
  // Handled, otherwise the form offers the turn to the parents.
  virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  [[nodiscard]] bool IsMouseOver() const { return is_mouse_over_; }
  [[nodiscard]] bool IsPressed() const { return is_pressed_; }

  // ---- Action ----
  // The action whose caption, state and execution the control follows, through a link
  // object that GetActionLinkClass makes. Not owned; forgotten when it is destroyed.
  [[nodiscard]] TBasicAction* Action() const;
  virtual void SetAction(TBasicAction* Value);
  [[nodiscard]] virtual TActionLinkClass GetActionLinkClass() const { return &TActionLink::Create; }
  [[nodiscard]] TActionLink* ActionLink() const { return seldom_ ? seldom_->action_link.get() : nullptr; }

  // ---- Events ----
  // An unset handler reads as an empty event; setting one (but OnResized) gives the control
  // its record of seldom-used parts.
  TNotifyEvent OnClick() const { return Seldom(&TSeldomUsed::on_click); }
  void SetOnClick(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_click, std::move(Value)); }
  TMouseEvent OnMouseDown() const { return Seldom(&TSeldomUsed::on_mouse_down); }
  void SetOnMouseDown(TMouseEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_down, std::move(Value)); }
  TMouseMoveEvent OnMouseMove() const { return Seldom(&TSeldomUsed::on_mouse_move); }
  void SetOnMouseMove(TMouseMoveEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_move, std::move(Value)); }
  TMouseEvent OnMouseUp() const { return Seldom(&TSeldomUsed::on_mouse_up); }
  void SetOnMouseUp(TMouseEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_up, std::move(Value)); }
  TNotifyEvent OnMouseEnter() const { return Seldom(&TSeldomUsed::on_mouse_enter); }
  void SetOnMouseEnter(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_enter, std::move(Value)); }
  TNotifyEvent OnMouseLeave() const { return Seldom(&TSeldomUsed::on_mouse_leave); }
  void SetOnMouseLeave(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_leave, std::move(Value)); }
  TTapEvent OnTap() const { return Seldom(&TSeldomUsed::on_tap); }
  void SetOnTap(TTapEvent Value) { SetSeldom(&TSeldomUsed::on_tap, std::move(Value)); }
  TKeyEvent OnKeyDown() const { return Seldom(&TSeldomUsed::on_key_down); }
  void SetOnKeyDown(TKeyEvent Value) { SetSeldom(&TSeldomUsed::on_key_down, std::move(Value)); }
  TKeyEvent OnKeyUp() const { return Seldom(&TSeldomUsed::on_key_up); }
  void SetOnKeyUp(TKeyEvent Value) { SetSeldom(&TSeldomUsed::on_key_up, std::move(Value)); }
  TMouseWheelEvent OnMouseWheel() const { return Seldom(&TSeldomUsed::on_mouse_wheel); }
  void SetOnMouseWheel(TMouseWheelEvent Value) { SetSeldom(&TSeldomUsed::on_mouse_wheel, std::move(Value)); }
  TNotifyEvent OnEnter() const { return Seldom(&TSeldomUsed::on_enter); }
  void SetOnEnter(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_enter, std::move(Value)); }
  TNotifyEvent OnExit() const { return Seldom(&TSeldomUsed::on_exit); }
  void SetOnExit(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_exit, std::move(Value)); }
  TNotifyEvent OnResize() const { return Seldom(&TSeldomUsed::on_resize); }
  void SetOnResize(TNotifyEvent Value) { SetSeldom(&TSeldomUsed::on_resize, std::move(Value)); }
  TNotifyEvent OnResized() const { return on_resized_; }
  void SetOnResized(TNotifyEvent Value) { on_resized_ = std::move(Value); }
  TOnPaintEvent OnPainting() const { return Seldom(&TSeldomUsed::on_painting); }
  void SetOnPainting(TOnPaintEvent Value) { SetSeldom(&TSeldomUsed::on_painting, std::move(Value)); }
  TOnPaintEvent OnPaint() const { return Seldom(&TSeldomUsed::on_paint); }
  void SetOnPaint(TOnPaintEvent Value) { SetSeldom(&TSeldomUsed::on_paint, std::move(Value)); }

  // Called by the form when focus arrives or leaves.
  virtual void DoEnter();
  virtual void DoExit();

protected:
  // Draws the control itself in local coordinates. The base draws nothing.
  virtual void Paint(TCanvas& Canvas) {}
  // The size changed. The base runs OnResize; SetBounds then realigns the children and
  // runs OnResized.
  virtual void Resize();
  // Runs when the outermost EndUpdate ends, before the realign asked for meanwhile: work a
  // control owes for changes made inside the bracket runs once here.
  virtual void UpdateEnded() {}
  // Lays out the docked children (Align other than None) and applies anchors.
  virtual void DoRealign();
  // Called on a control whose Visible changed, and on its parent control.
  virtual void VisibleChanged() {}
  // Called on the parent when a child's Visible changed.
  virtual void ChildVisibleChanged(TControl* Child) {}

  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DoAddObject(TFmxObject* AObject) override;
  void DoInsertObject(int AIndex, TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;
  void ParentChanged() override;
  void ChildrenReordered() override;
  void DetachBeforeDestruction() override;

private:
  friend class TPosition;
  friend class TControlSize;

  void MarginsChanged();
  void PaddingChanged();
  // Asks the parent to realign when this control is docked.
  void RequestParentRealign();
  // Marks the parent as having a docked or anchored child when this control is one.
  void TellParentIfArranged();
  void SizeChanged();

  // What most controls never set: a form of thousands of laid-out children would pay for
  // fourteen handlers, a hint and an action link on every one of them. Made on first write.
  struct TSeldomUsed {
    std::string hint;
    std::unique_ptr<TActionLink> action_link;
    TNotifyEvent on_click;
    TMouseEvent on_mouse_down;
    TMouseMoveEvent on_mouse_move;
    TMouseEvent on_mouse_up;
    TNotifyEvent on_mouse_enter;
    TNotifyEvent on_mouse_leave;
    TTapEvent on_tap;
    TKeyEvent on_key_down;
    TKeyEvent on_key_up;
    TMouseWheelEvent on_mouse_wheel;
    TNotifyEvent on_enter;
    TNotifyEvent on_exit;
    TNotifyEvent on_resize;
    TOnPaintEvent on_painting;
    TOnPaintEvent on_paint;
  };
  TSeldomUsed& SeldomUsed();
  template <class TField>
  TField Seldom(TField TSeldomUsed::*Field) const {
    return seldom_ ? seldom_.get()->*Field : TField{};
  }
  template <class TField>
  void SetSeldom(TField TSeldomUsed::*Field, TField Value) {
    // Clearing a handler that was never set leaves the control without the record.
    if (!seldom_ && !Value) return;
    SeldomUsed().*Field = std::move(Value);
  }
  // Runs a handler when one is set.
  template <class... TArgs, class... TValues>
  void Fire(TEvent<TArgs...> TSeldomUsed::*Field, TValues&&... Values) {
    if (seldom_) (seldom_.get()->*Field)(std::forward<TValues>(Values)...);
  }

  // Hot geometry first, together.
  float x_ = 0;
  float y_ = 0;
  float width_ = 0;
  float height_ = 0;
  float opacity_ = 1;
  int tab_order_ = -1;
  TPosition position_{*this};
  TControlSize size_{*this};
  TBounds margins_;
  TBounds padding_;
  TControl* parent_control_ = nullptr;
  std::unique_ptr<TSeldomUsed> seldom_;
  // Not seldom: a layout container watches every child's size through it.
  TNotifyEvent on_resized_;
  int update_count_ = 0;
  TAlignLayout align_ = TAlignLayout::None;
  TAnchors anchors_{TAnchorKind::akLeft, TAnchorKind::akTop};
  TCursor cursor_ = TCursor::crDefault;
  bool visible_ : 1 = true;
  bool enabled_ : 1 = true;
  bool hit_test_ : 1 = true;
  bool clip_children_ : 1 = false;
  bool locked_ : 1 = false;
  bool can_focus_ : 1 = false;
  bool tab_stop_ : 1 = true;
  bool is_mouse_over_ : 1 = false;
  bool is_pressed_ : 1 = false;
  bool realigning_ : 1 = false;
  bool realign_owed_ : 1 = false;
  // A realign ran to completion and none was asked for since: another one now would find
  // everything in place.
  bool realign_settled_ : 1 = false;
  // The size's PlatformDefault, kept here among the other flags.
  bool size_platform_default_ : 1 = true;
  // Some child may be docked or anchored other than left-top. Set when one might have
  // become so, cleared by a realign that found none: a parent of thousands of children that
  // places them itself need not visit them all on every realign to find nothing to do.
  bool children_may_be_arranged_ : 1 = false;
  // The size at the last realign, from which anchored children move.
  TSizeF aligned_size_;
  std::uint64_t repaint_count_ = 0;
};

} // namespace corvane
