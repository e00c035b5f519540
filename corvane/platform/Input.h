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

// Virtual key codes delivered with key events.
namespace vk {
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t Delete = 46;
inline constexpr std::uint16_t Back = 8;
} // namespace vk

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TTapEvent = TEvent<TObject*, const TPointF&>;
using TKeyEvent = TEvent<TObject*, std::uint16_t&, char32_t&, TShiftState>;
using TOnPaintEvent = TEvent<TObject*, TCanvas&, const TRectF&>;

} // namespace corvane
