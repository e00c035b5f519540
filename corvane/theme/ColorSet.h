#pragma once

#include <corvane/platform/Component.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Object.h>

#include <type_traits>

namespace corvane {

// What every colour set of the style controller shares: the component that owns it, and the
// rule that a changed value is reported to that owner when the owner is a style controller.
// A set made without an owner (as the source of an Assign, for example) tells nobody.
class TCorvaneColorSet : public TPersistent {
public:
  [[nodiscard]] TComponent* Owner() const { return FOwner; }

protected:
  explicit TCorvaneColorSet(TComponent* AOwner) : FOwner(AOwner) {}
  void Changed();

private:
  TComponent* FOwner;
};

// The value handling of one kind of colour set. TValues is a plain struct of the set's
// fields; its default member values are the set's initial values and its stored defaults,
// so the two can never drift apart.
template <class TSetClass, class TValues>
class TCorvaneColorSetOf : public TCorvaneColorSet {
public:
  using ValuesType = TValues;

  [[nodiscard]] const TValues& Values() const { return FValues; }

  // Copies Source's values without telling the owner; true when any of them differed.
  // The controller uses it to report a whole assigned set as one change.
  bool CopyValues(const TSetClass& Source) {
    if (FValues == Source.Values()) return false;
    FValues = Source.Values();
    return true;
  }

  // Copies a set of the same kind and reports one change when anything differed.
  void Assign(const TPersistent& Source) override {
    if (const auto* other = dynamic_cast<const TSetClass*>(&Source)) {
      if (CopyValues(*other)) Changed();
      return;
    }
    TPersistent::Assign(Source);
  }

protected:
  explicit TCorvaneColorSetOf(TComponent* AOwner) : TCorvaneColorSet(AOwner) {}

  // The setter rule: compare, store, report. A Single differs when either side is NaN.
  template <class T>
  void Change(T TValues::*Field, T Value) {
    T& current = FValues.*Field;
    if (SameSetting(current, Value)) return;
    current = Value;
    Changed();
  }

private:
  template <class T>
  static bool SameSetting(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
      return SameValue(a, b);
    else
      return a == b;
  }

  TValues FValues;
};

} // namespace corvane
