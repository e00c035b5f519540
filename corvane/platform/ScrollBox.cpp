// The scroll boxes' classes and properties, the viewport position and the content it moves
// over, and the docking of the children inside the viewport.

#include <corvane/platform/ScrollBox.h>

#include <corvane/platform/Align.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// A NaN position would reach every child's coordinates; it counts as the start.
float ClampPosition(float Value, float Max) { return std::isnan(Value) ? 0.0F : std::clamp(Value, 0.0F, Max); }

} // namespace

// ---- The viewport position as a sub-object ----

const TClassInfo& TViewportPosition::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TViewportPosition>("TViewportPosition", &TPersistent::StaticClassInfo())
                                     .Property("X", &TViewportPosition::X, &TViewportPosition::SetX, 0.0F)
                                     .Property("Y", &TViewportPosition::Y, &TViewportPosition::SetY, 0.0F)
                                     .Build();
  return info;
}

float TViewportPosition::X() const { return owner_.ViewportPosition().X; }
float TViewportPosition::Y() const { return owner_.ViewportPosition().Y; }
void TViewportPosition::SetX(float Value) { owner_.SetViewportPosition({Value, owner_.ViewportPosition().Y}); }
void TViewportPosition::SetY(float Value) { owner_.SetViewportPosition({owner_.ViewportPosition().X, Value}); }

void TViewportPosition::Assign(const TPersistent& Source) {
  if (const auto* other = dynamic_cast<const TViewportPosition*>(&Source))
    return owner_.SetViewportPosition(other->owner_.ViewportPosition());
  TPersistent::Assign(Source);
}

// ---- The classes ----

const TClassInfo& TCustomScrollBox::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCustomScrollBox>("TCustomScrollBox", &TControl::StaticClassInfo())
          .Property("ShowScrollBars", &TCustomScrollBox::ShowScrollBars, &TCustomScrollBox::SetShowScrollBars, true)
          .SubObject("ViewportPosition", &TCustomScrollBox::ViewportPositionObject)
          .Event("OnViewportPositionChange", &TCustomScrollBox::OnViewportPositionChange,
                 &TCustomScrollBox::SetOnViewportPositionChange)
          .Build();
  return info;
}

const TClassInfo& TVertScrollBox::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TVertScrollBox>("TVertScrollBox", &TCustomScrollBox::StaticClassInfo()).Creatable().Build();
  return info;
}

const TClassInfo& THorzScrollBox::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<THorzScrollBox>("THorzScrollBox", &TCustomScrollBox::StaticClassInfo()).Creatable().Build();
  return info;
}

const TClassInfo& TScrollBox::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TScrollBox>("TScrollBox", &TCustomScrollBox::StaticClassInfo()).Creatable().Build();
  return info;
}

// A click on the box's own background focuses it, so that the keys scroll it, but Tab
// passes it by: it is no field to fill in.
TCustomScrollBox::TCustomScrollBox(TComponent* AOwner, TOrientations Directions)
    : TControl(AOwner), directions_(Directions) {
  SetClipChildren(true);
  SetCanFocus(true);
  SetTabStop(false);
}

TCustomScrollBox::~TCustomScrollBox() { BeforeDestruction(); }

TVertScrollBox::TVertScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, {TOrientation::Vertical}) {}
TVertScrollBox::~TVertScrollBox() { BeforeDestruction(); }

THorzScrollBox::THorzScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, {TOrientation::Horizontal}) {}
THorzScrollBox::~THorzScrollBox() { BeforeDestruction(); }

TScrollBox::TScrollBox(TComponent* AOwner)
    : TCustomScrollBox(AOwner, {TOrientation::Horizontal, TOrientation::Vertical}) {}
TScrollBox::~TScrollBox() { BeforeDestruction(); }

// ---- Content and viewport ----

TRectF TCustomScrollBox::ContentBounds() const {
  TRectF content{0, 0, 0, 0};
  for (TFmxObject* child : Children()) {
    const auto* control = corvane::AsControl(child);
    if (control == nullptr || !control->Visible()) continue;
    const TRectF r = control->Margins().MarginRect(control->BoundsRect());
    content.Right = std::max(content.Right, r.Right);
    content.Bottom = std::max(content.Bottom, r.Bottom);
  }
  if (content.Right > 0) content.Right += Padding().Right();
  if (content.Bottom > 0) content.Bottom += Padding().Bottom();
  return content;
}

TOrientations TCustomScrollBox::ShownBars() const {
  if (!show_scroll_bars_) return {};
  const TRectF content = ContentBounds();
  const auto overflows = [&](TOrientation Orientation, float Room) {
    const float extent = Orientation == TOrientation::Horizontal ? content.Width() : content.Height();
    return directions_.contains(Orientation) && extent > Room;
  };
  bool horizontal = overflows(TOrientation::Horizontal, Width());
  bool vertical = overflows(TOrientation::Vertical, Height());
  // A bar takes room from the content's other direction, which may then overflow as well.
  if (vertical && !horizontal) horizontal = overflows(TOrientation::Horizontal, Width() - ScrollBarThickness);
  if (horizontal && !vertical) vertical = overflows(TOrientation::Vertical, Height() - ScrollBarThickness);
  TOrientations shown;
  if (horizontal) shown.insert(TOrientation::Horizontal);
  if (vertical) shown.insert(TOrientation::Vertical);
  return shown;
}

bool TCustomScrollBox::IsScrollBarVisible(TOrientation Orientation) const {
  return ShownBars().contains(Orientation);
}

TSizeF TCustomScrollBox::ViewportSize() const {
  const TOrientations bars = ShownBars();
  const float width = Width() - (bars.contains(TOrientation::Vertical) ? ScrollBarThickness : 0);
  const float height = Height() - (bars.contains(TOrientation::Horizontal) ? ScrollBarThickness : 0);
  return {std::max(width, 0.0F), std::max(height, 0.0F)};
}

TPointF TCustomScrollBox::MaxViewportPosition() const {
  const TRectF content = ContentBounds();
  const TSizeF viewport = ViewportSize();
  const auto room = [&](TOrientation Orientation, float Content, float Viewport) {
    return directions_.contains(Orientation) ? std::max(0.0F, Content - Viewport) : 0.0F;
  };
  return {room(TOrientation::Horizontal, content.Width(), viewport.Width),
          room(TOrientation::Vertical, content.Height(), viewport.Height)};
}

TPointF TCustomScrollBox::ViewportPosition() const {
  const TPointF max = MaxViewportPosition();
  return {ClampPosition(viewport_.X, max.X), ClampPosition(viewport_.Y, max.Y)};
}

void TCustomScrollBox::SetViewportPosition(TPointF Value) {
  // While loading, the children that make the content are not there yet.
  if (IsLoading()) {
    viewport_ = Value;
    return;
  }
  const TPointF max = MaxViewportPosition();
  StoreViewportPosition({ClampPosition(Value.X, max.X), ClampPosition(Value.Y, max.Y)});
}

void TCustomScrollBox::StoreViewportPosition(TPointF Value) {
  const TPointF shown = ViewportPosition();
  viewport_ = Value;
  if (ViewportPosition() == shown) return;
  on_viewport_change_(this);
  Repaint();
}

bool TCustomScrollBox::ScrollBy(float DX, float DY) {
  const TPointF before = ViewportPosition();
  SetViewportPosition({before.X + DX, before.Y + DY});
  return ViewportPosition() != before;
}

namespace {

// The start of a viewport of Length now at At, moved as little as possible to show the span
// from Start to End; a span longer than the viewport shows its start.
float StartShowing(float Start, float End, float At, float Length) {
  if (Start < At) return Start;
  if (End > At + Length) return std::min(Start, End - Length);
  return At;
}

} // namespace

void TCustomScrollBox::ScrollRectIntoView(const TRectF& Rect) {
  const TPointF at = ViewportPosition();
  const TSizeF viewport = ViewportSize();
  SetViewportPosition({StartShowing(Rect.Left, Rect.Right, at.X, viewport.Width),
                       StartShowing(Rect.Top, Rect.Bottom, at.Y, viewport.Height)});
}

void TCustomScrollBox::SetShowScrollBars(bool Value) {
  if (show_scroll_bars_ == Value) return;
  show_scroll_bars_ = Value;
  Realign();
  Repaint();
}

float TCustomScrollBox::PageDistance(TOrientation Orientation) const {
  const TSizeF viewport = ViewportSize();
  const float length = Orientation == TOrientation::Horizontal ? viewport.Width : viewport.Height;
  return std::max(length - PageOverlap, length / 2);
}

// ---- Docking ----

void TCustomScrollBox::DoRealign() {
  // Anchored children keep their distances to the viewport's edges, from the first realign on.
  const TSizeF viewport = ViewportSize();
  if (anchored_size_) ApplyAnchors(Children(), *anchored_size_, viewport);
  anchored_size_ = viewport;
  // A bar that comes or goes resizes the viewport. Docked content only grows when the
  // viewport narrows, so a second round settles it.
  for (int round = 0; round < 2; ++round) {
    const TOrientations bars = ShownBars();
    const TRectF area = ViewportRect();
    AlignChildren(Children(), Padding().PaddingRect(area), area);
    if (ShownBars() == bars) break;
  }
}

} // namespace corvane
