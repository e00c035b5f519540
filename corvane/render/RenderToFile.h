#pragma once

// Rendering a form or a single control to a PNG file, at 1x or 2x (Scale). Call
// UseRenderBackend() (RenderBackend.h) first so that text is measured with the fonts it is
// drawn with.

#include <string>

namespace corvane {

class TControl;
class TForm;

// Resizes Form to Width x Height, lays it out and writes its picture to FileName.
void RenderFormToPng(TForm& Form, const std::string& FileName, int Width, int Height, float Scale = 1);
// Writes Control and its subtree, at its current size, to FileName.
void RenderControlToPng(TControl& Control, const std::string& FileName, float Scale = 1);

} // namespace corvane
