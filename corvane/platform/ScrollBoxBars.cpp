// The scroll bars of a scroll box: where the track and the thumb are, how they are drawn,
// and what a press on them does (a press on the track pages, the thumb follows a drag).

#include <corvane/platform/ScrollBox.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/ScrollThumb.h>

namespace corvane {

namespace {

// The framework's neutral look: a pale track, a grey thumb that darkens under the pointer.
constexpr TAlphaColor TrackColor = 0xFFF0F0F0;
// The thumb has this colour while the pointer is off its bar and no press holds it.
constexpr TAlphaColor ThumbColor = 0xFFC1C1C1;
constexpr TAlphaColor ActiveThumbColor = 0xFF8F8F8F;
// The thumb is drawn this much inside its rectangle, with rounded ends.
constexpr float ThumbInset = 2;
constexpr float ThumbRadius = 3;

// These helpers pick the coordinate or extent that runs along a bar, so the code below is written
// once for both orientations.
float Along(TPointF Point, TOrientation Orientation) {
  return Orientation == TOrientation::Horizontal ? Point.X : Point.Y;
}
float Along(TSizeF Size, TOrientation Orientation) {
  return Orientation == TOrientation::Horizontal ? Size.Width : Size.Height;
}
float StartAlong(const TRectF& Rect, TOrientation Orientation) {
  return Orientation == TOrientation::Horizontal ? Rect.Left : Rect.Top;
}
float LengthAlong(const TRectF& Rect, TOrientation Orientation) {
  return Orientation == TOrientation::Horizontal ? Rect.Width() : Rect.Height();
}
// Point with its coordinate along Orientation replaced.
TPointF WithAlong(TPointF Point, TOrientation Orientation, float Value) {
  return Orientation == TOrientation::Horizontal ? TPointF{Value, Point.Y} : TPointF{Point.X, Value};
}

// Gathers the box's current geometry for ScrollThumb's arithmetic. ScrollBarThumb and DragThumb
// both measure through here; if they used different figures, a dragged thumb would drift from the
// pointer.
TScrollBarMeasure MeasureBar(const TCustomScrollBox& Box, TOrientation Orientation) {
  return {LengthAlong(Box.ScrollBarTrack(Orientation), Orientation),
          Along(Box.ViewportSize(), Orientation),
          LengthAlong(Box.ContentBounds(), Orientation),
          Along(Box.ViewportPosition(), Orientation),
          Along(Box.MaxViewportPosition(), Orientation),
          TCustomScrollBox::MinThumbLength};
}

} // namespace

TRectF TCustomScrollBox::ScrollBarTrack(TOrientation Orientation) const {
  const TOrientations bars = ShownBars();
  // A bar that is not shown has an empty track, which ScrollBarThumb tests for before it measures
  // anything.
  if (!bars.contains(Orientation)) return {};
  // Where both bars show, the corner square belongs to neither.
  if (Orientation == TOrientation::Vertical) {
    // With a height of 200, a thickness of 10 and both bars shown, the vertical track ends at 190
    // and the horizontal one starts there.
    const float bottom = Height() - (bars.contains(TOrientation::Horizontal) ? ScrollBarThickness : 0);
    return {Width() - ScrollBarThickness, 0, Width(), bottom};
  }
  const float right = Width() - (bars.contains(TOrientation::Vertical) ? ScrollBarThickness : 0);
  return {0, Height() - ScrollBarThickness, right, Height()};
}

TRectF TCustomScrollBox::ScrollBarThumb(TOrientation Orientation) const {
  const TRectF track = ScrollBarTrack(Orientation);
  if (track.IsEmpty()) return {};
  const TScrollThumbSpan span = ScrollThumbSpan(MeasureBar(*this, Orientation));
  // The span counts from the track's start, so the track's own offset is added to get the box's
  // local coordinates.
  const float start = StartAlong(track, Orientation) + span.Start;
  return Orientation == TOrientation::Vertical ? TRectF{track.Left, start, track.Right, start + span.Length}
                                               : TRectF{start, track.Top, start + span.Length, track.Bottom};
}

void TCustomScrollBox::PaintScrollBars(TCanvas& Canvas) const {
  const TOrientations bars = ShownBars();
  if (bars.empty()) return;
  // The fill is changed below; the saver keeps those changes from reaching whatever is painted
  // next.
  TCanvasStateSaver saver(Canvas);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  for (const TOrientation orientation : {TOrientation::Vertical, TOrientation::Horizontal}) {
    if (!bars.contains(orientation)) continue;
    Canvas.Fill().SetColor(TrackColor);
    Canvas.FillRect(ScrollBarTrack(orientation), 1);
    // The press counts as well as the hover, so the thumb stays dark while a drag carries the
    // pointer off the bar.
    const bool active = hovered_bar_ == orientation || (bar_press_ && bar_press_->Orientation == orientation);
    Canvas.Fill().SetColor(active ? ActiveThumbColor : ThumbColor);
    Canvas.FillRect(ScrollBarThumb(orientation).Inflate(-ThumbInset, -ThumbInset), ThumbRadius, ThumbRadius,
                    AllCorners, 1);
  }
}

std::optional<TOrientation> TCustomScrollBox::BarAt(TPointF LocalPoint) const {
  // The order does not decide the result: the tracks leave the corner square out and so do not
  // overlap.
  for (const TOrientation orientation : {TOrientation::Vertical, TOrientation::Horizontal})
    if (ScrollBarTrack(orientation).Contains(LocalPoint)) return orientation;
  return std::nullopt;
}

TControl* TCustomScrollBox::ObjectAtPoint(TPointF LocalPoint) {
  // The bars are asked before the children, so content lying under a bar cannot take the press. A
  // hidden or disabled box makes no such claim.
  if (Visible() && Enabled() && BarAt(LocalPoint)) return this;
  return TControl::ObjectAtPoint(LocalPoint);
}

// Starts either a drag or a page, and bar_press_ records which: a ThumbGrab means the thumb is
// held, none means the track was pressed.
void TCustomScrollBox::PressBar(TOrientation Orientation, TPointF LocalPoint) {
  const TRectF thumb = ScrollBarThumb(Orientation);
  const float along = Along(LocalPoint, Orientation);
  if (thumb.Contains(LocalPoint)) {
    // A thumb starting at 40 and pressed at 55 stores a grab of 15. When the pointer reaches 75,
    // DragThumb puts the thumb's start at 60, so the thumb does not jump to the pointer on the
    // first move.
    bar_press_ = TBarPress{Orientation, along - StartAlong(thumb, Orientation)};
    Repaint();
    return;
  }
  bar_press_ = TBarPress{Orientation, std::nullopt};
  // The point is on the track but outside the thumb, so it lies before or after it; the page goes
  // towards the pointer.
  const float page = along < StartAlong(thumb, Orientation) ? -PageDistance(Orientation) : PageDistance(Orientation);
  const TPointF at = ViewportPosition();
  SetViewportPosition(WithAlong(at, Orientation, Along(at, Orientation) + page));
}

// The grabbed point of the thumb stays under the pointer, within the track.
void TCustomScrollBox::DragThumb(TPointF LocalPoint) {
  // Needs a press with a ThumbGrab, which MouseMove checks before calling; both optionals are
  // dereferenced unchecked here.
  const TOrientation orientation = bar_press_->Orientation;
  const float thumbStart =
      Along(LocalPoint, orientation) - *bar_press_->ThumbGrab - StartAlong(ScrollBarTrack(orientation), orientation);
  // No position comes back when the thumb has no room to move, and the viewport then stays put.
  if (const std::optional<float> position = ScrollPositionForThumb(MeasureBar(*this, orientation), thumbStart))
    SetViewportPosition(WithAlong(ViewportPosition(), orientation, *position));
}

void TCustomScrollBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // Only a left press is taken by the bar. Other buttons go to the base class even over a track.
  if (const std::optional<TOrientation> bar = BarAt({X, Y}); bar && Button == TMouseButton::mbLeft) {
    PressBar(*bar, {X, Y});
    return;
  }
  TControl::MouseDown(Button, Shift, X, Y);
}

void TCustomScrollBox::MouseMove(TShiftState Shift, float X, float Y) {
  // Moves belong to the press until the button is released: neither the hover nor the base class
  // sees them, and after a press on the track they do nothing.
  if (bar_press_) {
    if (bar_press_->ThumbGrab) DragThumb({X, Y});
    return;
  }
  // Compares optionals, so entering a bar, leaving it and crossing to the other bar each repaint
  // once, while moves within one bar do not.
  if (const std::optional<TOrientation> hovered = BarAt({X, Y}); hovered != hovered_bar_) {
    hovered_bar_ = hovered;
    Repaint();
  }
  TControl::MouseMove(Shift, X, Y);
}

// A press that began on a bar ends there: it is no click on the box.
void TCustomScrollBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (bar_press_ && Button == TMouseButton::mbLeft) {
    bar_press_.reset();
    Repaint();
    return;
  }
  TControl::MouseUp(Button, Shift, X, Y);
}

void TCustomScrollBox::DoMouseLeave() {
  hovered_bar_.reset();
  TControl::DoMouseLeave();
}

} // namespace corvane
