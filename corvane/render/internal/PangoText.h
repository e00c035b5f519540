#pragma once

// Internal to the render layer (uses Pango types): building Pango layouts from the
// framework's font and text settings, shared by text measurement and the Cairo canvas so
// that what is measured is what is drawn.

#include <corvane/platform/Font.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/TextLayout.h>

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace corvane::render {

struct TGObjectDeleter {
  void operator()(void* Object) const { g_object_unref(Object); }
};
using TPangoContextPtr = std::unique_ptr<PangoContext, TGObjectDeleter>;
using TPangoLayoutPtr = std::unique_ptr<PangoLayout, TGObjectDeleter>;

// The family that text in Family is shaped with: Family itself when it is installed,
// otherwise the machine's sans-serif face.
std::string ResolveFontFamily(const std::string& Family);

// A Pango context with the font options every Corvane text uses: unhinted metrics, so that
// sizes do not depend on the output scale, and grey antialiasing.
TPangoContextPtr CreateMeasuringContext();
void ApplyTextFontOptions(PangoContext* Context);

struct TTextBlock {
  const std::string& Text;
  const TFont& Font;
  bool WordWrap = false;
  float WrapWidth = 0;                       // used when WordWrap is on
  TTextAlign HorzAlign = TTextAlign::Leading; // alignment of the lines within WrapWidth
  // Laid out at the font size and wrap width divided by this (see MeasuringShrink).
  double Shrink = 1;
};

TPangoLayoutPtr CreateLayout(PangoContext* Context, const TTextBlock& Block);

// Pango keeps lengths in 1/1024 px in an int, so a line wider (or a text taller) than about
// 2,097,151 px would overflow. A text that could be that large is laid out at its size
// divided by the factor this gives (1 for all others) and its extents multiplied back:
// unhinted metrics scale in proportion.
double MeasuringShrink(const std::string& Text, float FontSize);

// The logical extents of a layout in pixels.
TRectF LogicalRect(PangoLayout* Layout);

// Measures text with Pango for TTextLayout.
class TPangoTextLayoutFactory : public TTextLayoutFactory {
public:
  TPangoTextLayoutFactory();
  [[nodiscard]] std::unique_ptr<TTextLayout> CreateTextLayout() const override;

private:
  std::shared_ptr<PangoContext> context_;
};

} // namespace corvane::render
