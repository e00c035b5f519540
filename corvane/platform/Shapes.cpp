/*
 * Paints rectangles with a fill and a stroke whose brushes are allocated only when somebody asks
 * to change them. Writable access goes through Brushes, which creates the pair and hooks both
 * brushes to Repaint; const access goes through BrushesToRead and allocates nothing. TRectangle's
 * setters store a value and repaint, and Paint combines the stored values with the brushes on a
 * canvas whose state it restores.
 */
#include <corvane/platform/Shapes.h>

#include <corvane/platform/Properties.h>

namespace corvane {

// ---- TShape ----

const TClassInfo& TShape::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TShape> builder("TShape", &TControl::StaticClassInfo());
    builder.SubObject("Fill", &TShape::Fill).SubObject("Stroke", &TShape::Stroke);
    return builder.Build();
  }();
  return info;
}

TShape::TShape(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 50, 50); }

TShape::TBrushPair& TShape::Brushes() {
  // Both brushes are made together, and the hooks are set once, at creation. They hold a plain
  // pointer to this shape, which owns the brushes.
  if (!brushes_) {
    brushes_ = std::make_unique<TBrushPair>();
    auto brushChanged = [](void* self) { static_cast<TShape*>(self)->BrushChanged(); };
    brushes_->fill.SetChangeHook(this, brushChanged);
    brushes_->stroke.SetChangeHook(this, brushChanged);
  }
  return *brushes_;
}

const TShape::TBrushPair& TShape::BrushesToRead() const {
  // One pair serves every shape that has no brushes of its own, so it is handed out as const only.
  static const TBrushPair defaults;
  return brushes_ ? *brushes_ : defaults;
}

void TShape::BrushChanged() { Repaint(); }

TRectF TShape::ShapeRect() const {
  const TStrokeBrush& stroke = Stroke();
  // A stroke is centred on its outline: with thickness 4 the rectangle shrinks by 2 on each side.
  // Without a stroke the fill reaches the full bounds.
  const float inset = stroke.Kind() == TBrushKind::None ? 0 : stroke.Thickness() / 2;
  return LocalRect().Inflate(-inset, -inset);
}

// Being const, this picks the reading overloads of Fill and Stroke and creates no brushes.
void TShape::ApplyBrushes(TCanvas& Canvas) const {
  Canvas.Fill().Assign(Fill());
  Canvas.Stroke().Assign(Stroke());
}

// ---- TRectangle ----

const TClassInfo& TRectangle::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TRectangle> builder("TRectangle", &TShape::StaticClassInfo());
    builder.Creatable()
        .Property("XRadius", &TRectangle::XRadius, &TRectangle::SetXRadius, 0.0F)
        .Property("YRadius", &TRectangle::YRadius, &TRectangle::SetYRadius, 0.0F)
        .Property("Corners", &TRectangle::Corners, &TRectangle::SetCorners, AllCorners)
        .Property("CornerType", &TRectangle::CornerType, &TRectangle::SetCornerType, TCornerType::Round)
        .Property("Sides", &TRectangle::Sides, &TRectangle::SetSides, AllSides);
    return builder.Build();
  }();
  return info;
}

TRectangle::TRectangle(TComponent* AOwner) : TShape(AOwner) {}

void TRectangle::SetXRadius(float Value) {
  // An unchanged value causes no repaint; the other setters follow the same rule.
  if (SameValue(x_radius_, Value)) return;
  x_radius_ = Value;
  Repaint();
}

void TRectangle::SetYRadius(float Value) {
  if (SameValue(y_radius_, Value)) return;
  y_radius_ = Value;
  Repaint();
}

void TRectangle::SetCorners(TCorners Value) {
  if (corners_ == Value) return;
  corners_ = Value;
  Repaint();
}

void TRectangle::SetCornerType(TCornerType Value) {
  if (corner_type_ == Value) return;
  corner_type_ = Value;
  Repaint();
}

void TRectangle::SetSides(TSides Value) {
  if (sides_ == Value) return;
  sides_ = Value;
  Repaint();
}

void TRectangle::Paint(TCanvas& Canvas) {
  TCanvasStateSaver saver(Canvas);
  ApplyBrushes(Canvas);
  const TRectF rect = ShapeRect();
  // Read through the const shape: painting must not give it brushes of its own.
  const TShape& shape = *this;
  if (shape.Fill().Kind() != TBrushKind::None) Canvas.FillRect(rect, x_radius_, y_radius_, corners_, 1, corner_type_);
  if (shape.Stroke().Kind() == TBrushKind::None) return;
  // The outline follows the radii and corner type only with all four sides. With fewer, the edges
  // are straight lines, while the fill above keeps its shaped corners.
  if (sides_ == AllSides)
    Canvas.DrawRect(rect, x_radius_, y_radius_, corners_, 1, corner_type_);
  else
    DrawSides(Canvas, rect);
}

void TRectangle::DrawSides(TCanvas& Canvas, const TRectF& Rect) const {
  if (sides_.contains(TSide::Top)) Canvas.DrawLine({Rect.Left, Rect.Top}, {Rect.Right, Rect.Top}, 1);
  if (sides_.contains(TSide::Left)) Canvas.DrawLine({Rect.Left, Rect.Top}, {Rect.Left, Rect.Bottom}, 1);
  if (sides_.contains(TSide::Bottom)) Canvas.DrawLine({Rect.Left, Rect.Bottom}, {Rect.Right, Rect.Bottom}, 1);
  if (sides_.contains(TSide::Right)) Canvas.DrawLine({Rect.Right, Rect.Top}, {Rect.Right, Rect.Bottom}, 1);
}

} // namespace corvane
