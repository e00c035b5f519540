/*
 * Finds class records by name and creates components from them. The registry stores only pointers,
 * so a registered record must live as long as the registry does.
 */
#include <corvane/platform/ClassRegistry.h>

#include <corvane/platform/Component.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

namespace corvane {

void TClassRegistry::RegisterClass(const TClassInfo& Class) {
  if (!Class.IsCreatable())
    throw Exception(fmt::format("Class {} cannot be registered: it is not creatable", Class.Name()));
  if (const TClassInfo* existing = FindClass(Class.Name())) {
    // A record is recognised by its address, while names match regardless of ASCII case, so two
    // records named TFoo and TFOO collide.
    if (existing == &Class) return;
    throw Exception(fmt::format("Another class named {} is already registered", Class.Name()));
  }
  classes_.push_back(&Class);
}

const TClassInfo* TClassRegistry::FindClass(std::string_view ClassName) const {
  // A few dozen classes: a linear search costs less than hashing the name.
  for (const TClassInfo* c : classes_)
    if (SameTextAscii(c->Name(), ClassName)) return c;
  return nullptr;
}

TComponent* TClassRegistry::CreateComponent(std::string_view ClassName, TComponent* Owner) const {
  const TClassInfo* c = FindClass(ClassName);
  return c == nullptr ? nullptr : c->Create(Owner);
}

TClassRegistry& ClassRegistry() {
  // RegisterAllClasses must use the registry it is passed: calling ClassRegistry() from there
  // would re-enter the initialisation of this static.
  static TClassRegistry registry = [] {
    TClassRegistry filled;
    RegisterAllClasses(filled);
    return filled;
  }();
  return registry;
}

} // namespace corvane
