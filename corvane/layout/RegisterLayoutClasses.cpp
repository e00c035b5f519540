/*
 * Makes the layout container known to the class registry passed in.
 */
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassRegistry.h>

namespace corvane {

void RegisterLayoutClasses(TClassRegistry& Registry) { Registry.RegisterClasses<TCorvaneLayout>(); }

} // namespace corvane
