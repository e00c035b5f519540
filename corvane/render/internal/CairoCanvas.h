#pragma once

// Internal to the render layer (uses Cairo types): TCanvas on a Cairo image surface.
// Sections of the source: paths and sources, state and layers, glow, shapes, text, bitmaps.

#include <corvane/platform/Canvas.h>
#include <corvane/render/internal/PangoText.h>

#include <cairo.h>

namespace corvane::render {

class TCairoCanvas : public TCanvas {
public:
  // Draws on Surface (which the canvas keeps a reference to), Scale device pixels per unit.
  TCairoCanvas(cairo_surface_t* Surface, float Scale);
  ~TCairoCanvas() override;

  bool BeginScene() override;
  void EndScene() override;

  void Translate(float DX, float DY) override;
  void IntersectClipRect(const TRectF& Rect) override;
  void BeginLayer() override;
  void EndLayer(const TLayerEffects& Effects) override;

  void FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity,
                TCornerType CornerType) override;
  void DrawRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity,
                TCornerType CornerType) override;
  void FillEllipse(const TRectF& Rect, float Opacity) override;
  void DrawEllipse(const TRectF& Rect, float Opacity) override;
  void DrawLine(TPointF From, TPointF To, float Opacity) override;

  void FillText(const TRectF& Rect, const std::string& Text, bool WordWrap, float Opacity,
                TTextAlign HorzAlign, TTextAlign VertAlign) override;

  void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest, float Opacity,
                  bool HighSpeed) override;

  using TCanvas::DrawRect;
  using TCanvas::FillRect;

protected:
  void DoSaveState() override;
  void DoRestoreState() override;

private:
  // Sets the Cairo source to Brush's colour at Opacity; false when nothing would show.
  bool UseBrush(const TBrush& Brush, float Opacity);
  bool UseStroke(float Opacity);
  void DrawGlow(cairo_pattern_t* Group, const TGlow& Glow);

  cairo_surface_t* surface_;
  cairo_t* cr_;
  TPangoContextPtr pango_;
  float scale_;
};

} // namespace corvane::render
