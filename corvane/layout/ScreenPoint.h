#pragma once

// Screen coordinates of a point of a control: its form coordinates offset by where the form
// sits on the screen (a control outside any form counts its root as the screen).

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>

namespace corvane {

inline TPointF LocalToScreen(const TControl& Control, TPointF Point) {
  TPointF screen = Control.LocalToAbsolute(Point);
  if (const TForm* form = Control.ParentForm())
    screen = screen + TPointF{static_cast<float>(form->Left()), static_cast<float>(form->Top())};
  return screen;
}

} // namespace corvane
