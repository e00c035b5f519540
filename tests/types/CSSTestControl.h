#pragma once

// A control that owns and publishes a style-class record, as the library's controls do.

#include <corvane/platform/Control.h>
#include <corvane/types/CorvaneCSS.h>

namespace corvane::testing {

class TCSSTestControl : public TControl {
  CORVANE_CLASS(TCSSTestControl)
public:
  explicit TCSSTestControl(TComponent* AOwner) : TControl(AOwner), FCorvaneCSS(this) {}
  ~TCSSTestControl() override { BeforeDestruction(); }

  TCorvaneCSS& CorvaneCSS() { return FCorvaneCSS; }
  void SetCorvaneCSS(const TCorvaneCSS& Source) { FCorvaneCSS.Assign(Source); }

private:
  TCorvaneCSS FCorvaneCSS;
};

} // namespace corvane::testing
