/*
 * Draws shapes, text and bitmaps through one Cairo context whose base transform is the surface
 * scale. A shape call sets the colour or pen with UseBrush or UseStroke, which also decide whether
 * anything would show, then starts a fresh path, builds it and fills or strokes it. Saved states
 * and layers live on Cairo's own stack, so they must be closed in the reverse order of opening. A
 * closed layer comes back as a pattern, which is painted over its glow, if it has one.
 */
#include <corvane/render/internal/CairoCanvas.h>

#include <corvane/platform/Bitmap.h>
#include <corvane/render/internal/GlowBlur.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvane::render {

// ---- Paths and sources ----

namespace {

constexpr double Pi = std::numbers::pi;

void SetColor(cairo_t* cr, TAlphaColor Color, float Opacity) {
  const TAlphaColor c = ApplyOpacity(Color, Opacity);
  auto channel = [c](int shift) { return static_cast<double>((c >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
}

// One corner of a rectangle: the corner point P, the centre C of its rounding, and the
// angles of the rounding arc (as seen from C, going clockwise).
struct TCornerGeometry {
  TCorner Corner;
  double Px, Py;
  double Cx, Cy;
  double StartAngle, EndAngle;
};

// Traces a unit circle under a moved and stretched matrix. The path is not part of the state that
// cairo_restore brings back, so the arc stays while the stretch goes, and a later stroke keeps an
// even pen width. Rx and Ry must not be zero, as the matrix would then have no inverse and put the
// context in an error state; the callers return early in that case.
void EllipseArc(cairo_t* cr, double Cx, double Cy, double Rx, double Ry, double From, double To,
                bool Negative) {
  cairo_save(cr);
  cairo_translate(cr, Cx, Cy);
  cairo_scale(cr, Rx, Ry);
  if (Negative)
    cairo_arc_negative(cr, 0, 0, 1, From, To);
  else
    cairo_arc(cr, 0, 0, 1, From, To);
  cairo_restore(cr);
}

void CornerPath(cairo_t* cr, const TCornerGeometry& g, double Rx, double Ry, TCornerType Type) {
  switch (Type) {
  case TCornerType::Round: EllipseArc(cr, g.Cx, g.Cy, Rx, Ry, g.StartAngle, g.EndAngle, false); break;
  case TCornerType::InnerRound:
    // The bite is centred on the corner point and runs backwards. At the top right the angles
    // become Pi and 0.5 * Pi, so the arc leaves the top edge Rx left of the corner and meets the
    // right edge Ry below it.
    EllipseArc(cr, g.Px, g.Py, Rx, Ry, g.StartAngle + 1.5 * Pi, g.EndAngle + 0.5 * Pi, true);
    break;
  case TCornerType::InnerLine:
    // Two straight lines through the rounding centre cut a rectangular notch out of the corner.
    cairo_line_to(cr, g.Cx, g.Cy);
    cairo_line_to(cr, g.Cx + Rx * std::cos(g.EndAngle), g.Cy + Ry * std::sin(g.EndAngle));
    break;
  case TCornerType::Bevel:
    // The current point is already at the start of the cut, so a single line to its end makes the
    // bevel.
    cairo_line_to(cr, g.Cx + Rx * std::cos(g.EndAngle), g.Cy + Ry * std::sin(g.EndAngle));
    break;
  }
}

// A rectangle whose chosen corners are cut by the corner type with radii Rx and Ry (each
// at most half the side).
void RectPath(cairo_t* cr, const TRectF& r, float XRadius, float YRadius, TCorners Corners,
              TCornerType Type) {
  // The two radii are limited separately: 15 and 15 on a rectangle of 100 x 20 become 15 and 10.
  const double rx = std::clamp(static_cast<double>(XRadius), 0.0, r.Width() / 2.0);
  const double ry = std::clamp(static_cast<double>(YRadius), 0.0, r.Height() / 2.0);
  if (rx <= 0 || ry <= 0 || Corners.empty()) {
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  const double l = r.Left, t = r.Top, rr = r.Right, b = r.Bottom;
  // The corners run clockwise on a y-down surface, so each cut ends where the next edge begins.
  // For a rectangle of 100 x 50 at the origin with radii of 10, the top right centre is (90, 10)
  // and its cut goes from (90, 0) to (100, 10).
  const std::array<TCornerGeometry, 4> corners{{
      {TCorner::TopRight, rr, t, rr - rx, t + ry, -0.5 * Pi, 0},
      {TCorner::BottomRight, rr, b, rr - rx, b - ry, 0, 0.5 * Pi},
      {TCorner::BottomLeft, l, b, l + rx, b - ry, 0.5 * Pi, Pi},
      {TCorner::TopLeft, l, t, l + rx, t + ry, Pi, 1.5 * Pi},
  }};
  // Leaves no current point, so the first cairo_line_to below acts as a move and no stray line
  // leads into the figure.
  cairo_new_sub_path(cr);
  for (const TCornerGeometry& g : corners) {
    if (!Corners.contains(g.Corner)) {
      cairo_line_to(cr, g.Px, g.Py);
      continue;
    }
    // Draws the edge up to the start of the cut; CornerPath relies on the current point being
    // there.
    cairo_line_to(cr, g.Cx + rx * std::cos(g.StartAngle), g.Cy + ry * std::sin(g.StartAngle));
    CornerPath(cr, g, rx, ry, Type);
  }
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, const TRectF& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  cairo_new_sub_path(cr);
  EllipseArc(cr, (r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0, r.Width() / 2.0,
             r.Height() / 2.0, 0, 2 * Pi, false);
  cairo_close_path(cr);
}

void SetDash(cairo_t* cr, TStrokeDash Dash, double Thickness) {
  const double t = std::max(Thickness, 1.0);
  std::vector<double> pattern;
  switch (Dash) {
  case TStrokeDash::Solid: break;
  case TStrokeDash::Dash: pattern = {3 * t, t}; break;
  case TStrokeDash::Dot: pattern = {t, t}; break;
  case TStrokeDash::DashDot: pattern = {3 * t, t, t, t}; break;
  case TStrokeDash::DashDotDot: pattern = {3 * t, t, t, t, t, t}; break;
  }
  cairo_set_dash(cr, pattern.data(), static_cast<int>(pattern.size()), 0);
}

} // namespace

TCairoCanvas::TCairoCanvas(cairo_surface_t* Surface, float Scale)
    : surface_(cairo_surface_reference(Surface)), cr_(cairo_create(Surface)), scale_(Scale) {
  // The scale is set before the Pango context is created, because that context takes over the
  // transform of cr_.
  cairo_scale(cr_, Scale, Scale);
  pango_.reset(pango_cairo_create_context(cr_));
  ApplyTextFontOptions(pango_.get());
}

TCairoCanvas::~TCairoCanvas() {
  pango_.reset();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool TCairoCanvas::UseBrush(const TBrush& Brush, float Opacity) {
  // The negated comparison also turns away a NaN opacity.
  if (Brush.Kind() == TBrushKind::None || !(Opacity > 0)) return false;
  SetColor(cr_, Brush.Color(), Opacity);
  return (Brush.Color() >> 24) != 0;
}

bool TCairoCanvas::UseStroke(float Opacity) {
  TStrokeBrush& stroke = Stroke();
  // The width is in canvas units, so the scale widens it too: a thickness of 1 at scale 2 covers 2
  // device pixels.
  if (!(stroke.Thickness() > 0) || !UseBrush(stroke, Opacity)) return false;
  cairo_set_line_width(cr_, stroke.Thickness());
  SetDash(cr_, stroke.Dash(), stroke.Thickness());
  return true;
}

// ---- Scenes, state and layers ----

bool TCairoCanvas::BeginScene() {
  // Pixels may have been changed directly (a bitmap's SetPixel) since the last scene.
  if (SceneDepth() == 0) cairo_surface_mark_dirty(surface_);
  return TCanvas::BeginScene();
}

void TCairoCanvas::EndScene() {
  // The depth is read after the base call, so the flush waits until the outermost scene has ended.
  TCanvas::EndScene();
  if (SceneDepth() == 0) cairo_surface_flush(surface_);
}

void TCairoCanvas::DoSaveState() { cairo_save(cr_); }
void TCairoCanvas::DoRestoreState() { cairo_restore(cr_); }

void TCairoCanvas::Translate(float DX, float DY) { cairo_translate(cr_, DX, DY); }

// Cairo can only narrow a clip, so a wider one returns only through DoRestoreState. An inverted
// Rect is cut to zero size, which clips everything away; Cairo would otherwise take a negative
// width as a rectangle lying to the left.
void TCairoCanvas::IntersectClipRect(const TRectF& Rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, Rect.Left, Rect.Top, std::max(0.0F, Rect.Width()), std::max(0.0F, Rect.Height()));
  cairo_clip(cr_);
}

// Redirects drawing to a temporary surface and saves the state; EndLayer must follow, with the
// saves made in between already restored.
void TCairoCanvas::BeginLayer() { cairo_push_group(cr_); }

void TCairoCanvas::EndLayer(const TLayerEffects& Effects) {
  cairo_pattern_t* group = cairo_pop_group(cr_);
  // The glow is painted first so that it lies underneath, and because DrawGlow changes the source
  // that is set next.
  if (Effects.Glow) DrawGlow(group, *Effects.Glow);
  cairo_set_source(cr_, group);
  cairo_paint_with_alpha(cr_, std::clamp(Effects.Opacity, 0.0F, 1.0F));
  cairo_pattern_destroy(group);
}

// ---- Glow ----

// The layer's alpha, blurred, painted in the glow colour under the layer.
void TCairoCanvas::DrawGlow(cairo_pattern_t* Group, const TGlow& Glow) {
  // The surface is borrowed from the pattern, so it is not destroyed here.
  cairo_surface_t* layer = nullptr;
  if (cairo_pattern_get_surface(Group, &layer) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(layer) != CAIRO_SURFACE_TYPE_IMAGE)
    return;
  cairo_surface_flush(layer);
  // The blur works on device pixels: a softness of 0.4 reaches 4 units, which is 8 pixels at scale
  // 2.
  const int radius = std::max(1, static_cast<int>(std::lround(GlowRadius(Glow) * scale_)));
  cairo_surface_t* mask = BlurredAlpha(layer, radius);
  if (mask == nullptr) return;
  cairo_pattern_t* maskPattern = cairo_pattern_create_for_surface(mask);
  cairo_matrix_t matrix;
  // The mask takes the group's mapping from canvas units to layer pixels; without it the glow
  // would be shifted or scaled against the layer.
  cairo_pattern_get_matrix(Group, &matrix);
  cairo_pattern_set_matrix(maskPattern, &matrix);
  SetColor(cr_, Glow.Color, Glow.Opacity);
  cairo_mask(cr_, maskPattern);
  cairo_pattern_destroy(maskPattern);
  cairo_surface_destroy(mask);
}

// ---- Shapes ----

void TCairoCanvas::FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                            float Opacity, TCornerType CornerType) {
  if (Rect.IsEmpty() || !UseBrush(Fill(), Opacity)) return;
  cairo_new_path(cr_);
  RectPath(cr_, Rect, XRadius, YRadius, Corners, CornerType);
  cairo_fill(cr_);
}

void TCairoCanvas::DrawRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                            float Opacity, TCornerType CornerType) {
  // There is no test for an empty Rect as in FillRect: with no width the radius clamps to 0 and
  // the plain outline still strokes as a line.
  if (!UseStroke(Opacity)) return;
  cairo_new_path(cr_);
  RectPath(cr_, Rect, XRadius, YRadius, Corners, CornerType);
  // The stroke is centred on the path, so a thickness of 4 reaches 2 units outside Rect.
  cairo_stroke(cr_);
}

void TCairoCanvas::FillEllipse(const TRectF& Rect, float Opacity) {
  if (Rect.IsEmpty() || !UseBrush(Fill(), Opacity)) return;
  cairo_new_path(cr_);
  EllipsePath(cr_, Rect);
  cairo_fill(cr_);
}

void TCairoCanvas::DrawEllipse(const TRectF& Rect, float Opacity) {
  if (Rect.IsEmpty() || !UseStroke(Opacity)) return;
  cairo_new_path(cr_);
  EllipsePath(cr_, Rect);
  cairo_stroke(cr_);
}

void TCairoCanvas::DrawLine(TPointF From, TPointF To, float Opacity) {
  if (!UseStroke(Opacity)) return;
  cairo_new_path(cr_);
  cairo_move_to(cr_, From.X, From.Y);
  cairo_line_to(cr_, To.X, To.Y);
  cairo_stroke(cr_);
}

// ---- Text ----

void TCairoCanvas::FillText(const TRectF& Rect, const std::string& Text, bool WordWrap, float Opacity,
                            TTextAlign HorzAlign, TTextAlign VertAlign) {
  if (Text.empty() || !UseBrush(Fill(), Opacity)) return;
  // The transform may have changed since the last text, and Pango has to know it before it lays
  // out and measures.
  pango_cairo_update_context(cr_, pango_.get());
  const TPangoLayoutPtr layout =
      CreateLayout(pango_.get(), {Text, Font(), WordWrap, Rect.Width(), HorzAlign});
  const TRectF logical = LogicalRect(layout.get());
  // A wrapped layout aligns its own lines inside the rectangle's width.
  const bool wrapped = pango_layout_get_width(layout.get()) >= 0;
  // Subtracting logical.Left places the edge of the text's logical box, not the layout's origin,
  // at the aligned position.
  const float x = wrapped ? Rect.Left : Rect.Left + AlignedOffset(HorzAlign, Rect.Width(), logical.Width()) - logical.Left;
  const float y = Rect.Top + AlignedOffset(VertAlign, Rect.Height(), logical.Height()) - logical.Top;
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout.get());
  // Drops the current point set for the text, so that it cannot leak into a later path.
  cairo_new_path(cr_);
}

// ---- Bitmaps ----

void TCairoCanvas::DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest,
                              float Opacity, bool HighSpeed) {
  if (Bitmap.IsEmpty() || Source.IsEmpty() || Dest.IsEmpty() || !(Opacity > 0)) return;
  // Cairo only reads the pixels here, although its signature asks for writable ones.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(Bitmap.Bits()));
  // The image borrows the bitmap's memory without copying, so it must not outlive this call. The
  // restore below drops the context's reference to it before the last one is released.
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, Bitmap.Width(), Bitmap.Height(), Bitmap.Width() * 4);
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
  cairo_clip(cr_);
  cairo_translate(cr_, Dest.Left, Dest.Top);
  // With a Source 50 wide and a Dest 100 wide the factor is 2, and the offset of -Source.Left puts
  // the first source column on Dest's left edge. The clip was set before this transform, so it
  // still matches Dest.
  cairo_scale(cr_, Dest.Width() / Source.Width(), Dest.Height() / Source.Height());
  cairo_set_source_surface(cr_, image, -Source.Left, -Source.Top);
  cairo_pattern_t* pattern = cairo_get_source(cr_);
  cairo_pattern_set_filter(pattern, HighSpeed ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  // Edge pixels are repeated outwards so that a scaled bitmap does not fade at its border.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // The padded source has no bounds, so it is the clip that keeps this paint inside Dest.
  cairo_paint_with_alpha(cr_, std::min(Opacity, 1.0F));
  cairo_restore(cr_);
  cairo_surface_destroy(image);
}

} // namespace corvane::render
