#pragma once

// The viewer's overlay (F2): each control's box, its margins around it, and the span its
// container resolved for it.

namespace corvane {
class TCanvas;
class TForm;
} // namespace corvane

namespace corvane::host {

void PaintLayoutOverlay(TCanvas& Canvas, const TForm& Form);

} // namespace corvane::host
