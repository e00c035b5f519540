#pragma once

#include <corvane/platform/Component.h>

namespace corvane {

// A weak reference to a component, for holders that are not components themselves (a
// settings object, a record). It asks for free notification and forgets the component when
// it is destroyed, so Get() never returns a dangling pointer.
class TComponentLink final : public TComponent {
  CORVANE_CLASS(TComponentLink)
public:
  TComponentLink() : TComponent(nullptr) {}
  ~TComponentLink() override;

  [[nodiscard]] TComponent* Get() const { return target_; }
  void Set(TComponent* Target);

  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  TComponent* target_ = nullptr;
};

} // namespace corvane
