/*
 * Keeps the one shared desktop size; SetSize overwrites the work area, so set a narrower one
 * afterwards.
 */
#include <corvane/platform/Screen.h>

#include <algorithm>

namespace corvane {

void TScreen::SetSize(int Width, int Height) {
  width_ = std::max(Width, 0);
  height_ = std::max(Height, 0);
  work_area_ = {0, 0, float(width_), float(height_)};
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

} // namespace corvane
