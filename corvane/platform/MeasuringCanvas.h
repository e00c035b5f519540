#pragma once

// TMeasuringCanvas: the canvas of a bitmap when no drawing backend is installed. Text is
// measured as on any canvas (through the application's text layouts), so code that sizes
// itself on a scratch bitmap works headless; drawing throws, naming the missing backend,
// so that nothing is silently left blank.

#include <corvane/platform/Canvas.h>

namespace corvane {

class TMeasuringCanvas final : public TCanvas {
public:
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
  void FillText(const TRectF& Rect, const std::string& Text, bool WordWrap, float Opacity, TTextAlign HorzAlign,
                TTextAlign VertAlign) override;
  void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest, float Opacity,
                  bool HighSpeed) override;

protected:
  void DoSaveState() override {}
  void DoRestoreState() override {}
};

} // namespace corvane
