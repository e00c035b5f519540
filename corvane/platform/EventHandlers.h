#pragma once

// The event handlers an application offers to form files by name. A form file writes
// `OnClick = SaveClick`; reading it binds the handler registered as "SaveClick", and writing
// a form names the registered handler an event holds. Names compare ASCII
// case-insensitively, as form files do.
//
//   auto& handlers = Application().EventHandlers();
//   handlers.Register("SaveClick", [&](TObject* Sender) { ... });
//   handlers.Register("NameKeyDown", [&](TObject* Sender, std::uint16_t& Key, char32_t& KeyChar,
//                                        TShiftState Shift) { ... });
//
// A handler binds to events of its own signature: the arguments of the lambda (or of the
// TEvent given) are those of the event. A generic lambda has no signature to read; wrap it
// in the event's type: `Register("NameKeyDown", TKeyEvent([&](auto*, auto&, auto&, auto) {}))`.
// Reading a form that names an unknown handler, or one registered for other arguments, is
// an error at the value's position.

#include <corvane/platform/Event.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvane {

template <class T>
struct TIsEvent : std::false_type {};
template <class... Args>
struct TIsEvent<TEvent<Args...>> : std::true_type {};
template <class T>
concept EventType = TIsEvent<T>::value;

// What reading a form does with a handler name that nobody registered.
enum class TUnknownHandlerNames : std::uint8_t {
  Refuse, // an error: an application learns of a misspelt name when the form is read
  Keep,   // a placeholder handler that keeps the name, so the form is written back unchanged,
          // and reports each time it fires (tools that show forms without their program)
};

class TEventHandlerRegistry {
public:
  // Told the handler's name and the sender each time a placeholder handler fires.
  using TPlaceholderFired = std::function<void(const std::string& HandlerName, TObject* Sender)>;

  TEventHandlerRegistry();

  // Replaces a handler registered under the same name for the same arguments.
  template <EventType E>
  void Register(const std::string& Name, E Handler) {
    std::erase_if(entries_, [&](const TEntry& e) { return Matches<E>(e, Name); });
    entries_.push_back({Name, std::move(Handler), TEntryKind::Registered});
  }
  // The event type is read from the callable's arguments.
  template <class F>
    requires(!EventType<std::decay_t<F>>)
  void Register(const std::string& Name, F&& Handler) {
    using TSignature = decltype(std::function(std::declval<std::decay_t<F>>()));
    Register(Name, EventOf(std::type_identity<TSignature>{}, std::forward<F>(Handler)));
  }
  // Removes every handler registered under this name.
  void Unregister(std::string_view Name);

  // The handler of this name taking E's arguments, or nullptr.
  template <EventType E>
  [[nodiscard]] const E* Find(std::string_view Name) const {
    for (const TEntry& entry : entries_)
      if (Matches<E>(entry, Name)) return std::any_cast<E>(&entry.Handler);
    return nullptr;
  }
  // The name under which Handler is registered; empty for an unassigned or unnamed handler.
  template <EventType E>
  [[nodiscard]] std::string NameOf(const E& Handler) const {
    if (!Handler) return {};
    for (const TEntry& entry : entries_)
      if (const E* held = std::any_cast<E>(&entry.Handler); held != nullptr && *held == Handler) return entry.Name;
    return {};
  }
  // The handler a form file names for an event of type E: empty for an empty name; throws
  // corvane::Exception for a name that cannot be bound (unless unknown names are kept).
  template <EventType E>
  [[nodiscard]] E Bind(const std::string& Name) {
    if (Name.empty()) return {};
    if (const E* handler = Find<E>(Name)) return *handler;
    if (unknown_names_ == TUnknownHandlerNames::Refuse) ThrowUnbound(Name);
    E placeholder = Placeholder(std::type_identity<E>{}, Name);
    entries_.push_back({Name, placeholder, TEntryKind::Placeholder});
    return placeholder;
  }

  // How unknown names are treated from now on (Refuse unless set); OnFired hears of every
  // placeholder that fires, including those bound before.
  void SetUnknownHandlerNames(TUnknownHandlerNames Policy, TPlaceholderFired OnFired = {});
  [[nodiscard]] TUnknownHandlerNames UnknownHandlerNames() const { return unknown_names_; }

private:
  enum class TEntryKind : std::uint8_t { Registered, Placeholder };
  struct TEntry {
    std::string Name;
    std::any Handler; // an E
    TEntryKind Kind;
  };

  // A placeholder stands for the name exactly as written, so that writing it back keeps
  // its spelling; a registered name matches in any case.
  static bool NameMatches(const TEntry& Entry, std::string_view Name);
  template <EventType E>
  static bool Matches(const TEntry& Entry, std::string_view Name) {
    return Entry.Handler.type() == typeid(E) && NameMatches(Entry, Name);
  }
  [[noreturn]] void ThrowUnbound(const std::string& Name) const;

  template <class... Args, class F>
  static TEvent<Args...> EventOf(std::type_identity<std::function<void(Args...)>>, F&& Handler) {
    return TEvent<Args...>(std::forward<F>(Handler));
  }
  template <class... Args>
  TEvent<Args...> Placeholder(std::type_identity<TEvent<Args...>>, const std::string& Name) const {
    return TEvent<Args...>([fired = fired_, Name](Args... Values) {
      if (*fired) (*fired)(Name, SenderOf(Values...));
    });
  }
  template <class First, class... Rest>
  static TObject* SenderOf(First& Sender, Rest&...) {
    if constexpr (std::is_convertible_v<First, TObject*>) return Sender;
    else return nullptr;
  }
  static TObject* SenderOf() { return nullptr; }

  std::vector<TEntry> entries_;
  TUnknownHandlerNames unknown_names_ = TUnknownHandlerNames::Refuse;
  // Shared with every placeholder, which may outlive a change of listener.
  std::shared_ptr<TPlaceholderFired> fired_;
};

// The registry of the running application (Application().EventHandlers()).
TEventHandlerRegistry& ApplicationEventHandlers();

// What an event property holds, as a form file names it, through the application's
// registry; binding a name that cannot be bound throws corvane::Exception saying why.
template <EventType E>
std::string EventHandlerName(const E& Handler) {
  return ApplicationEventHandlers().NameOf(Handler);
}
template <EventType E>
E EventHandlerNamed(const std::string& Name) {
  return ApplicationEventHandlers().Bind<E>(Name);
}

} // namespace corvane
