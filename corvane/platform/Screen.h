#pragma once

// TScreen: the desktop forms are shown on. Its size decides where a form with a centred
// position goes. Without a window system it is a 1920 x 1080 desktop; a host that shows
// forms in a window of its own (the viewer) makes the screen that window.

#include <corvane/platform/Geometry.h>

namespace corvane {

class TScreen {
public:
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  // Negative sizes become 0. The work area becomes the whole screen.
  void SetSize(int Width, int Height);
  // The part of the screen forms may use, in screen coordinates: the whole screen unless a
  // host keeps a strip for itself (the frame it draws around a form).
  [[nodiscard]] const TRectF& WorkAreaRect() const { return work_area_; }
  void SetWorkAreaRect(const TRectF& Value) { work_area_ = Value; }

private:
  int width_ = 1920;
  int height_ = 1080;
  TRectF work_area_{0, 0, 1920, 1080};
};

// The one screen, created on first use.
TScreen& Screen();

} // namespace corvane
