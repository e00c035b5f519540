#pragma once

// The message manager: publishers send typed messages, subscribers receive the messages of
// the type they subscribed to, in subscription order.

#include <corvane/platform/Geometry.h>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace corvane {

class TObject;

class TMessageBase {
public:
  virtual ~TMessageBase() = default;
};

// The on-screen keyboard was shown or hidden; Bounds is its rectangle in screen pixels.
class TVKStateChangeMessage : public TMessageBase {
public:
  TVKStateChangeMessage(bool KeyboardVisible, TRectF Bounds)
      : keyboard_visible_(KeyboardVisible), bounds_(Bounds) {}
  [[nodiscard]] bool KeyboardVisible() const { return keyboard_visible_; }
  [[nodiscard]] TRectF KeyboardBounds() const { return bounds_; }

private:
  bool keyboard_visible_;
  TRectF bounds_;
};

class TMessageManager {
public:
  using TSubscriptionId = int;

  template <class M>
  TSubscriptionId SubscribeToMessage(std::function<void(TObject* Sender, const M& Message)> Handler) {
    return Add(typeid(M), [Handler = std::move(Handler)](TObject* sender, const TMessageBase& m) {
      Handler(sender, static_cast<const M&>(m));
    });
  }
  // Unsubscribing from inside a handler is allowed; the handler is not called again.
  void Unsubscribe(TSubscriptionId Id);
  // Delivers Message to the subscribers of its exact type.
  void SendMessage(TObject* Sender, const TMessageBase& Message);
  [[nodiscard]] int SubscriberCount() const { return static_cast<int>(subscribers_.size()); }

private:
  using THandler = std::function<void(TObject*, const TMessageBase&)>;
  struct TSubscriber {
    TSubscriptionId id;
    std::type_index type;
    std::shared_ptr<THandler> handler;
  };
  TSubscriptionId Add(std::type_index Type, THandler Handler);

  std::vector<TSubscriber> subscribers_;
  TSubscriptionId next_id_ = 1;
};

} // namespace corvane
