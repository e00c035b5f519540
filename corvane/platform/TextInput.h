#pragma once

// What the one-line edit and the memo share: the box they are drawn in and the keys that
// change their text.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Geometry.h>

#include <cstdint>
#include <string>

namespace corvane {

class TCanvas;
class TControl;

// A white box with a grey border, blue while the control has focus; returns the rectangle
// the text goes in.
TRectF PaintInputBox(TCanvas& Canvas, const TControl& Control);

enum class TLineMode : std::uint8_t {
  SingleLine, // Return is ignored
  MultiLine,  // Return starts a new line
};

// Applies a key to Text: Backspace removes the last character, Return adds a line break in
// multi-line mode, a printable character is appended. Answers whether Text changed.
bool ApplyTextKey(std::string& Text, std::uint16_t Key, char32_t KeyChar, TLineMode Mode);

// The grey in which prompts and disabled text are written.
inline constexpr TAlphaColor GrayTextColor = 0xFF8A8A8A;

} // namespace corvane
