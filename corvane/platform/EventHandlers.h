#pragma once

// The event handlers an application offers to form files by name. A form file writes
// `OnClick = SaveClick`; reading it binds the handler registered as "SaveClick" (an unknown
// name is an error at its position), and writing a form names the registered handler an
// event holds. Names compare ASCII case-insensitively, as form files do.
//
//   Application().EventHandlers().Register("SaveClick", [&](TObject* Sender) { ... });

#include <corvane/platform/Event.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TEventHandlerRegistry {
public:
  // Replaces a handler registered under the same name.
  void Register(const std::string& Name, TNotifyEvent Handler);
  void Unregister(std::string_view Name);
  // The handler of this name, or nullptr.
  [[nodiscard]] const TNotifyEvent* Find(std::string_view Name) const;
  // The name under which Handler is registered; empty for an unassigned or unnamed handler.
  [[nodiscard]] std::string NameOf(const TNotifyEvent& Handler) const;

private:
  struct TEntry {
    std::string Name;
    TNotifyEvent Handler;
  };
  std::vector<TEntry> entries_;
};

// What an event property holds, as a form file names it, through the application's
// registry; binding an unknown name throws corvane::Exception saying so.
std::string EventHandlerName(const TNotifyEvent& Handler);
TNotifyEvent EventHandlerNamed(const std::string& Name);

} // namespace corvane
