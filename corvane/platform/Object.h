#pragma once

#include <string_view>

namespace corvane {

class TClassInfo;

// The root of every class of the library. ClassName() comes from the class's property
// table, so a class declared with CORVANE_CLASS reports its own name.
class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
  [[nodiscard]] std::string_view ClassName() const;
  // True when this object's class is ClassName or derives from it (by the registered name).
  [[nodiscard]] bool InheritsFrom(std::string_view ClassName) const;
};

// Objects that can copy themselves from another object of a compatible class.
class TPersistent : public TObject {
public:
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Copies Source into this object. The base behaviour asks Source to AssignTo this
  // object, and AssignTo's base behaviour raises "Cannot assign a <source> to a <dest>".
  virtual void Assign(const TPersistent& Source);

protected:
  virtual void AssignTo(TPersistent& Dest) const;
};

} // namespace corvane

// Declares the class-information members of a class. Put it first in the class body; it
// leaves the access at private. The class defines StaticClassInfo() in its source file.
#define CORVANE_CLASS(ClassType)                                              \
public:                                                                       \
  using CorvaneClassType = ClassType;                                         \
  static const ::corvane::TClassInfo& StaticClassInfo();                      \
  const ::corvane::TClassInfo& ClassInfo() const override {                   \
    return StaticClassInfo();                                                 \
  }                                                                           \
                                                                              \
private:
