/*
 * Registers TPanel as creatable on top of TControl's table, and paints a solid body with an
 * outline along the same rectangle.
 */
#include <corvane/platform/Panel.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TPanel::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TPanel> builder("TPanel", &TControl::StaticClassInfo());
    builder.Creatable();
    return builder.Build();
  }();
  return info;
}

TPanel::TPanel(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 120, 100); }

void TPanel::Paint(TCanvas& Canvas) {
  TCanvasStateSaver saver(Canvas);
  // Half a unit is half the stroke thickness of 1 set below, so an outline centred on this edge
  // stays within the control.
  const TRectF body = LocalRect().Inflate(-0.5F, -0.5F);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(BodyColor);
  Canvas.FillRect(body, 1);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetColor(BorderColor);
  Canvas.DrawRect(body, 1);
}

} // namespace corvane
