#pragma once

// TSdlWindow: a desktop window (SDL2) that shows pictures painted with the Cairo canvas and
// reports the window system's events in the framework's terms. The window component
// (corvane::window) is the only part of Corvane that needs a display.

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Input.h>
#include <corvane/window/WindowEvent.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TSdlWindow {
public:
  // Opens a resizable window of Width x Height points that takes typed text; throws
  // corvane::Exception with SDL's reason when there is no display or the window cannot be
  // made.
  TSdlWindow(const std::string& Title, int Width, int Height);
  ~TSdlWindow();
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  // The client area in points, the unit of the form and of the pointer's positions.
  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
  // Pixels per point of the window's picture: 2 on a display that doubles (HiDPI), or
  // when the desktop's scale setting says so (GDK_SCALE on X11, CORVANE_SCALE anywhere).
  [[nodiscard]] float PixelRatio() const;
  [[nodiscard]] std::string Title() const;
  void SetTitle(const std::string& Title);
  // Moves the system's pointer to a point of the window (a weMouseMove event follows).
  void WarpPointer(float X, float Y);
  // Shows the system's pointer shape for Cursor over the window (crDefault: the arrow).
  void SetCursor(TCursor Cursor);
  // Asks the window system for a new size; a weResized event follows when it is granted.
  void RequestSize(int Width, int Height);
  // Puts a close request in the event queue, as the window's close button does.
  void RequestClose();

  // Sleeps until an event arrives or TimeoutMs have passed (a negative timeout waits for
  // ever), then returns every event pending, oldest first (none on a timeout).
  std::vector<TWindowEvent> WaitEvents(int TimeoutMs);

  // Paints a new picture: Paint draws on a canvas of the window's size in points at
  // Scale pixels per point, and the picture then shows.
  void Present(const std::function<void(TCanvas&)>& Paint, float Scale);
  // Writes the last presented picture to a PNG file; throws corvane::Exception on failure.
  void SaveScreenshot(const std::string& FileName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

} // namespace corvane
