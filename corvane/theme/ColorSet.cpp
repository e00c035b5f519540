/*
 * Passes a colour set's change on to the subscribers of its style controller.
 */
#include <corvane/theme/ColorSet.h>

#include <corvane/theme/StyleController.h>

namespace corvane {

void TCorvaneColorSet::Changed() {
  if (auto* controller = dynamic_cast<TCorvaneStyleController*>(FOwner)) controller->NotifySubscribers();
}

} // namespace corvane
