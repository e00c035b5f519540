#pragma once

// TMeasuringCanvas: a canvas that only measures. It draws nothing and needs no drawing
// backend; text is measured through the application's text layouts like on every canvas,
// so what it measures is what a real canvas would draw.

#include <corvane/platform/Canvas.h>

namespace corvane {

class TMeasuringCanvas final : public TCanvas {
public:
  void Translate(float, float) override {}
  void IntersectClipRect(const TRectF&) override {}
  void BeginLayer() override {}
  void EndLayer(const TLayerEffects&) override {}
  void FillRect(const TRectF&, float, float, TCorners, float, TCornerType) override {}
  void DrawRect(const TRectF&, float, float, TCorners, float, TCornerType) override {}
  void FillEllipse(const TRectF&, float) override {}
  void DrawEllipse(const TRectF&, float) override {}
  void DrawLine(TPointF, TPointF, float) override {}
  void FillText(const TRectF&, const std::string&, bool, float, TTextAlign, TTextAlign) override {}
  void DrawBitmap(const TBitmap&, const TRectF&, const TRectF&, float, bool) override {}

protected:
  void DoSaveState() override {}
  void DoRestoreState() override {}
};

} // namespace corvane
