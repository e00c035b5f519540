/*
 * Stands in for a real canvas by throwing from the drawing calls and ignoring translation and
 * clipping. Code may therefore set up a canvas without an error, and fails at its first attempt to
 * draw or open a layer. The refusals share one helper, so they report the same message.
 */
#include <corvane/platform/MeasuringCanvas.h>

#include <corvane/platform/Bitmap.h>

namespace corvane {

namespace {
// The noreturn promise relies on ThrowNoDrawingBackend never returning.
[[noreturn]] void RefuseDrawing() { ThrowNoDrawingBackend("Cannot draw into a bitmap"); }
} // namespace

// Translation and clipping only matter to drawing, which is refused anyway.
void TMeasuringCanvas::Translate(float, float) {}
void TMeasuringCanvas::IntersectClipRect(const TRectF&) {}
void TMeasuringCanvas::BeginLayer() { RefuseDrawing(); }
void TMeasuringCanvas::EndLayer(const TLayerEffects&) { RefuseDrawing(); }
void TMeasuringCanvas::FillRect(const TRectF&, float, float, TCorners, float, TCornerType) { RefuseDrawing(); }
void TMeasuringCanvas::DrawRect(const TRectF&, float, float, TCorners, float, TCornerType) { RefuseDrawing(); }
void TMeasuringCanvas::FillEllipse(const TRectF&, float) { RefuseDrawing(); }
void TMeasuringCanvas::DrawEllipse(const TRectF&, float) { RefuseDrawing(); }
void TMeasuringCanvas::DrawLine(TPointF, TPointF, float) { RefuseDrawing(); }
void TMeasuringCanvas::FillText(const TRectF&, const std::string&, bool, float, TTextAlign, TTextAlign) {
  RefuseDrawing();
}
void TMeasuringCanvas::DrawBitmap(const TBitmap&, const TRectF&, const TRectF&, float, bool) { RefuseDrawing(); }

} // namespace corvane
