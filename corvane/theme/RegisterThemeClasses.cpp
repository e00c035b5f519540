/*
 * Adds TCorvaneStyleController to the class registry that the caller passes in.
 */
#include <corvane/platform/ClassRegistry.h>
#include <corvane/theme/StyleController.h>

namespace corvane {

void RegisterThemeClasses(TClassRegistry& Registry) { Registry.RegisterClasses<TCorvaneStyleController>(); }

} // namespace corvane
