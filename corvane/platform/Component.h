#pragma once

#include <corvane/platform/Object.h>
#include <corvane/platform/Set.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class TComponentStateFlag : std::uint8_t {
  csLoading,    // the component's properties are being loaded from a form file
  csReading,    // its properties are being read right now
  csWriting,    // it is being written to a form file
  csDestroying, // it is being destroyed; nothing may call back into it
  csDesigning,  // it lives on a form designer's surface
};
using TComponentState = TSet<TComponentStateFlag>;

enum class TOperation : std::uint8_t {
  opInsert, // a component was inserted into an owner
  opRemove, // a component is being removed or destroyed
};

// A component has an owner that deletes it, an ordered list of the components it owns, a
// name unique among its owner's components, a component state, and free notification:
// components that hold pointers to each other are told before either one disappears.
//
// Owners forward Notification to the components they own, as in the classic component
// model, but only to those that asked for it with ListenToOwnerNotifications(): a form of
// ten thousand controls would otherwise make every insertion cost ten thousand calls.
class TComponent : public TPersistent {
  CORVANE_CLASS(TComponent)
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  [[nodiscard]] TComponent* Owner() const { return owner_; }
  [[nodiscard]] const std::vector<TComponent*>& Components() const;
  [[nodiscard]] int ComponentCount() const { return static_cast<int>(Components().size()); }
  [[nodiscard]] int ComponentIndex() const;
  // The owned component of this name (ASCII case-insensitive), or nullptr.
  [[nodiscard]] TComponent* FindComponent(std::string_view AName) const;
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  [[nodiscard]] const std::string& Name() const { return name_; }
  // Raises when the name is not an identifier or another component of the same owner
  // already has it.
  virtual void SetName(const std::string& NewName);
  [[nodiscard]] std::intptr_t Tag() const;
  void SetTag(std::intptr_t Value);

  [[nodiscard]] TComponentState ComponentState() const { return state_; }
  [[nodiscard]] bool IsDesigning() const { return state_.contains(TComponentStateFlag::csDesigning); }
  [[nodiscard]] bool IsLoading() const { return state_.contains(TComponentStateFlag::csLoading); }
  [[nodiscard]] bool IsReading() const { return state_.contains(TComponentStateFlag::csReading); }
  [[nodiscard]] bool IsDestroying() const { return state_.contains(TComponentStateFlag::csDestroying); }
  // Sets or clears csDesigning on this component and, with SetChildren, on every component
  // it owns, recursively.
  void SetDesigning(bool Value, bool SetChildren = true);

  // Written to form files? Objects such as a button's own badge are not.
  [[nodiscard]] bool Stored() const { return stored_; }
  void SetStored(bool Value) { stored_ = Value; }
  [[nodiscard]] bool IsSubComponent() const { return sub_component_; }
  void SetSubComponent(bool Value) { sub_component_ = Value; }

  // Free notification, both ways: each is told (Notification with opRemove) before the
  // other is destroyed.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Called on insertion into and removal from this component's owner list, on free
  // notification, and forwarded by the owner to listening components.
  virtual void Notification(TComponent* AComponent, TOperation Operation);

  // The loading protocol of form files: BeginLoading raises csLoading and csReading,
  // EndReading lowers csReading, and Loaded lowers csLoading.
  void BeginLoading();
  void EndReading();
  virtual void Loaded();
  // csWriting while a form writer writes this component.
  void BeginWriting();
  void EndWriting();

  // The objects a form writer stores under this component, in order (Root is the form
  // being written). The base stores none; TFmxObject stores its stored children.
  using TGetChildProc = std::function<void(TComponent* Child)>;
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root) const;
  // The component a form file nests this one in when it is not a visual parent (an action
  // inside its action list), or nullptr. A root writes such components only through their
  // parent component; a reader hands the enclosing component to SetParentComponent. The
  // base has none and ignores the call.
  [[nodiscard]] virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* /*Value*/) {}

  // Marks the component as being destroyed, tells its free-notification peers and leaves
  // its owner and parent. Idempotent; `delete` runs it while the object is still whole.
  void BeforeDestruction();

  // Ensures `delete` tells peers while the object is still of its full class.
  static void operator delete(TComponent* Object, std::destroying_delete_t);

protected:
  void SetComponentState(TComponentStateFlag Flag, bool On);
  // Called once by BeforeDestruction, with the full object still alive; derived classes
  // leave structures they belong to (a parent, for example). Call the base version.
  virtual void DetachBeforeDestruction();
  // Subscribe to Notification calls that the owner forwards about its other components.
  void ListenToOwnerNotifications();

private:
  void NotifyOwnerListeners(TComponent* AComponent, TOperation Operation);
  void DestroyComponents();
  void RemoveFromNameIndex(TComponent* AComponent);

  TComponent* owner_ = nullptr;
  std::string name_;
  TComponentState state_;
  bool stored_ = true;
  bool sub_component_ = false;
  bool listens_to_owner_ = false;
  bool detached_ = false;

  // Rarely used parts, and the owner's side of ownership, live on the heap so that a plain
  // component that owns nothing stays small.
  struct Extras;
  std::unique_ptr<Extras> extras_;
  Extras& extras();
};

} // namespace corvane
