#pragma once

// Scroll boxes: a viewport onto content larger than the box. Children are laid out in the
// content's coordinates; ViewportPosition is the content point shown at the box's top-left
// corner, and both painting and hit testing shift the children by it (ChildrenOffset).
//
//   ScrollBox.cpp        the classes, their properties, the viewport and the content
//   ScrollBoxBars.cpp    the scroll bars: geometry, painting, clicking and dragging
//   ScrollBoxInput.cpp   the wheel and the keys
//   ScrollBoxReveal.cpp  bringing a focused control into view
//
// TVertScrollBox scrolls up and down, THorzScrollBox sideways, TScrollBox both ways. Docked
// children fill the viewport across the direction the box does not scroll in, so a layout
// container docked to the top of a TVertScrollBox takes its width (less the scroll bar) and
// grows downwards with its content.

#include <corvane/platform/Control.h>
#include <corvane/platform/Set.h>

#include <cstdint>
#include <optional>

namespace corvane {

enum class TOrientation : std::uint8_t {
  Horizontal, // along the X axis
  Vertical,   // along the Y axis
};
using TOrientations = TSet<TOrientation>;

class TCustomScrollBox;

// The viewport position as a sub-object of a scroll box, so that form files can write it
// as ViewportPosition.X and ViewportPosition.Y.
class TViewportPosition : public TPersistent {
  CORVANE_CLASS(TViewportPosition)
public:
  explicit TViewportPosition(TCustomScrollBox& Owner) : owner_(Owner) {}
  [[nodiscard]] float X() const;
  [[nodiscard]] float Y() const;
  void SetX(float Value);
  void SetY(float Value);
  void Assign(const TPersistent& Source) override;

private:
  TCustomScrollBox& owner_;
};

// What the three scroll boxes share; the directions they scroll in tell them apart.
class TCustomScrollBox : public TControl {
  CORVANE_CLASS(TCustomScrollBox)
public:
  // Across the bar, including a small gap around the thumb.
  static constexpr float ScrollBarThickness = 10;
  // The shortest thumb, so that a very long content keeps a thumb one can grab.
  static constexpr float MinThumbLength = 20;
  // How far one notch of the wheel (a WheelDelta of 120) moves the content.
  static constexpr float WheelNotchDistance = 48;
  // How much of the previous page stays in view after Page Up or Page Down.
  static constexpr float PageOverlap = 20;

  ~TCustomScrollBox() override;

  // The directions the box scrolls in.
  [[nodiscard]] TOrientations ScrollDirections() const { return directions_; }

  // The content point at the box's top-left corner, always inside the content: between 0
  // and the content's extent less the viewport's size in each direction the box scrolls in,
  // 0 in the others. A position set while the content is smaller (or still loading) is kept
  // and reached again once the content allows it.
  [[nodiscard]] TPointF ViewportPosition() const;
  void SetViewportPosition(TPointF Value);
  TViewportPosition& ViewportPositionObject() { return viewport_object_; }
  // The rectangle from (0, 0) to the farthest edge of the visible children (with their
  // margins), plus the box's right and bottom padding.
  [[nodiscard]] TRectF ContentBounds() const;
  // The part of the box that shows content: the box less the scroll bars shown.
  [[nodiscard]] TSizeF ViewportSize() const;
  // The largest viewport position in each direction.
  [[nodiscard]] TPointF MaxViewportPosition() const;
  // Moves the viewport by a distance; whether it moved (false at the end of the content).
  bool ScrollBy(float DX, float DY);
  // Scrolls the least distance that brings Rect, in content coordinates, into view; a rect
  // larger than the viewport shows its top-left part.
  void ScrollRectIntoView(const TRectF& Rect);

  // Whether the bars are drawn when the content is larger than the viewport. Without them
  // the box still scrolls with the wheel and the keys.
  [[nodiscard]] bool ShowScrollBars() const { return show_scroll_bars_; }
  void SetShowScrollBars(bool Value);
  // Whether the bar of a direction is shown now.
  [[nodiscard]] bool IsScrollBarVisible(TOrientation Orientation) const;
  // The bar's whole length and its thumb, in the box's coordinates; empty when hidden.
  [[nodiscard]] TRectF ScrollBarTrack(TOrientation Orientation) const;
  [[nodiscard]] TRectF ScrollBarThumb(TOrientation Orientation) const;
  // Draws the bars over the children, in the box's coordinates.
  void PaintScrollBars(TCanvas& Canvas) const;

  [[nodiscard]] TNotifyEvent OnViewportPositionChange() const { return on_viewport_change_; }
  void SetOnViewportPositionChange(TNotifyEvent Value) { on_viewport_change_ = std::move(Value); }

  [[nodiscard]] TPointF ChildrenOffset() const override { return ViewportPosition(); }
  // The bars come before the children: a child scrolled under a bar does not take its clicks.
  [[nodiscard]] TControl* ObjectAtPoint(TPointF LocalPoint) override;

  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  // The arrows scroll by a wheel notch; Page Up, Page Down, Home and End along the box's
  // main direction. A focused child that has no use for them leaves them to the box (see
  // TForm::KeyDown).
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;
  void DoMouseLeave() override;

protected:
  TCustomScrollBox(TComponent* AOwner, TOrientations Directions);
  // Docks the children inside the viewport; when a bar comes or goes the viewport changes
  // and they are docked again.
  void DoRealign() override;

private:
  // A press on a bar: the bar, and where on the thumb it was grabbed (none on the track).
  struct TBarPress {
    TOrientation Orientation;
    std::optional<float> ThumbGrab;
  };

  // The bars the content needs now.
  [[nodiscard]] TOrientations ShownBars() const;
  [[nodiscard]] TRectF ViewportRect() const { return {0, 0, ViewportSize().Width, ViewportSize().Height}; }
  // How far Page Up and Page Down, and a click on a bar's track, move the content.
  [[nodiscard]] float PageDistance(TOrientation Orientation) const;
  // How far a key moves the content; none for keys that do not scroll this box.
  [[nodiscard]] TPointF KeyScrollDistance(std::uint16_t Key) const;
  [[nodiscard]] std::optional<TOrientation> BarAt(TPointF LocalPoint) const;
  void PressBar(TOrientation Orientation, TPointF LocalPoint);
  void DragThumb(TPointF LocalPoint);
  // Places the content at Value (unclamped) and reports a change of the position shown.
  void StoreViewportPosition(TPointF Value);

  TOrientations directions_;
  TPointF viewport_;
  TViewportPosition viewport_object_{*this};
  TNotifyEvent on_viewport_change_;
  bool show_scroll_bars_ = true;
  std::optional<TBarPress> bar_press_;
  std::optional<TOrientation> hovered_bar_;
  // The viewport's size at the last realign, from which anchored children move.
  std::optional<TSizeF> anchored_size_;
};

// Scrolls up and down; docked children take the viewport's width.
class TVertScrollBox : public TCustomScrollBox {
  CORVANE_CLASS(TVertScrollBox)
public:
  explicit TVertScrollBox(TComponent* AOwner);
  ~TVertScrollBox() override;
};

// Scrolls sideways; docked children take the viewport's height.
class THorzScrollBox : public TCustomScrollBox {
  CORVANE_CLASS(THorzScrollBox)
public:
  explicit THorzScrollBox(TComponent* AOwner);
  ~THorzScrollBox() override;
};

// Scrolls both ways.
class TScrollBox : public TCustomScrollBox {
  CORVANE_CLASS(TScrollBox)
public:
  explicit TScrollBox(TComponent* AOwner);
  ~TScrollBox() override;
};

// Scrolls every scroll box around Control, innermost first, so that Control comes into view.
void RevealInScrollBoxes(const TControl& Control);

} // namespace corvane
