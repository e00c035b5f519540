// The library's own controls that a form file may create.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/AdvancedPanel.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/CheckBox.h>
#include <corvane/controls/Grid.h>
#include <corvane/controls/ProgressBar.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/Switch.h>
#include <corvane/controls/Toast.h>
#include <corvane/platform/ClassRegistry.h>

namespace corvane {

// The list holds concrete controls only. TCorvaneRangeControl, the base of both progress controls,
// is not in it, as it declares no class info of its own. A class named here needs its header
// included above, because the template arguments are used as complete types.
void RegisterControlsClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TCorvaneBadge, TCorvaneAdvancedButton>();
  Registry.RegisterClasses<TCorvaneToast>();
  Registry.RegisterClasses<TCorvaneAdvancedImage>();
  Registry.RegisterClasses<TCorvaneSwitch, TCorvaneCheckBox, TCorvaneRadioButton>();
  Registry.RegisterClasses<TCorvaneProgressBar, TCorvaneProgressCircle>();
  Registry.RegisterClasses<TCorvaneAdvancedPanel>();
  Registry.RegisterClasses<TCorvaneGrid, TCorvaneGridColumn>();
}

} // namespace corvane
