#pragma once

#include <corvane/platform/Component.h>

namespace corvane {

// Tells code that raises events whether the component it works on was destroyed meanwhile:
// a handler may free the very control whose event it handles, its parent or a sibling, and
// nothing may touch a freed component again. A watch turns false as soon as the component's
// destruction begins.
//
// Watches live on the stack only: the watches of the thread form one chain, innermost first,
// so they must end in the reverse order they began, as scoped locals do. A component being
// destroyed walks the chain, which is as long as the nesting of watched calls.
class TDestructionWatch {
public:
  explicit TDestructionWatch(TComponent& Component);
  ~TDestructionWatch();
  TDestructionWatch(const TDestructionWatch&) = delete;
  TDestructionWatch& operator=(const TDestructionWatch&) = delete;

  [[nodiscard]] bool Alive() const { return component_ != nullptr; }
  explicit operator bool() const { return Alive(); }

  // Called once by every component whose destruction begins.
  static void ComponentDestroyed(const TComponent& Component);

private:
  TComponent* component_;
  TDestructionWatch* next_;
};

} // namespace corvane
