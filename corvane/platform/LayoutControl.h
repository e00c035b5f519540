#pragma once

// TLayout: an invisible container that only groups and places its children.

#include <corvane/platform/Control.h>

namespace corvane {

class TLayout : public TControl {
  CORVANE_CLASS(TLayout)
public:
  explicit TLayout(TComponent* AOwner);
};

} // namespace corvane
