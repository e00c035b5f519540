// The shared part of the library's small controls: record, layout index, style controller
// subscription and focus ring.

#include <corvane/controls/ThemedControl.h>

#include <corvane/controls/FamilyControls.h>
#include <corvane/controls/Legibility.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/theme/StyleController.h>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Supplies the small themed controls with theme colours, a focus ring, caption drawing and repaint
// rules. Ink, page and ring colours are looked up through Theme() at each call rather than cached,
// so a style notification needs no more than StyleChanged and its repaint. Resizing and the end of
// loading go to the parent's layout instead.
constexpr float FocusRingGap = 2;
constexpr float FocusRingThickness = 2;
constexpr float FocusRingOpacity = 0.6F;
constexpr float CaptionFontSize = 14;

} // namespace

TCorvaneThemedControl::TCorvaneThemedControl(TComponent* AOwner) : TControl(AOwner), FCorvaneCSS(this) {
  SetCanFocus(true);
}

TCorvaneThemedControl::~TCorvaneThemedControl() = default;

int TCorvaneThemedControl::LayoutIndex() const { return FamilyLayoutIndex(*this); }

void TCorvaneThemedControl::SetLayoutIndex(int Value) { SetFamilyLayoutIndex(*this, Value); }

void TCorvaneThemedControl::SetStyleController(TCorvaneStyleController* Value) {
  if (Value == FStyleController.Get()) return;
  FStyleController.Set(Value);
  StyleChanged();
}

const TCorvaneStyleController& TCorvaneThemedControl::Theme() const {
  if (const TCorvaneStyleController* own = FStyleController.Get(); own != nullptr) return *own;
  // Built on first use and then shared by the controls that have no controller, so the returned
  // reference stays valid after this call.
  static const TCorvaneStyleController defaults(nullptr);
  return defaults;
}

// Also when the controller is destroyed: the control then paints in the defaults.
void TCorvaneThemedControl::StyleControllerChanged(TObject* /*Sender*/) { StyleChanged(); }

void TCorvaneThemedControl::StyleChanged() { RepaintUnlessLoading(); }

void TCorvaneThemedControl::RepaintUnlessLoading() {
  if (!IsLoading() && !IsDestroying()) Repaint();
}

void TCorvaneThemedControl::Loaded() {
  TControl::Loaded();
  RedrawParentLayout(*this);
}

void TCorvaneThemedControl::Resize() {
  // An OnResize handler may free the control.
  const TDestructionWatch alive(*this);
  TControl::Resize();
  // The order of the test matters: once the handler has freed the control, calling IsDestroying
  // would touch dead memory.
  if (alive && !IsDestroying()) RedrawParentLayout(*this);
}

void TCorvaneThemedControl::DoEnter() {
  TControl::DoEnter();
  // PaintFocusRing tests IsFocused while painting, so the ring appears after this repaint and goes
  // after the one in DoExit.
  RepaintUnlessLoading();
}

void TCorvaneThemedControl::DoExit() {
  TControl::DoExit();
  RepaintUnlessLoading();
}

TAlphaColor TCorvaneThemedControl::InkColor() const { return Theme().GetEffectiveFontColor(); }

TAlphaColor TCorvaneThemedControl::PageColor() const { return PageUnder(InkColor()); }

void TCorvaneThemedControl::PaintFocusRing(TCanvas& Canvas, const TRectF& Rect, float Radius) const {
  if (!IsFocused()) return;
  const TCanvasStateSaver saver(Canvas);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  const TAlphaColor accent = Theme().GetEffectiveButtonBackgroundColor();
  Canvas.Stroke().SetColor(StandsOut(accent, PageColor(), PartContrast) ? accent : InkColor());
  Canvas.Stroke().SetThickness(FocusRingThickness);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  // The radius grows with the rectangle so the corners stay concentric: a 44 by 24 rectangle of
  // radius 12 gets a 48 by 28 ring of radius 14.
  Canvas.DrawRect(Rect.Inflate(FocusRingGap, FocusRingGap), Radius + FocusRingGap, Radius + FocusRingGap, AllCorners, FocusRingOpacity);
}

void TCorvaneThemedControl::PaintCaption(TCanvas& Canvas, const TRectF& Rect, const std::string& Text,
                                         TAlphaColor Color, float Opacity) {
  if (Text.empty() || Rect.Width() <= 0) return;
  const TCanvasStateSaver saver(Canvas);
  // The caption does not wrap, so the clip cuts a long one at Rect's edge.
  Canvas.IntersectClipRect(Rect);
  Canvas.Font().SetSize(CaptionFontSize);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Color);
  Canvas.FillText(Rect, Text, false, Opacity, TTextAlign::Leading, TTextAlign::Center);
}

TAlphaColor BlendColors(TAlphaColor From, TAlphaColor To, float T) {
  const float t = std::clamp(T, 0.0F, 1.0F);
  TAlphaColor result = 0;
  for (const int shift : {0, 8, 16, 24}) {
    // Floats let a channel fall as well as rise; unsigned subtraction would wrap. From 0 to 255 at
    // T = 0.5 gives 127.5, rounded to 128. With T clamped, a channel stays within 0..255 and
    // cannot spill into its neighbour.
    const auto from = static_cast<float>((From >> shift) & 0xFF);
    const auto to = static_cast<float>((To >> shift) & 0xFF);
    result |= static_cast<TAlphaColor>(std::lround(from + (to - from) * t)) << shift;
  }
  return result;
}

} // namespace corvane
