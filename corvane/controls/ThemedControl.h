#pragma once

// The part shared by the library's own small controls — switch, check box, radio button,
// progress bar and circle, advanced panel and grid. Each is a member of the responsive
// family (it owns a style-class record published as CorvaneCSS and has a LayoutIndex), takes
// its colours from a style controller and repaints when the controller's scheme or sets
// change, and draws the same focus ring when it has the keyboard.
//
// A control without a controller of its own paints in the colours of a shared controller
// left at its defaults (the light scheme).

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>
#include <corvane/theme/StyleControllerLink.h>
#include <corvane/types/CorvaneCSS.h>

#include <string>

namespace corvane {

class TCorvaneStyleController;

class TCorvaneThemedControl : public TControl {
public:
  explicit TCorvaneThemedControl(TComponent* AOwner);
  ~TCorvaneThemedControl() override;

  TCorvaneCSS& CorvaneCSS() { return FCorvaneCSS; }
  [[nodiscard]] const TCorvaneCSS& CorvaneCSS() const { return FCorvaneCSS; }
  // Copies the given record; the control keeps its own.
  void SetCorvaneCSS(const TCorvaneCSS& Value) { FCorvaneCSS.Assign(Value); }
  [[nodiscard]] int LayoutIndex() const;
  void SetLayoutIndex(int Value);

  [[nodiscard]] TCorvaneStyleController* StyleController() const { return FStyleController.Get(); }
  void SetStyleController(TCorvaneStyleController* Value);

  void Loaded() override;

protected:
  // The controller the colours come from: the control's own, else the shared default one.
  [[nodiscard]] const TCorvaneStyleController& Theme() const;
  // Runs when the controller, its scheme or its sets change, and when the controller is
  // destroyed; repaints by default.
  virtual void StyleChanged();
  void RepaintUnlessLoading();
  // The theme's text colour, and the page it is meant to be read on (white under dark text,
  // black under light text): what a control's parts must stand out from.
  [[nodiscard]] TAlphaColor InkColor() const;
  [[nodiscard]] TAlphaColor PageColor() const;
  // A ring just outside Rect in the theme's accent colour (in its text colour where the
  // accent would vanish on the page), drawn while the control has the keyboard.
  void PaintFocusRing(TCanvas& Canvas, const TRectF& Rect, float Radius) const;
  // Writes a one-line caption into Rect, left-aligned and centred vertically, in the
  // captions' font.
  static void PaintCaption(TCanvas& Canvas, const TRectF& Rect, const std::string& Text, TAlphaColor Color,
                           float Opacity);

  void Resize() override;
  void DoEnter() override;
  void DoExit() override;

private:
  void StyleControllerChanged(TObject* Sender);

  TCorvaneCSS FCorvaneCSS;
  TStyleControllerLink FStyleController{TNotifyEvent(this, &TCorvaneThemedControl::StyleControllerChanged)};
};

// The published properties every themed control adds: CorvaneCSS, LayoutIndex and
// StyleController.
template <class C>
TClassInfoBuilder<C>& AddThemedProperties(TClassInfoBuilder<C>& Builder) {
  return Builder.SubObject("CorvaneCSS", static_cast<TCorvaneCSS& (C::*)()>(&C::CorvaneCSS))
      .Property("LayoutIndex", static_cast<int (C::*)() const>(&C::LayoutIndex), &C::SetLayoutIndex, -1)
      .Property("StyleController", static_cast<TCorvaneStyleController* (C::*)() const>(&C::StyleController),
                &C::SetStyleController, static_cast<TCorvaneStyleController*>(nullptr));
}

// The colour a fraction T (0..1) of the way from From to To, channel by channel.
[[nodiscard]] TAlphaColor BlendColors(TAlphaColor From, TAlphaColor To, float T);

// The opacity a control paints with while disabled.
inline constexpr float DisabledPaintOpacity = 0.5F;

} // namespace corvane
