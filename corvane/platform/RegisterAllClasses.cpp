#include <corvane/platform/ClassRegistry.h>

// Every area with classes that a form file may create defines
//   void Register<Area>Classes(TClassRegistry& Registry)
// in a file of its own and adds one line to the list below; nothing else changes.
#define CORVANE_CLASS_AREAS(AREA) \
  AREA(Platform) \
  AREA(StandardControls) \
  AREA(Theme) \
  AREA(Layout) \
  AREA(FamilyControls) \
  AREA(RichText) \
  AREA(Controls)

namespace corvane {

#define CORVANE_DECLARE_AREA(Area) void Register##Area##Classes(TClassRegistry& Registry);
CORVANE_CLASS_AREAS(CORVANE_DECLARE_AREA)
#undef CORVANE_DECLARE_AREA

void RegisterAllClasses(TClassRegistry& Registry) {
#define CORVANE_REGISTER_AREA(Area) Register##Area##Classes(Registry);
  CORVANE_CLASS_AREAS(CORVANE_REGISTER_AREA)
#undef CORVANE_REGISTER_AREA
}

} // namespace corvane
