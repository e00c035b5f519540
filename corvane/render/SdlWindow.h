#pragma once

// TSdlWindow: a desktop window (SDL2) that shows pictures painted with the Cairo canvas and
// reports the window system's events in the framework's terms. Only the viewer opens one;
// the library itself never needs a display, and SDL2 is linked into the corvane_sdl target
// only.

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Input.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace corvane {

enum class TWindowEventKind : std::uint8_t {
  weNone,       // nothing happened before the timeout
  weResized,    // the client area has a new size (Width, Height)
  weMouseDown,  // a button went down at (X, Y)
  weMouseUp,    // a button went up at (X, Y)
  weMouseMove,  // the pointer moved to (X, Y)
  weMouseLeave, // the pointer left the window
  weKeyDown,    // a key went down: Key (virtual key code or 0), KeyChar (a character or 0)
  weClose,      // the user (or a script) asked the window to close
};

struct TWindowEvent {
  TWindowEventKind Kind = TWindowEventKind::weNone;
  int Width = 0;
  int Height = 0;
  float X = 0;
  float Y = 0;
  TMouseButton Button = TMouseButton::mbLeft;
  std::uint16_t Key = 0;
  char32_t KeyChar = 0;
  TShiftState Shift;
};

class TSdlWindow {
public:
  // Opens a resizable window; throws corvane::Exception with SDL's reason when there is no
  // display or the window cannot be made.
  TSdlWindow(const std::string& Title, int Width, int Height);
  ~TSdlWindow();
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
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

  // Waits up to TimeoutMs for the next event of interest.
  TWindowEvent WaitEvent(int TimeoutMs);

  // Paints a new picture: Paint draws on a canvas of the window's size, which then shows.
  void Present(const std::function<void(TCanvas&)>& Paint);
  // Writes the last presented picture to a PNG file; throws corvane::Exception on failure.
  void SaveScreenshot(const std::string& FileName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

} // namespace corvane
