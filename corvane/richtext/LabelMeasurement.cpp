// How the rich-text label measures itself for a layout: a one-line estimate, or the height
// of its segments laid out at its width (the same flow that painting draws).

#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <corvane/platform/MeasuringCanvas.h>
#include <corvane/platform/Text.h>
#include <corvane/richtext/RichTextFlow.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Measuring never uses less than this width.
constexpr float MinimumMeasureWidth = 100;

} // namespace

float TCorvaneAdvancedHTMLLabel::LineHeight(float FontSize) const { return RichTextLineHeight(FontSize, FLineSpacing); }

// Works from the floats that the last Paint left behind. Measuring does not refresh them, because
// MeasureContentHeight passes RunFlow no list to fill.
float TCorvaneAdvancedHTMLLabel::GetClearY(float Y, const std::string& Clear) const {
  return ClearBelowFloats(Y, Clear, FFloatingImages, FFloatBottom);
}

// An estimate from font size and spacing alone, whatever the width or wrapping: size 12 at spacing
// 1 gives 12 * 1.4 + 8 = 24.8, or 20 when there are no segments.
float TCorvaneAdvancedHTMLLabel::OneLineHeight() const {
  const double size = TextSettings().Font().Size();
  if (FSegments.empty()) return static_cast<float>(size + 8);
  return static_cast<float>(size * 1.4 * FLineSpacing + 8);
}

float TCorvaneAdvancedHTMLLabel::MeasureHeight() {
  EnsureSegments();
  if (FFixedHeight > 0) return FFixedHeight;
  // An auto-fitted label that already has a height reports it as it is; UpdateHeight is what lays
  // the text out again.
  if (FAutoFitHeight && Height() > 0 && !IsLoading()) return Height();
  if (!FMeasureContent) return OneLineHeight();
  double height = MeasureContentHeight();
  if (FMarkupEnabled && !FSegments.empty()) {
    // Room below the content that grows with the length of the text.
    const std::size_t length = Utf16Length(Text());
    height += length > 100 ? 15 : 10;
    // Tests the height after the addition above: 120 UTF-16 units measured at 30 become 45, which
    // is still under 50, so the result is 75.
    if (height < 50 && length > 20) height += 30;
  }
  return static_cast<float>(height);
}

void TCorvaneAdvancedHTMLLabel::UpdateHeight() {
  if (!FAutoFitHeight || IsLoading() || IsDestroying()) return;
  // Only the width and the attached image list are compared here. While both are unchanged,
  // FFittedHeight is reused without a new layout.
  if (FLastFittedWidth != Width() || FLastFittedImages != FImages.Get()) {
    EnsureSegments();
    if (FMeasureContent) {
      FFittedHeight = MeasureContentHeight();
      // Small results are replaced, not just raised to 30: size 12 measured at 26.8 becomes
      // max(24, 40) = 40.
      if (FFittedHeight < 30) FFittedHeight = std::max(TextSettings().Font().Size() * 2, 40.0F);
    } else {
      FFittedHeight = OneLineHeight();
    }
    FLastFittedWidth = Width();
    FLastFittedImages = FImages.Get();
  }
  const float height = FFittedHeight;
  // Differences of up to half a unit are ignored, so rounding does not cause a resize.
  // FUpdatingHeight is true just while SetHeight runs, which lets code called from there recognise
  // this resize.
  if (height > 0 && std::fabs(height - Height()) > 0.5F) {
    FUpdatingHeight = true;
    SetHeight(height);
    FUpdatingHeight = false;
  }
}

// Measuring and painting share these settings, so both break lines alike. A null Sink only
// measures; Floats, if given, is replaced once the run is over.
float TCorvaneAdvancedHTMLLabel::RunFlow(TCanvas& Canvas, IFlowSink* Sink, std::vector<TFloatingImage>* Floats) {
  TFlowSettings settings;
  settings.Width = std::max(Width(), MinimumMeasureWidth);
  settings.BaseFont = TFontSpec::Of(TextSettings().Font());
  settings.LineSpacing = FLineSpacing;
  settings.TextColor = GetTextColor();
  settings.ImageSize = [this](const THTMLTextStyleBase& Image) { return ImageSize(Image); };
  settings.WordWidths = &FWordWidths;
  TRichTextFlow flow(Canvas, std::move(settings), Sink);
  const float height = flow.Run(FSegments);
  if (Floats != nullptr) *Floats = flow.Floats();
  return height;
}

float TCorvaneAdvancedHTMLLabel::MeasureContentHeight() {
  const double s0 = TextSettings().Font().Size();
  const auto oneLine = static_cast<float>(s0 * 1.4 + 10);
  if (!FMeasureContent) return oneLine;
  EnsureSegments();
  if (FSegments.empty()) return std::max(oneLine, 40.0F);
  TMeasuringCanvas canvas;
  float result = 0;
  if (canvas.BeginScene()) {
    const TCanvasStateSaver state(canvas);
    result = std::max(RunFlow(canvas, nullptr, nullptr), oneLine);
    canvas.EndScene();
  } else {
    // Without a scene nothing can be measured, so 40 units count as one line of 20. The division
    // drops the remainder: 390 units give 9 lines, 9 * 20 + 40 = 220.
    const auto length = static_cast<float>(Utf16Length(Text()) / 40);
    result = std::max(100.0F, length * 20 + 40);
  }
  // If the last Paint reached lower than this measurement, its bottom wins with 8 to spare:
  // painted 200 against measured 180 gives 208.
  if (FPaintedBottom > 0 && FPaintedBottom > result) result = FPaintedBottom + 8;
  return result;
}

} // namespace corvane
