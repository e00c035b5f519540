#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace corvane {

class TObject;

// An event property value: a callable plus an identity. Built from (object, &Class::Method)
// its identity is that pair, so binding the same method of the same object twice compares
// equal (subscriber lists rely on this). Built from any other callable its identity is
// unique. A default-constructed event is "unassigned".
//
// The callable lives in a shared immutable block so that an event costs two pointers in
// the object that holds it and copying it is cheap.
template <class... Args>
class TEvent {
public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                     !std::is_same_v<std::decay_t<F>, TEvent>>>
  TEvent(F&& callable) : impl_(std::make_shared<Impl>()) {
    impl_->call = std::function<void(Args...)>(std::forward<F>(callable));
  }

  template <class C>
  TEvent(C* object, void (C::*method)(Args...)) : impl_(std::make_shared<Impl>()) {
    impl_->call = [object, method](Args... args) { (object->*method)(args...); };
    impl_->object = object;
    impl_->method_type = std::type_index(typeid(method));
    static_assert(sizeof(method) <= sizeof(impl_->method_bytes));
    std::memcpy(impl_->method_bytes.data(), &method, sizeof(method));
  }

  explicit operator bool() const { return impl_ != nullptr; }

  // The block is kept alive for the duration of the call, so a handler may reassign the
  // event that is calling it.
  void operator()(Args... args) const {
    if (!impl_) return;
    auto keep = impl_;
    keep->call(args...);
  }

  // The object a method-bound event calls, or nullptr.
  [[nodiscard]] const void* BoundObject() const { return impl_ ? impl_->object : nullptr; }

  bool operator==(const TEvent& other) const {
    if (impl_ == other.impl_) return true;
    if (!impl_ || !other.impl_) return false;
    if (impl_->object == nullptr || other.impl_->object != impl_->object) return false;
    return impl_->method_type == other.impl_->method_type &&
           impl_->method_bytes == other.impl_->method_bytes;
  }

private:
  struct Impl {
    std::function<void(Args...)> call;
    const void* object = nullptr;
    std::type_index method_type = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> method_bytes{};
  };
  std::shared_ptr<Impl> impl_;
};

using TNotifyEvent = TEvent<TObject*>;

} // namespace corvane
