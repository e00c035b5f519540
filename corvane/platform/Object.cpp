/*
 * Builds the two root class tables and the default copy behaviour. Name and ancestry queries go
 * through the virtual ClassInfo(), so they answer for the run-time class even through a base
 * reference.
 */
#include <corvane/platform/Object.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>

#include <fmt/format.h>

namespace corvane {

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo info("TObject", nullptr);
  return info;
}

std::string_view TObject::ClassName() const { return ClassInfo().Name(); }

bool TObject::InheritsFrom(std::string_view Name) const { return ClassInfo().InheritsFrom(Name); }

const TClassInfo& TPersistent::StaticClassInfo() {
  static const TClassInfo info("TPersistent", &TObject::StaticClassInfo());
  return info;
}

void TPersistent::Assign(const TPersistent& Source) { Source.AssignTo(*this); }

// Reached when neither class overrides its half of the copy.
void TPersistent::AssignTo(TPersistent& Dest) const {
  throw Exception(fmt::format("Cannot assign a {} to a {}", ClassName(), Dest.ClassName()));
}

} // namespace corvane
