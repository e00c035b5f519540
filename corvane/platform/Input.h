#pragma once

#include <corvane/platform/Event.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Set.h>

#include <cstdint>

namespace corvane {

class TCanvas;

enum class TMouseButton : std::uint8_t {
  mbLeft,   // primary button
  mbRight,  // secondary button (context menus)
  mbMiddle, // wheel button
};

enum class TShiftStateFlag : std::uint8_t {
  ssShift,  // a Shift key is down
  ssAlt,    // an Alt key is down
  ssCtrl,   // a Control key is down
  ssLeft,   // the left mouse button is down
  ssRight,  // the right mouse button is down
  ssMiddle, // the middle mouse button is down
  ssDouble, // the press is the second of a double click
  ssTouch,  // the event comes from a touch screen
};
using TShiftState = TSet<TShiftStateFlag>;

enum class TCursor : std::uint8_t {
  crDefault,   // the parent's or the system's cursor
  crArrow,     // the arrow
  crHandPoint, // a pointing hand, over something clickable
  crIBeam,     // the text cursor
  crCross,     // a cross hair
  crSizeWE,    // horizontal resize
  crSizeNS,    // vertical resize
  crNo,        // not allowed
};

template <>
struct TEnumNames<TCursor> {
  static constexpr std::string_view Values[] = {"crDefault", "crArrow",  "crHandPoint", "crIBeam",
                                                "crCross",   "crSizeWE", "crSizeNS",    "crNo"};
};

// Virtual key codes delivered with key events. Typed text arrives as characters with key 0;
// these keys arrive as codes with no character, and a shortcut such as Ctrl+C as its
// letter's code ('C' = 67) with Ctrl in the shift state and no character.
namespace vk {
inline constexpr std::uint16_t Back = 8;
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Shift = 16;
inline constexpr std::uint16_t Control = 17;
inline constexpr std::uint16_t Menu = 18; // Alt
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t Prior = 33; // Page Up
inline constexpr std::uint16_t Next = 34;  // Page Down
inline constexpr std::uint16_t End = 35;
inline constexpr std::uint16_t Home = 36;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t Insert = 45;
inline constexpr std::uint16_t Delete = 46;
// Letters and digits are their upper-case ASCII codes: vk::Letter('C') == 67.
constexpr std::uint16_t Letter(char Upper) { return static_cast<std::uint16_t>(Upper); }
inline constexpr std::uint16_t F1 = 112;
inline constexpr std::uint16_t F2 = 113;
inline constexpr std::uint16_t F3 = 114;
inline constexpr std::uint16_t F4 = 115;
inline constexpr std::uint16_t F5 = 116;
inline constexpr std::uint16_t F6 = 117;
inline constexpr std::uint16_t F7 = 118;
inline constexpr std::uint16_t F8 = 119;
inline constexpr std::uint16_t F9 = 120;
inline constexpr std::uint16_t F10 = 121;
inline constexpr std::uint16_t F11 = 122;
inline constexpr std::uint16_t F12 = 123;
} // namespace vk

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TTapEvent = TEvent<TObject*, const TPointF&>;
using TKeyEvent = TEvent<TObject*, std::uint16_t&, char32_t&, TShiftState>;
// Wheel turns: WheelDelta is 120 per notch, positive away from the user (scroll up);
// a handler sets Handled to stop the turn from reaching the parents.
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, bool&>;
inline constexpr int WheelNotch = 120;
using TOnPaintEvent = TEvent<TObject*, TCanvas&, const TRectF&>;

} // namespace corvane
