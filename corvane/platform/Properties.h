#pragma once

// Reflection by name: each class registers its published properties (name, kind, getter,
// setter, stored default) in a TClassInfo that inherits its base class's table. Form files
// are read and written through these tables, and code asks them "does this class publish
// AutoHeight?" instead of comparing strings.

#include <corvane/platform/Event.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/Object.h>
#include <corvane/platform/Set.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace corvane {

class TComponent;

enum class TPropertyKind : std::uint8_t {
  Integer,     // signed integer
  Float,       // Single or Double
  Boolean,     // True / False
  String,      // UTF-8 text
  Enumeration, // ordinal; names in TPropertyInfo::EnumNames
  Set,         // bit set of an enumeration; member names in TPropertyInfo::EnumNames
  Color,       // TAlphaColor, 0xAARRGGBB
  Object,      // an owned sub-object, reached by dotted path; never assigned as a whole
  Component,   // a reference to another component, resolved by name when a form loads
  Binary,      // raw bytes, written as {hex}
  Event,       // an event handler, written as the name the application registered it under
};

// A property value in transit between an object and a form file or a caller.
// Integer, Enumeration, Set and Color use int64_t; Object and Component use TObject*.
using TPropertyValue =
    std::variant<std::monostate, std::int64_t, double, bool, std::string, TObject*,
                 std::vector<std::uint8_t>>;

// Names of a scoped enumeration's enumerators in ordinal order. Specialise for every
// enumeration that a published property uses:
//   template <> struct TEnumNames<TAlignLayout> { static constexpr std::string_view Values[] = {...}; };
template <class Enum>
struct TEnumNames;

struct TPropertyInfo {
  std::string Name;
  TPropertyKind Kind = TPropertyKind::Integer;
  std::vector<std::string_view> EnumNames; // Enumeration and Set kinds
  // Object and Component kinds: the declared class. Reached through a function because a
  // class may refer to its own kind (a control's Buddy), whose table is not built yet.
  const TClassInfo& (*ObjectClassOf)() = nullptr;
  [[nodiscard]] const TClassInfo* ObjectClass() const { return ObjectClassOf ? &ObjectClassOf() : nullptr; }
  // Integer and Color kinds: the range of the C++ type behind the property, so that a form
  // file cannot store 300 into a byte or -1 into an unsigned field.
  std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
  std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();
  // Event kind: the TEvent type a handler of this event has.
  const std::type_info* HandlerType = nullptr;
  std::function<TPropertyValue(const TObject&)> Get;
  std::function<void(TObject&, const TPropertyValue&)> Set; // empty: read-only
  TPropertyValue Default;                                     // monostate: no default
  bool NeverStored = false;
  // Extra condition for writing, on top of "differs from Default" (for example: only in
  // design mode). Empty means always.
  std::function<bool(const TObject&)> StoredWhen;

  [[nodiscard]] bool IsReadOnly() const { return !Set; }
  // Whether a form writer writes this property of Instance. For an Object property: whether
  // the writer descends into the sub-object at all.
  [[nodiscard]] bool IsStored(const TObject& Instance) const;
  // The same, and also when Instance's value differs from Fresh's, a freshly constructed
  // object of the same class: a value equal to the stored default but not to what the
  // constructor sets would otherwise be lost on reading.
  [[nodiscard]] bool IsStored(const TObject& Instance, const TObject& Fresh) const;
  // The ordinal of an enumerator name (ASCII case-insensitive), or -1.
  [[nodiscard]] int EnumOrdinal(std::string_view EnumName) const;
};

// A public method taking one argument, found by name (the component model's run-time type
// information for methods). Only what callers ask for by name is registered.
struct TMethodInfo {
  std::string Name;
  TPropertyKind ArgumentKind = TPropertyKind::Integer;
  std::function<void(TObject&, const TPropertyValue&)> Invoke;
};

// The class information of one class: its name, its base, how to create one, and its own
// published properties (the base's are reached through Parent()).
class TClassInfo {
public:
  using TCreator = std::function<TComponent*(TComponent* Owner)>;

  TClassInfo(std::string_view Name, const TClassInfo* Parent);

  [[nodiscard]] std::string_view Name() const { return name_; }
  [[nodiscard]] const TClassInfo* Parent() const { return parent_; }
  [[nodiscard]] bool InheritsFrom(const TClassInfo& Other) const;
  [[nodiscard]] bool InheritsFrom(std::string_view ClassName) const;

  [[nodiscard]] bool IsCreatable() const { return static_cast<bool>(creator_); }
  // Creates an instance owned by Owner; nullptr for a class that is not creatable.
  [[nodiscard]] TComponent* Create(TComponent* Owner) const;

  // The property of this name declared here or in a base class (ASCII case-insensitive,
  // as form files are), or nullptr. A property redeclared by a derived class hides the
  // base class's one.
  [[nodiscard]] const TPropertyInfo* FindProperty(std::string_view PropertyName) const;
  // All published properties, the base class's first, in declaration order; a redeclared
  // property keeps its base class's place and takes the derived class's information.
  [[nodiscard]] const std::vector<const TPropertyInfo*>& Properties() const;
  [[nodiscard]] const std::vector<TPropertyInfo>& OwnProperties() const { return own_; }
  // The published property whose name is closest to a misspelt one (for "did you mean"),
  // or nullptr when none is close.
  [[nodiscard]] const TPropertyInfo* FindClosestProperty(std::string_view Misspelt) const;

  // The one-argument method of this name declared here or in a base class, or nullptr.
  [[nodiscard]] const TMethodInfo* FindMethod(std::string_view MethodName) const;

  void SetCreator(TCreator Creator) { creator_ = std::move(Creator); }
  void AddProperty(TPropertyInfo Property);
  void AddMethod(TMethodInfo Method) { methods_.push_back(std::move(Method)); }

private:
  struct TIndexEntry {
    std::string_view Name;
    const TPropertyInfo* Property;
  };
  // Built on first use: every class table is complete before anyone looks a name up, and
  // the whole framework runs on one thread.
  void BuildIndex() const;

  std::string name_;
  const TClassInfo* parent_;
  TCreator creator_;
  std::vector<TPropertyInfo> own_;
  std::vector<TMethodInfo> methods_;
  mutable std::vector<const TPropertyInfo*> ordered_;
  mutable std::vector<TIndexEntry> index_; // sorted by ASCII case-insensitive name
};

// Reads the property at a dotted path ("CorvaneCSS.CSSClasses") of Instance; throws
// corvane::Exception naming the class and path when there is no such property.
TPropertyValue GetPropertyValue(const TObject& Instance, std::string_view Path);
void SetPropertyValue(TObject& Instance, std::string_view Path, const TPropertyValue& Value);
// Finds the property at a dotted path; Target receives the object that holds it.
const TPropertyInfo* FindPropertyPath(TObject& Instance, std::string_view Path, TObject*& Target);
// Whether Instance publishes a property of this name (and, when Kind is given, this kind).
bool HasPublishedProperty(const TObject& Instance, std::string_view Name);
bool HasPublishedProperty(const TObject& Instance, std::string_view Name, TPropertyKind Kind);
// Whether Instance's class offers a public one-argument method of this name, and calling it
// (throws corvane::Exception when there is none, or the argument is of the wrong kind).
bool HasOneArgumentMethod(const TObject& Instance, std::string_view Name);
void InvokeOneArgumentMethod(TObject& Instance, std::string_view Name, const TPropertyValue& Argument);
// A property kind in words, for messages: "an integer", "a set", "a component reference".
std::string_view DescribePropertyKind(TPropertyKind Kind);

// ---- Conversions between C++ property types and TPropertyValue ----

template <class T, class = void>
struct TPropertyTraits;

template <class T>
struct TPropertyTraits<T, std::enable_if_t<std::is_same_v<T, bool>>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Boolean;
  static TPropertyValue ToValue(T v) { return v; }
  static T FromValue(const TPropertyValue& v);
};

template <class T>
struct TPropertyTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Integer;
  static TPropertyValue ToValue(T v) { return static_cast<std::int64_t>(v); }
  static T FromValue(const TPropertyValue& v);
};

template <class T>
struct TPropertyTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Float;
  static TPropertyValue ToValue(T v) { return static_cast<double>(v); }
  static T FromValue(const TPropertyValue& v);
};

template <>
struct TPropertyTraits<std::string> {
  static constexpr TPropertyKind Kind = TPropertyKind::String;
  static TPropertyValue ToValue(const std::string& v) { return v; }
  static std::string FromValue(const TPropertyValue& v);
};

template <class T>
struct TPropertyTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Enumeration;
  static TPropertyValue ToValue(T v) { return static_cast<std::int64_t>(v); }
  static T FromValue(const TPropertyValue& v) {
    return static_cast<T>(TPropertyTraits<std::int64_t>::FromValue(v));
  }
};

template <>
struct TPropertyTraits<std::vector<std::uint8_t>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Binary;
  static TPropertyValue ToValue(const std::vector<std::uint8_t>& v) { return v; }
  static std::vector<std::uint8_t> FromValue(const TPropertyValue& v);
};

template <class E>
struct TPropertyTraits<TSet<E>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Set;
  static TPropertyValue ToValue(TSet<E> v) { return static_cast<std::int64_t>(v.bits()); }
  static TSet<E> FromValue(const TPropertyValue& v) {
    return TSet<E>::FromBits(static_cast<std::uint32_t>(TPropertyTraits<std::int64_t>::FromValue(v)));
  }
};

template <class T>
struct TPropertyTraits<T*, std::enable_if_t<std::is_base_of_v<TObject, T>>> {
  static constexpr TPropertyKind Kind = TPropertyKind::Component;
  static TPropertyValue ToValue(T* v) { return static_cast<TObject*>(v); }
  static T* FromValue(const TPropertyValue& v);
};

// Thrown by FromValue when a value of the wrong kind arrives.
[[noreturn]] void ThrowPropertyKindMismatch(std::string_view Expected);

template <class T>
T TPropertyTraits<T, std::enable_if_t<std::is_same_v<T, bool>>>::FromValue(const TPropertyValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  ThrowPropertyKindMismatch("a Boolean");
}

template <class T>
T TPropertyTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::FromValue(
    const TPropertyValue& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<T>(*i);
  ThrowPropertyKindMismatch("an integer");
}

template <class T>
T TPropertyTraits<T, std::enable_if_t<std::is_floating_point_v<T>>>::FromValue(const TPropertyValue& v) {
  if (auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
  if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<T>(*i);
  ThrowPropertyKindMismatch("a number");
}

inline std::string TPropertyTraits<std::string>::FromValue(const TPropertyValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  ThrowPropertyKindMismatch("a string");
}

inline std::vector<std::uint8_t> TPropertyTraits<std::vector<std::uint8_t>>::FromValue(const TPropertyValue& v) {
  if (auto* b = std::get_if<std::vector<std::uint8_t>>(&v)) return *b;
  ThrowPropertyKindMismatch("binary data");
}

template <class T>
T* TPropertyTraits<T*, std::enable_if_t<std::is_base_of_v<TObject, T>>>::FromValue(const TPropertyValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return nullptr;
  if (auto* o = std::get_if<TObject*>(&v)) {
    if (*o == nullptr) return nullptr;
    if (auto* typed = dynamic_cast<T*>(*o)) return typed;
    ThrowPropertyKindMismatch("a component of a compatible class");
  }
  ThrowPropertyKindMismatch("a component reference");
}

// ---- Building a class's table ----

template <class C>
class TClassInfoBuilder {
public:
  TClassInfoBuilder(std::string_view Name, const TClassInfo* Parent) : info_(Name, Parent) {}

  // Registers `new C(Owner)` as the way to create the class from a form file.
  TClassInfoBuilder& Creatable() {
    info_.SetCreator([](TComponent* Owner) -> TComponent* { return new C(Owner); });
    return *this;
  }

  // A property with a getter and a setter (by value or by const reference), stored when it
  // differs from Default.
  template <class T, class Setter>
  TClassInfoBuilder& Property(std::string Name, T (C::*Getter)() const, Setter SetterFn,
                              std::decay_t<T> Default) {
    using V = std::decay_t<T>;
    TPropertyInfo p = MakeReadOnly<T>(std::move(Name), Getter);
    p.Set = [SetterFn](TObject& o, const TPropertyValue& v) {
      (static_cast<C&>(o).*SetterFn)(TPropertyTraits<V>::FromValue(v));
    };
    // Swapped in rather than move-assigned: GCC 12 takes the destruction of the moved-from
    // temporary for freeing a stack object (a false -Wfree-nonheap-object warning).
    TPropertyValue value = TPropertyTraits<V>::ToValue(Default);
    p.Default.swap(value);
    return Add(std::move(p));
  }

  // A property without a stored default (always written unless NeverStored).
  template <class T, class Setter>
  TClassInfoBuilder& PropertyNoDefault(std::string Name, T (C::*Getter)() const, Setter SetterFn) {
    using V = std::decay_t<T>;
    TPropertyInfo p = MakeReadOnly<T>(std::move(Name), Getter);
    p.Set = [SetterFn](TObject& o, const TPropertyValue& v) {
      (static_cast<C&>(o).*SetterFn)(TPropertyTraits<V>::FromValue(v));
    };
    return Add(std::move(p));
  }

  template <class T>
  TClassInfoBuilder& ReadOnly(std::string Name, T (C::*Getter)() const) {
    TPropertyInfo p = MakeReadOnly<T>(std::move(Name), Getter);
    p.NeverStored = true;
    return Add(std::move(p));
  }

  // A colour property (TAlphaColor); Default is the stored default.
  TClassInfoBuilder& Color(std::string Name, std::uint32_t (C::*Getter)() const,
                           void (C::*SetterFn)(std::uint32_t), std::uint32_t Default) {
    Property(std::move(Name), Getter, SetterFn, Default);
    last().Kind = TPropertyKind::Color;
    return *this;
  }

  // An event property (OnClick): a form file names a handler the application registered
  // for the event's arguments (EventHandlers.h); an unassigned or unnamed handler is not
  // written. The getter may return the event or a reference to it; the setter may take
  // either.
  template <class E, class Setter>
    requires EventType<std::decay_t<E>>
  TClassInfoBuilder& Event(std::string Name, E (C::*Getter)() const, Setter SetterFn) {
    using V = std::decay_t<E>;
    TPropertyInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropertyKind::Event;
    p.HandlerType = &typeid(V);
    p.Get = [Getter](const TObject& o) -> TPropertyValue {
      return EventHandlerName((static_cast<const C&>(o).*Getter)());
    };
    p.Set = [SetterFn](TObject& o, const TPropertyValue& v) {
      (static_cast<C&>(o).*SetterFn)(EventHandlerNamed<V>(TPropertyTraits<std::string>::FromValue(v)));
    };
    p.Default = std::string();
    return Add(std::move(p));
  }

  // An owned sub-object reached by dotted path ("Margins.Left").
  template <class Sub>
  TClassInfoBuilder& SubObject(std::string Name, Sub& (C::*Getter)()) {
    TPropertyInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropertyKind::Object;
    p.ObjectClassOf = &Sub::StaticClassInfo;
    p.Get = [Getter](const TObject& o) -> TPropertyValue {
      return static_cast<TObject*>(&(const_cast<C&>(static_cast<const C&>(o)).*Getter)());
    };
    return Add(std::move(p));
  }

  // A public method taking one argument, findable by name (HasOneArgumentMethod).
  // Fn may be a method of C or of one of its bases (TControl::SetHeight for a control).
  template <class B, class A>
  TClassInfoBuilder& Method(std::string Name, void (B::*Fn)(A)) {
    static_assert(std::is_base_of_v<B, C>);
    using V = std::decay_t<A>;
    TMethodInfo m;
    m.Name = std::move(Name);
    m.ArgumentKind = TPropertyTraits<V>::Kind;
    m.Invoke = [Fn](TObject& o, const TPropertyValue& v) {
      (static_cast<C&>(o).*Fn)(TPropertyTraits<V>::FromValue(v));
    };
    info_.AddMethod(std::move(m));
    return *this;
  }

  // The last added property has no stored default: it is always written.
  TClassInfoBuilder& NoDefault() {
    last().Default = std::monostate{};
    return *this;
  }
  // The last added property is never written to a form file.
  TClassInfoBuilder& NeverStored() {
    last().NeverStored = true;
    return *this;
  }
  // The last added property is written only when Condition holds (and it differs from its
  // default).
  TClassInfoBuilder& StoredWhen(std::function<bool(const C&)> Condition) {
    last().StoredWhen = [Condition = std::move(Condition)](const TObject& o) {
      return Condition(static_cast<const C&>(o));
    };
    return *this;
  }

  TClassInfo Build() { return std::move(info_); }

private:
  template <class T>
  TPropertyInfo MakeReadOnly(std::string Name, T (C::*Getter)() const) {
    using V = std::decay_t<T>;
    TPropertyInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropertyTraits<V>::Kind;
    if constexpr (std::is_enum_v<V>) {
      for (auto n : TEnumNames<V>::Values) p.EnumNames.push_back(n);
    } else if constexpr (requires { typename V::EnumType; }) {
      for (auto n : TEnumNames<typename V::EnumType>::Values) p.EnumNames.push_back(n);
    }
    if constexpr (std::is_pointer_v<V>) p.ObjectClassOf = &std::remove_pointer_t<V>::StaticClassInfo;
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
      constexpr auto max64 = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      p.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
      p.MaxValue = static_cast<std::int64_t>(
          std::min(static_cast<std::uint64_t>(std::numeric_limits<V>::max()), max64));
    }
    p.Get = [Getter](const TObject& o) -> TPropertyValue {
      return TPropertyTraits<V>::ToValue((static_cast<const C&>(o).*Getter)());
    };
    return p;
  }
  TClassInfoBuilder& Add(TPropertyInfo p) {
    info_.AddProperty(std::move(p));
    return *this;
  }
  TPropertyInfo& last() { return const_cast<TPropertyInfo&>(info_.OwnProperties().back()); }

  TClassInfo info_;
};

} // namespace corvane
