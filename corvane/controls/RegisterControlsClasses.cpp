// The library's own controls that a form file may create.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/Toast.h>
#include <corvane/platform/ClassRegistry.h>

namespace corvane {

void RegisterControlsClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TCorvaneBadge, TCorvaneAdvancedButton>();
  Registry.RegisterClasses<TCorvaneToast>();
  Registry.RegisterClasses<TCorvaneAdvancedImage>();
}

} // namespace corvane
