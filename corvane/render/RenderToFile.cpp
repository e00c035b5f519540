/*
 * Paints a form or a control onto an off-screen image surface and saves that as PNG; painting
 * happens between BeginScene and EndScene, before the save.
 */
#include <corvane/render/RenderToFile.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>

#include <cmath>

namespace corvane {

void RenderFormToPng(TForm& Form, const std::string& FileName, int Width, int Height, float Scale) {
  TImageSurface surface(Width, Height, Scale);
  Form.SetSize(Width, Height);
  TCanvas& canvas = surface.Canvas();
  canvas.BeginScene();
  PaintForm(canvas, Form);
  canvas.EndScene();
  surface.SaveToPng(FileName);
}

void RenderControlToPng(TControl& Control, const std::string& FileName, float Scale) {
  // Rounds up so that a fractional edge is kept: a width of 100.2 gives 101.
  TImageSurface surface(static_cast<int>(std::ceil(Control.Width())), static_cast<int>(std::ceil(Control.Height())),
                        Scale);
  TCanvas& canvas = surface.Canvas();
  canvas.BeginScene();
  // Cancels the translation PaintControl makes to the control's position, so a control at (30, 40)
  // starts at the picture's corner.
  canvas.Translate(-Control.Position().X(), -Control.Position().Y());
  PaintControl(canvas, Control);
  canvas.EndScene();
  surface.SaveToPng(FileName);
}

} // namespace corvane
