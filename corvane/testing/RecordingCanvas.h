/*
 * Stands in for a real canvas by turning each overridden call into one TCanvasOperation, appended
 * to a single vector in call order. Record() builds the entry with the brushes and font of that
 * moment, and the calling override then fills in its own arguments; rectangles and ellipses share
 * RecordRect() for that. A test draws, then reads the whole list, a copy filtered by kind or just
 * the kinds, and may call Clear() between phases. The two scene calls also go on to TCanvas, while
 * the other overrides end in the list.
 */
#pragma once

// TRecordingCanvas: a canvas that draws nothing and remembers every operation with its
// arguments and the brushes and font in force, so that painting can be asserted exactly.
// Text is measured like on any canvas, through the application's text layouts (install
// TFixedTextMetrics for exact numbers).

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Canvas.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::testing {

// The values run from 0 without gaps because ToString() uses them as array indexes. The notes
// beside the kinds name the TCanvasOperation fields that a kind fills.
enum class TCanvasOp : std::uint8_t {
  BeginScene,
  EndScene,
  SaveState,
  RestoreState,
  Translate,         // From holds (DX, DY)
  IntersectClipRect, // Rect
  BeginLayer,
  EndLayer, // Effects
  FillRect, // Rect, XRadius, YRadius, Corners, CornerType, Opacity, fill brush
  DrawRect, // the same, stroke brush
  FillEllipse,
  DrawEllipse,
  DrawLine,   // From, To, Opacity, stroke brush
  FillText,   // Rect, Text, WordWrap, HorzAlign, VertAlign, Opacity, font, fill colour
  DrawBitmap, // Bitmap, Source, Rect (destination), Opacity, HighSpeed
};

inline std::string_view ToString(TCanvasOp Op) {
  // The order must follow the enumerators exactly: Translate has the value 4 and so reads
  // names[4]. A kind added to the enum needs its name at the same position here.
  static constexpr std::string_view names[] = {
      "BeginScene", "EndScene",    "SaveState",   "RestoreState", "Translate", "IntersectClipRect",
      "BeginLayer", "EndLayer",    "FillRect",    "DrawRect",     "FillEllipse", "DrawEllipse",
      "DrawLine",   "FillText",    "DrawBitmap"};
  return names[static_cast<std::size_t>(Op)];
}

// One flat record serves every kind of operation. A field that a kind does not use keeps its
// initial value, so Opacity 1 on a Translate entry says nothing about that call.
struct TCanvasOperation {
  TCanvasOp Op = TCanvasOp::BeginScene;
  TRectF Rect;
  TRectF Source;
  TPointF From;
  TPointF To;
  float XRadius = 0;
  float YRadius = 0;
  TCorners Corners;
  TCornerType CornerType = TCornerType::Round;
  float Opacity = 1;
  std::string Text;
  bool WordWrap = false;
  TTextAlign HorzAlign = TTextAlign::Leading;
  TTextAlign VertAlign = TTextAlign::Leading;
  // The address of the caller's bitmap, not a copy: it can be compared for identity at any time
  // but read through only while that bitmap lives. Null for every kind but DrawBitmap.
  const TBitmap* Bitmap = nullptr;
  bool HighSpeed = false;
  TLayerEffects Effects;
  // Brushes and font in force when the operation ran.
  TBrushKind FillKind = TBrushKind::Solid;
  TAlphaColor FillColor = 0;
  TBrushKind StrokeKind = TBrushKind::Solid;
  TAlphaColor StrokeColor = 0;
  float StrokeThickness = 0;
  TStrokeDash StrokeDash = TStrokeDash::Solid;
  std::string FontFamily;
  float FontSize = 0;
  TFontStyles FontStyle;
};

class TRecordingCanvas : public TCanvas {
public:
  // Refers to the live list, which grows with later drawing; iterators and element references
  // taken from it can go stale then. OfKind() and Kinds() return copies that stay as they were.
  [[nodiscard]] const std::vector<TCanvasOperation>& Operations() const { return operations_; }
  // Forgets the recorded operations only; the brushes and the font keep their settings for the
  // next entries.
  void Clear() { operations_.clear(); }
  // The operations of one kind, in order.
  [[nodiscard]] std::vector<TCanvasOperation> OfKind(TCanvasOp Op) const {
    std::vector<TCanvasOperation> result;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(result),
                 [Op](const TCanvasOperation& o) { return o.Op == Op; });
    return result;
  }
  // Drops the arguments so that a test can compare the bare sequence of calls, repeats included.
  [[nodiscard]] std::vector<TCanvasOp> Kinds() const {
    std::vector<TCanvasOp> result;
    for (const TCanvasOperation& o : operations_) result.push_back(o.Op);
    return result;
  }

  // Recorded before the base class runs, so the entry appears even when the base returns false.
  bool BeginScene() override {
    Record(TCanvasOp::BeginScene);
    return TCanvas::BeginScene();
  }
  void EndScene() override {
    Record(TCanvasOp::EndScene);
    TCanvas::EndScene();
  }
  // The offset is noted but not added to later coordinates: after Translate(10, 0), a FillRect
  // with left 5 is still recorded with left 5.
  void Translate(float DX, float DY) override { Record(TCanvasOp::Translate).From = {DX, DY}; }
  void IntersectClipRect(const TRectF& Rect) override { Record(TCanvasOp::IntersectClipRect).Rect = Rect; }
  void BeginLayer() override { Record(TCanvasOp::BeginLayer); }
  void EndLayer(const TLayerEffects& Effects) override { Record(TCanvasOp::EndLayer).Effects = Effects; }

  // Declaring this name here hides the base class's other overloads of it, so the using
  // declarations below bring them back into scope.
  void FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity,
                TCornerType CornerType) override {
    RecordRect(TCanvasOp::FillRect, Rect, XRadius, YRadius, Corners, Opacity, CornerType);
  }
  void DrawRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity,
                TCornerType CornerType) override {
    RecordRect(TCanvasOp::DrawRect, Rect, XRadius, YRadius, Corners, Opacity, CornerType);
  }
  using TCanvas::DrawRect;
  using TCanvas::FillRect;
  // Ellipses borrow the rectangle helper; the zero radii, empty corners and Round are fillers, not
  // arguments of the call.
  void FillEllipse(const TRectF& Rect, float Opacity) override {
    RecordRect(TCanvasOp::FillEllipse, Rect, 0, 0, {}, Opacity, TCornerType::Round);
  }
  void DrawEllipse(const TRectF& Rect, float Opacity) override {
    RecordRect(TCanvasOp::DrawEllipse, Rect, 0, 0, {}, Opacity, TCornerType::Round);
  }
  void DrawLine(TPointF From, TPointF To, float Opacity) override {
    TCanvasOperation& o = Record(TCanvasOp::DrawLine);
    o.From = From;
    o.To = To;
    o.Opacity = Opacity;
  }
  void FillText(const TRectF& Rect, const std::string& Text, bool WordWrap, float Opacity, TTextAlign HorzAlign,
                TTextAlign VertAlign) override {
    TCanvasOperation& o = Record(TCanvasOp::FillText);
    o.Rect = Rect;
    o.Text = Text;
    o.WordWrap = WordWrap;
    o.Opacity = Opacity;
    o.HorzAlign = HorzAlign;
    o.VertAlign = VertAlign;
  }
  void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Dest, float Opacity,
                  bool HighSpeed) override {
    TCanvasOperation& o = Record(TCanvasOp::DrawBitmap);
    o.Bitmap = &Bitmap;
    o.Source = Source;
    o.Rect = Dest;
    o.Opacity = Opacity;
    o.HighSpeed = HighSpeed;
  }

protected:
  void DoSaveState() override { Record(TCanvasOp::SaveState); }
  void DoRestoreState() override { Record(TCanvasOp::RestoreState); }

private:
  // Copies the state by value, so a brush changed later does not alter earlier entries. Both
  // brushes and the font are taken for every kind, even where the operation uses none. The
  // returned reference points into the vector and holds only until the next Record(), which may
  // move the elements; callers therefore fill it in at once.
  TCanvasOperation& Record(TCanvasOp Op) {
    TCanvasOperation o;
    o.Op = Op;
    o.FillKind = Fill().Kind();
    o.FillColor = Fill().Color();
    o.StrokeKind = Stroke().Kind();
    o.StrokeColor = Stroke().Color();
    o.StrokeThickness = Stroke().Thickness();
    o.StrokeDash = Stroke().Dash();
    o.FontFamily = Font().Family();
    o.FontSize = Font().Size();
    o.FontStyle = Font().Style();
    operations_.push_back(std::move(o));
    return operations_.back();
  }
  void RecordRect(TCanvasOp Op, const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity,
                  TCornerType CornerType) {
    TCanvasOperation& o = Record(Op);
    o.Rect = Rect;
    o.XRadius = XRadius;
    o.YRadius = YRadius;
    o.Corners = Corners;
    o.Opacity = Opacity;
    o.CornerType = CornerType;
  }

  std::vector<TCanvasOperation> operations_;
};

} // namespace corvane::testing
