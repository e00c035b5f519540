#pragma once

// The class registry: creates objects by class name for the form reader. A static library
// drops objects that register themselves from unreferenced files, so registration is
// explicit: on first use the registry calls RegisterAllClasses (RegisterAllClasses.cpp),
// which calls one Register<Area>Classes function per area.

#include <corvane/platform/Properties.h>

#include <string_view>
#include <vector>

namespace corvane {

class TComponent;

class TClassRegistry {
public:
  // Adds a class that a form file may create. The class must be Creatable(). Registering
  // the same class twice is harmless; two different classes of one name are a programming
  // error and throw.
  void RegisterClass(const TClassInfo& Class);
  template <class... Classes>
  void RegisterClasses() {
    (RegisterClass(Classes::StaticClassInfo()), ...);
  }

  // The registered class of this name (ASCII case-insensitive), or nullptr.
  [[nodiscard]] const TClassInfo* FindClass(std::string_view ClassName) const;
  // Creates an instance owned by Owner; nullptr when no such class is registered.
  [[nodiscard]] TComponent* CreateComponent(std::string_view ClassName, TComponent* Owner) const;
  // Every registered class, in registration order.
  [[nodiscard]] const std::vector<const TClassInfo*>& Classes() const { return classes_; }

private:
  std::vector<const TClassInfo*> classes_;
};

// The registry of the process, filled on first use.
TClassRegistry& ClassRegistry();

// One function per area; each registers the creatable classes of its area.
void RegisterAllClasses(TClassRegistry& Registry);
void RegisterPlatformClasses(TClassRegistry& Registry);

} // namespace corvane
