#pragma once

// The viewer's overlays: the layout (F2: each control's box, its margins around it, and the
// span its container resolved for it) and the target of the link under the pointer.

#include <corvane/platform/Geometry.h>

#include <string>

namespace corvane {
class TCanvas;
class TForm;
} // namespace corvane

namespace corvane::host {

void PaintLayoutOverlay(TCanvas& Canvas, const TForm& Form);

// A line at the bottom left of the window naming Target, as a browser's status line does.
void PaintPointerTarget(TCanvas& Canvas, const std::string& Target, TSizeF Window);

} // namespace corvane::host
