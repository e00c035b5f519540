#include <corvane/render/Scene.h>

#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/ScrollBox.h>

namespace corvane {

namespace {

// How far around a control its glow may reach; the glow's layer is clipped to it so that
// blurring does not cover the whole canvas.
constexpr float GlowReachFactor = 3;

// Hit testing shifts the children by the same offset (TControl::ObjectAtPoint), so a click
// lands on the control drawn under the pointer.
void PaintScrolledChildren(TCanvas& Canvas, TControl& Parent) {
  const TPointF offset = Parent.ChildrenOffset();
  if (offset == TPointF{}) {
    PaintChildren(Canvas, Parent);
    return;
  }
  TCanvasStateSaver saver(Canvas);
  Canvas.Translate(-offset.X, -offset.Y);
  PaintChildren(Canvas, Parent);
}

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
  PaintScrolledChildren(Canvas, Control);
  // Scroll bars stay in place over the content that scrolls under them.
  if (const auto* box = ClassCast<TCustomScrollBox>(&Control)) box->PaintScrollBars(Canvas);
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
