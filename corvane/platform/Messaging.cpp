/*
 * Delivers a message synchronously, in subscription order, to the handlers registered for exactly
 * its type.
 */
#include <corvane/platform/Messaging.h>

#include <algorithm>

namespace corvane {

TMessageManager::TSubscriptionId TMessageManager::Add(std::type_index Type, THandler Handler) {
  // Ids are not handed out again, so an old id cannot remove a newer subscription.
  const TSubscriptionId id = next_id_++;
  // Shared ownership keeps a handler alive while it runs, even if it unsubscribes itself.
  subscribers_.push_back({id, Type, std::make_shared<THandler>(std::move(Handler))});
  return id;
}

void TMessageManager::Unsubscribe(TSubscriptionId Id) {
  std::erase_if(subscribers_, [Id](const TSubscriber& s) { return s.id == Id; });
}

void TMessageManager::SendMessage(TObject* Sender, const TMessageBase& Message) {
  const std::type_index type(typeid(Message));
  // Handlers may subscribe or unsubscribe while being called: take the list first, then
  // skip whoever left in the meantime.
  std::vector<std::pair<TSubscriptionId, std::shared_ptr<THandler>>> targets;
  // A handler added during sending is not in this copy and first hears the next message.
  for (const TSubscriber& s : subscribers_)
    if (s.type == type) targets.emplace_back(s.id, s.handler);
  for (auto& [id, handler] : targets) {
    const bool stillSubscribed = std::any_of(subscribers_.begin(), subscribers_.end(),
                                             [id = id](const TSubscriber& s) { return s.id == id; });
    if (stillSubscribed) (*handler)(Sender, Message);
  }
}

} // namespace corvane
