#pragma once

// The part the switch, the check box and the radio button share: a glyph at the left edge
// (track, box or circle), centred vertically, with a caption to its right; a click, a tap,
// Space or Return activates the control, and each kind decides what activating means.

#include <corvane/controls/ThemedControl.h>

#include <string>

namespace corvane {

class TCorvaneToggleControl : public TCorvaneThemedControl {
public:
  static constexpr float CaptionGap = 8;

  explicit TCorvaneToggleControl(TComponent* AOwner);

  [[nodiscard]] const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);

  // The glyph, at the left edge and centred vertically.
  [[nodiscard]] TRectF GlyphRect() const;

  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;
  void Click() override;
  void Tap(const TPointF& Point) override;
  void DoMouseEnter() override;
  void DoMouseLeave() override;

protected:
  // What a click, a tap, Space or Return does.
  virtual void Activate() = 0;
  [[nodiscard]] virtual TSizeF GlyphSize() const = 0;
  // The corner radius of the glyph, for the focus ring around it.
  [[nodiscard]] virtual float GlyphRadius() const = 0;
  virtual void PaintGlyph(TCanvas& Canvas, const TRectF& Glyph, float Opacity) = 0;
  [[nodiscard]] virtual TAlphaColor CaptionColor() const = 0;
  void Paint(TCanvas& Canvas) override;

private:
  std::string FText;
};

// The caption every toggle publishes as Text.
template <class C>
TClassInfoBuilder<C>& AddCaptionProperty(TClassInfoBuilder<C>& Builder) {
  return Builder.Property("Text", static_cast<const std::string& (C::*)() const>(&C::Text), &C::SetText,
                          std::string{});
}

} // namespace corvane
