#pragma once

// Installs the Cairo and Pango backend into the application: text is measured by Pango,
// bitmaps are drawn by Cairo, and image files are read and written. The framework layer
// cannot reach the render layer on its own (render builds on it, not the other way), so a
// program that renders calls this once at start:
//   corvane::UseRenderBackend();

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/TextLayout.h>

#include <memory>

namespace corvane {

void UseRenderBackend();

// The two halves, for code that installs them separately (a test that keeps fixed text
// metrics but needs real bitmaps, for example).
std::unique_ptr<TTextLayoutFactory> CreatePangoTextLayoutFactory();
std::unique_ptr<TBitmapBackend> CreateCairoBitmapBackend();

// The family text in Family is drawn with: Family when installed, else the machine's
// sans-serif face.
std::string ResolveFontFamily(const std::string& Family);

} // namespace corvane
