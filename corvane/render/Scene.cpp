#include <corvane/render/Scene.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/Form.h>

namespace corvane {

namespace {

// How far around a control its glow may reach; the glow's layer is clipped to it so that
// blurring does not cover the whole canvas.
constexpr float GlowReachFactor = 3;

} // namespace

void PaintControl(TCanvas& Canvas, TControl& Control) {
  if (!Control.Visible() || !(Control.Opacity() > 0)) return;
  TCanvasStateSaver saver(Canvas);
  Canvas.Translate(Control.Position().X(), Control.Position().Y());
  const std::optional<TGlow> glow = FindGlow(Control);
  if (glow) {
    const float reach = GlowReachFactor * std::max(1.0F, glow->Softness * 10);
    Canvas.IntersectClipRect(Control.LocalRect().Inflate(reach, reach));
  }
  if (Control.ClipChildren()) Canvas.IntersectClipRect(Control.LocalRect());
  const bool layered = Control.Opacity() < 1 || glow.has_value();
  if (layered) Canvas.BeginLayer();
  Control.PaintTo(Canvas);
  PaintChildren(Canvas, Control);
  if (layered) Canvas.EndLayer({Control.Opacity(), glow});
}

void PaintChildren(TCanvas& Canvas, TFmxObject& Parent) {
  for (TFmxObject* child : Parent.Children())
    if (auto* control = dynamic_cast<TControl*>(child)) PaintControl(Canvas, *control);
}

void PaintForm(TCanvas& Canvas, TForm& Form) {
  TCanvasStateSaver saver(Canvas);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(Form.FillColor());
  Canvas.FillRect(Form.ClientRect(), 1);
  PaintChildren(Canvas, Form);
}

} // namespace corvane
