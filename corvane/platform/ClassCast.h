#pragma once

// ClassCast<T>(object): the object as a T when its registered class is T or derives from it,
// else nullptr. It walks the chain of class records by pointer; dynamic_cast compares type
// names, which costs far more in loops that visit every child of a large form.

#include <corvane/platform/Object.h>
#include <corvane/platform/Properties.h>

#include <type_traits>

namespace corvane {

template <class T>
concept RegisteredClass = std::is_base_of_v<TObject, T> && std::is_same_v<typename T::CorvaneClassType, T>;

template <RegisteredClass T>
[[nodiscard]] T* ClassCast(TObject* Object) {
  if (Object == nullptr || !Object->ClassInfo().InheritsFrom(T::StaticClassInfo())) return nullptr;
  return static_cast<T*>(Object);
}

template <RegisteredClass T>
[[nodiscard]] const T* ClassCast(const TObject* Object) {
  if (Object == nullptr || !Object->ClassInfo().InheritsFrom(T::StaticClassInfo())) return nullptr;
  return static_cast<const T*>(Object);
}

} // namespace corvane
