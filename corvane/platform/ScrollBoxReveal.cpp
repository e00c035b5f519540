// Bringing a control into view: each scroll box around it, from the innermost out, scrolls
// the least distance that shows the control.

#include <corvane/platform/ScrollBox.h>

#include <corvane/platform/ClassCast.h>

namespace corvane {

void RevealInScrollBoxes(const TControl& Control) {
  for (TControl* ancestor = Control.ParentControl(); ancestor != nullptr; ancestor = ancestor->ParentControl()) {
    auto* box = ClassCast<TCustomScrollBox>(ancestor);
    if (box == nullptr) continue;
    // Where the control is in this box's content, once the boxes inside it have scrolled.
    const TPointF origin =
        Control.LocalToAbsolute({0, 0}) - box->LocalToAbsolute({0, 0}) + box->ViewportPosition();
    box->ScrollRectIntoView(TRectF::FromSize(origin.X, origin.Y, Control.Width(), Control.Height()));
  }
}

} // namespace corvane
