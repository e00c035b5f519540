// Input and painting shared by the switch, the check box and the radio button.

#include <corvane/controls/ToggleControl.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Input.h>

#include <cmath>

namespace corvane {

TCorvaneToggleControl::TCorvaneToggleControl(TComponent* AOwner) : TCorvaneThemedControl(AOwner) {
  SetBounds(0, 0, 160, 32);
}

void TCorvaneToggleControl::SetText(const std::string& Value) {
  if (Value == FText) return;
  FText = Value;
  RepaintUnlessLoading();
}

TRectF TCorvaneToggleControl::GlyphRect() const {
  const TSizeF size = GlyphSize();
  // Two pixels in from the left, so that the focus ring stays inside the control.
  return TRectF::FromSize(3, std::round((Height() - size.Height) / 2), size.Width, size.Height);
}

void TCorvaneToggleControl::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  const TDestructionWatch alive(*this);
  TCorvaneThemedControl::KeyDown(Key, KeyChar, Shift);
  if (!alive || !Enabled()) return;
  if (Key == vk::Space || Key == vk::Return || KeyChar == U' ') {
    Key = 0;
    KeyChar = 0;
    Activate();
  }
}

void TCorvaneToggleControl::Click() {
  // The control's own change goes first, so that an OnClick handler sees the new state.
  const TDestructionWatch alive(*this);
  Activate();
  if (alive) TCorvaneThemedControl::Click();
}

void TCorvaneToggleControl::Tap(const TPointF& Point) {
  const TDestructionWatch alive(*this);
  if (Enabled()) Activate();
  if (alive) TCorvaneThemedControl::Tap(Point);
}

// The glyph's border follows the pointer.
void TCorvaneToggleControl::DoMouseEnter() {
  TCorvaneThemedControl::DoMouseEnter();
  RepaintUnlessLoading();
}

void TCorvaneToggleControl::DoMouseLeave() {
  TCorvaneThemedControl::DoMouseLeave();
  RepaintUnlessLoading();
}

void TCorvaneToggleControl::Paint(TCanvas& Canvas) {
  const float opacity = Enabled() ? 1.0F : DisabledPaintOpacity;
  const TRectF glyph = GlyphRect();
  PaintGlyph(Canvas, glyph, opacity);
  PaintFocusRing(Canvas, glyph, GlyphRadius());
  PaintCaption(Canvas, {glyph.Right + CaptionGap, 0, Width(), Height()}, FText, CaptionColor(), opacity);
}

} // namespace corvane
