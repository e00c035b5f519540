#pragma once

// What the layout needs of the advanced button, reached through its kind (ChildKinds.h) and
// its published MaintainIntrinsicHeight, so that the layout does not depend on the button's
// header: the layout imposes heights on buttons it controls and switches their own height
// rule off.

namespace corvane {

class TControl;

// Control is of the advanced button's kind: a TCorvaneAdvancedButton or derived from it.
bool IsAdvancedButton(const TControl* Control);
bool MaintainsIntrinsicHeight(const TControl& Button);
// Does nothing for a control that does not publish MaintainIntrinsicHeight.
void SetMaintainIntrinsicHeight(TControl& Button, bool Value);

} // namespace corvane
