#pragma once

// The viewer's script (--script): steps run one after another once the window has settled,
// so that a test or a screenshot can drive the real window:
//   "resize 500 400; dump; shot view.png; key F2; close"
//   "click 120 40; type \"Ada Lovelace\"; key SHIFT+HOME; key CTRL+C; wheel 200 300 -2"
// While a dialog is open the steps go on and their pointer and keys go to the dialog.

#include <corvane/platform/Input.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::host {

enum class TScriptAction : std::uint8_t {
  saResize, // resize WIDTH HEIGHT: ask the window system for a new size
  saDump,   // dump: print the layout as text, as the F12 key does
  saShot,   // shot FILE: write the window's picture to a PNG file
  saKey,    // key [SHIFT+][CTRL+][ALT+]NAME: press and release a key (Key, Shift)
  saType,   // type "TEXT": type the text, one character after another
  saWheel,  // wheel X Y NOTCHES: turn the wheel over a point (positive: away from the user)
  saClick,  // click X Y: press and release the left button at a point
  saRightClick, // rclick X Y: press and release the right button at a point
  saMove,   // move X Y: move the pointer to a point without pressing
  saTitle,  // title: print the window's title
  saWait,   // wait MS: let the real clock run
  saClose,  // close: ask the window to close, as its close button does
  saEdit,   // edit NAME ["CLASSES"]: open the class editor on the control NAME; with
            // classes, replace its text by them and press OK (the outcome's message box
            // stays open for the next steps); without, leave the editor open
};

struct TScriptStep {
  TScriptAction Action = TScriptAction::saDump;
  int A = 0;
  int B = 0;
  std::string Text;
  std::optional<std::string> Classes; // the classes an edit step types
  std::uint16_t Key = 0;              // the virtual key a key step presses
  TShiftState Shift;                  // with these modifiers
  int Notches = 0;                    // the wheel's turn
};

// Throws EMisuse naming the step that cannot be read.
std::vector<TScriptStep> ParseViewerScript(std::string_view Script);

} // namespace corvane::host
