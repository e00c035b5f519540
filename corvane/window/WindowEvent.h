#pragma once

// What the window system reports, in the framework's terms: positions in the window's
// points (the form's coordinates), keys as virtual key codes, typed text as code points.

#include <corvane/platform/Input.h>

#include <cstdint>

namespace corvane {

enum class TWindowEventKind : std::uint8_t {
  weNone,       // nothing happened before the timeout
  weResized,    // the client area has a new size (Width, Height)
  weExposed,    // the window system lost the picture: it must be shown again
  weMouseDown,  // a button went down at (X, Y)
  weMouseUp,    // a button went up at (X, Y)
  weMouseMove,  // the pointer moved to (X, Y)
  weMouseLeave, // the pointer left the window
  weWheel,      // the wheel turned by WheelDelta (120 a notch, positive away from the user) at (X, Y)
  weKeyDown,    // a key went down (Key, KeyChar 0) or a character was typed (Key 0, KeyChar)
  weKeyUp,      // a key went up (Key)
  weClose,      // the user (or a script) asked the window to close
};

struct TWindowEvent {
  TWindowEventKind Kind = TWindowEventKind::weNone;
  int Width = 0;
  int Height = 0;
  float X = 0;
  float Y = 0;
  TMouseButton Button = TMouseButton::mbLeft;
  int WheelDelta = 0;
  std::uint16_t Key = 0;
  char32_t KeyChar = 0;
  TShiftState Shift;
};

} // namespace corvane
