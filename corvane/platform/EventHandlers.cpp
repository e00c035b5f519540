/*
 * Connects handler names to type-erased events for the header's Register, Find and Bind. All
 * lookups go through NameMatches, and Bind ends in ThrowUnbound when an unknown name is refused.
 */
#include <corvane/platform/EventHandlers.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <algorithm>

namespace corvane {

TEventHandlerRegistry::TEventHandlerRegistry() : fired_(std::make_shared<TPlaceholderFired>()) {}

void TEventHandlerRegistry::Unregister(std::string_view Name) {
  std::erase_if(entries_, [&](const TEntry& e) { return e.Kind == TEntryKind::Registered && SameTextAscii(e.Name, Name); });
}

void TEventHandlerRegistry::SetUnknownHandlerNames(TUnknownHandlerNames Policy, TPlaceholderFired OnFired) {
  // Assigning through the pointer, not replacing it, lets placeholders bound earlier reach the new
  // listener, because each captured the same shared object.
  unknown_names_ = Policy;
  *fired_ = std::move(OnFired);
}

bool TEventHandlerRegistry::NameMatches(const TEntry& Entry, std::string_view Name) {
  return Entry.Kind == TEntryKind::Placeholder ? Entry.Name == Name : SameTextAscii(Entry.Name, Name);
}

void TEventHandlerRegistry::ThrowUnbound(const std::string& Name) const {
  // Bind calls this after Find has failed, so a registered entry with this name must hold another
  // event type.
  const bool registered_for_other_arguments = std::any_of(entries_.begin(), entries_.end(), [&](const TEntry& e) {
    return e.Kind == TEntryKind::Registered && SameTextAscii(e.Name, Name);
  });
  if (registered_for_other_arguments)
    throw Exception(fmt::format("the event handler {} takes other arguments than this event", Name));
  throw Exception(fmt::format("no event handler named {} is registered with the application", Name));
}

TEventHandlerRegistry& ApplicationEventHandlers() { return Application().EventHandlers(); }

} // namespace corvane
