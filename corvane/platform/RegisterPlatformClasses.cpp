#include <corvane/platform/Actions.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Timer.h>

namespace corvane {

// The framework's classes that a form file may create. Add a class here when it becomes
// Creatable().
void RegisterPlatformClasses(TClassRegistry& Registry) {
  Registry.RegisterClasses<TForm, TTimer, TFloatAnimation>();
  Registry.RegisterClasses<TActionList, TAction, TChangeTabAction>();
}

} // namespace corvane
