/*
 * Builds the test control's class information once, on the first call, on top of TControl's, with
 * its style record as sub-object.
 */
#include "CSSTestControl.h"

#include <corvane/platform/Properties.h>

namespace corvane::testing {

const TClassInfo& TCSSTestControl::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TCSSTestControl>("TCSSTestControl", &TControl::StaticClassInfo())
          .SubObject("CorvaneCSS", &TCSSTestControl::CorvaneCSS)
          .Build();
  return info;
}

} // namespace corvane::testing
