#pragma once

// Painting a tree of controls on a canvas, depth first. For each visible control: save the
// canvas state, translate to the control, clip when it clips its children, open a layer
// when it is translucent or glows, Paint it, paint its children (shifted by its
// ChildrenOffset, as hit testing shifts them), paint a scroll box's bars over them, close
// the layer with its opacity and glow, restore. Controls therefore paint at full opacity: the layer applies
// their Opacity once for the whole subtree.

#include <corvane/platform/Canvas.h>

namespace corvane {

class TControl;
class TFmxObject;
class TForm;

// Paints Control and its subtree at its position in the canvas's current coordinates.
void PaintControl(TCanvas& Canvas, TControl& Control);
// Paints the control children of Parent in order (the last on top).
void PaintChildren(TCanvas& Canvas, TFmxObject& Parent);
// Fills the form's background with its FillColor and paints its controls.
void PaintForm(TCanvas& Canvas, TForm& Form);

} // namespace corvane
