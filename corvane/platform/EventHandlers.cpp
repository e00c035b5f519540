#include <corvane/platform/EventHandlers.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <algorithm>

namespace corvane {

void TEventHandlerRegistry::Register(const std::string& Name, TNotifyEvent Handler) {
  Unregister(Name);
  entries_.push_back({Name, std::move(Handler)});
}

void TEventHandlerRegistry::Unregister(std::string_view Name) {
  std::erase_if(entries_, [&](const TEntry& e) { return SameTextAscii(e.Name, Name); });
}

const TNotifyEvent* TEventHandlerRegistry::Find(std::string_view Name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return SameTextAscii(e.Name, Name); });
  return found == entries_.end() ? nullptr : &found->Handler;
}

std::string TEventHandlerRegistry::NameOf(const TNotifyEvent& Handler) const {
  if (!Handler) return {};
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Handler == Handler; });
  return found == entries_.end() ? std::string() : found->Name;
}

std::string EventHandlerName(const TNotifyEvent& Handler) { return Application().EventHandlers().NameOf(Handler); }

TNotifyEvent EventHandlerNamed(const std::string& Name) {
  if (Name.empty()) return {};
  const TNotifyEvent* handler = Application().EventHandlers().Find(Name);
  if (handler == nullptr)
    throw Exception(fmt::format("no event handler named {} is registered with the application", Name));
  return *handler;
}

} // namespace corvane
