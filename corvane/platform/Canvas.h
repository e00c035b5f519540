#pragma once

// TCanvas: the abstract surface everything paints on, in device-independent pixels. The
// render layer implements it with Cairo (corvane/render/CairoCanvas.h) and the testing
// headers with a recording canvas. Sections: corners and layer effects; the canvas: current
// brushes and font, scenes, state (save/restore, translation, clipping, layers), shapes,
// text, bitmaps.
//
// Text is measured through the application's text layout factory, so that a canvas and a
// TTextLayout always agree on sizes (and tests can fix them).

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Brush.h>
#include <corvane/platform/Corners.h>
#include <corvane/platform/Font.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Set.h>
#include <corvane/platform/TextLayout.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class TBitmap;

// ---- Corners and layer effects ----

// TCorner, TCorners, AllCorners and TCornerType come from Corners.h.

// A soft halo in Color around everything painted in a layer.
struct TGlow {
  TAlphaColor Color = 0xFFFFD700;
  float Softness = 0.4F; // how far the halo spreads: about Softness x 10 pixels
  float Opacity = 0.9F;
  bool operator==(const TGlow&) const = default;
};

// What happens to a layer when it ends: it is composited with Opacity, over its glow.
struct TLayerEffects {
  float Opacity = 1;
  std::optional<TGlow> Glow;
  bool operator==(const TLayerEffects&) const = default;
};

// ---- The canvas ----

class TCanvas {
public:
  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // ---- Current brushes and font ----
  TBrush& Fill() { return fill_; }
  TStrokeBrush& Stroke() { return stroke_; }
  TFont& Font() { return font_; }
  [[nodiscard]] const TFont& Font() const { return font_; }

  // ---- Scenes ----
  // Drawing happens between BeginScene and EndScene; scenes nest. BeginScene answers
  // whether drawing may go ahead.
  virtual bool BeginScene();
  virtual void EndScene();
  [[nodiscard]] int SceneDepth() const { return scene_depth_; }

  // ---- State ----
  // Saves the brushes, the font, the translation and the clip; RestoreState brings back
  // the last saved state. Unbalanced restores are ignored.
  void SaveState();
  void RestoreState();
  virtual void Translate(float DX, float DY) = 0;
  // Narrows the clip to Rect (in current coordinates); the clip only ever shrinks until
  // RestoreState.
  virtual void IntersectClipRect(const TRectF& Rect) = 0;
  // Everything painted between BeginLayer and EndLayer is composited as one group.
  virtual void BeginLayer() = 0;
  virtual void EndLayer(const TLayerEffects& Effects) = 0;

  // ---- Shapes (with the current Fill or Stroke) ----
  virtual void FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                        float Opacity, TCornerType CornerType = TCornerType::Round) = 0;
  virtual void DrawRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                        float Opacity, TCornerType CornerType = TCornerType::Round) = 0;
  void FillRect(const TRectF& Rect, float Opacity) { FillRect(Rect, 0, 0, AllCorners, Opacity); }
  void DrawRect(const TRectF& Rect, float Opacity) { DrawRect(Rect, 0, 0, AllCorners, Opacity); }
  virtual void FillEllipse(const TRectF& Rect, float Opacity) = 0;
  virtual void DrawEllipse(const TRectF& Rect, float Opacity) = 0;
  virtual void DrawLine(TPointF From, TPointF To, float Opacity) = 0;

  // ---- Text (in the current Font, coloured by Fill) ----
  // Writes Text into Rect, aligned in both directions; with WordWrap the lines break at
  // the width of Rect. Text is not clipped to Rect.
  virtual void FillText(const TRectF& Rect, const std::string& Text, bool WordWrap, float Opacity,
                        TTextAlign HorzAlign, TTextAlign VertAlign = TTextAlign::Center) = 0;
  // Replaces Rect by the rectangle the text would take when written into it by FillText.
  void MeasureText(TRectF& Rect, const std::string& Text, bool WordWrap, TTextAlign HorzAlign,
                   TTextAlign VertAlign) const;
  // The unwrapped width and height of Text in the current font.
  [[nodiscard]] float TextWidth(const std::string& Text) const;
  [[nodiscard]] float TextHeight(const std::string& Text) const;

  // ---- Bitmaps ----
  // Draws the Source part of Bitmap (in bitmap pixels) scaled into Dest. HighSpeed picks
  // the nearest pixel instead of smoothing.
  virtual void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest,
                          float Opacity, bool HighSpeed = false) = 0;

protected:
  // The backend's part of SaveState and RestoreState: translation and clip.
  virtual void DoSaveState() = 0;
  virtual void DoRestoreState() = 0;

private:
  struct TSavedBrushes {
    TBrushKind FillKind;
    TAlphaColor FillColor;
    TBrushKind StrokeKind;
    TAlphaColor StrokeColor;
    float StrokeThickness;
    TStrokeDash StrokeDash;
    std::string FontFamily;
    float FontSize;
    TFontStyles FontStyle;
  };

  TBrush fill_{TBrushKind::Solid, 0xFF000000};
  TStrokeBrush stroke_{TBrushKind::Solid, 0xFF000000};
  TFont font_;
  std::vector<TSavedBrushes> saved_;
  int scene_depth_ = 0;
};

// Saves the canvas state for the lifetime of the guard.
class TCanvasStateSaver {
public:
  explicit TCanvasStateSaver(TCanvas& Canvas) : canvas_(Canvas) { canvas_.SaveState(); }
  ~TCanvasStateSaver() { canvas_.RestoreState(); }
  TCanvasStateSaver(const TCanvasStateSaver&) = delete;
  TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

private:
  TCanvas& canvas_;
};

// Scales a colour's alpha by Opacity (0..1).
TAlphaColor ApplyOpacity(TAlphaColor Color, float Opacity);

} // namespace corvane
