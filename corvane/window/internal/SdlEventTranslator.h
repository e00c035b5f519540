#pragma once

// Turns SDL's events into the window events the framework understands. Typed text comes
// from SDL's text input (so Shift, AltGr, dead keys and input methods have done their work),
// one event per code point; keys that edit or move come from key presses as virtual keys
// without a character; a shortcut (Ctrl or Alt with a letter or digit) comes as the key's
// virtual code with no character, and the text the window system may also send for it is
// dropped.

#include <corvane/window/WindowEvent.h>

#include <SDL.h>

#include <vector>

namespace corvane::window {

class TSdlEventTranslator {
public:
  // UnitsPerPoint: how many of SDL's window units make one point (see DesktopScale.h);
  // positions and sizes come out in points.
  explicit TSdlEventTranslator(float UnitsPerPoint = 1) : units_per_point_(UnitsPerPoint) {}

  // Appends the window events that Event stands for (none for events of no interest).
  void Translate(const SDL_Event& Event, std::vector<TWindowEvent>& Out);

private:
  void TranslateInWindowUnits(const SDL_Event& Event, std::vector<TWindowEvent>& Out);
  void TranslateKey(const SDL_KeyboardEvent& Event, std::vector<TWindowEvent>& Out);
  void TranslateText(const char* Utf8, std::vector<TWindowEvent>& Out);

  float units_per_point_;
  // The last key press was a shortcut: the text that follows it belongs to it.
  bool drop_next_text_ = false;
};

// The framework's virtual key of an SDL key: the editing, moving and function keys, the
// modifiers, and (for shortcuts) letters and digits as their upper-case ASCII codes; 0 for
// keys that only type.
std::uint16_t VirtualKeyOf(SDL_Keycode Key);

// The shift state of SDL's modifier bits; AltGr is neither Ctrl nor Alt (it types).
TShiftState ShiftOfModifiers(Uint16 Modifiers);

} // namespace corvane::window
