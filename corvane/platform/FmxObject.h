#pragma once

#include <corvane/platform/Component.h>

#include <memory>
#include <vector>

namespace corvane {

class TControl;

// A component that lives in a tree: a parent and children in order. The parent deletes its
// children when it is deleted. Each object also carries typed data slots, so that several
// pieces of bookkeeping (a layout's per-child data, a style-class record kept for a plain
// control) can be attached to it without displacing one another.
class TFmxObject : public TComponent {
  CORVANE_CLASS(TFmxObject)
public:
  explicit TFmxObject(TComponent* AOwner);
  ~TFmxObject() override;

  [[nodiscard]] TFmxObject* Parent() const { return parent_; }
  // This object as a control, or nullptr: a virtual call, far cheaper than dynamic_cast
  // in the loops over children that every layout pass runs.
  [[nodiscard]] virtual TControl* AsControl() { return nullptr; }
  [[nodiscard]] virtual const TControl* AsControl() const { return nullptr; }
  // Moves this object to NewParent's children (at the end), or out of the tree with nullptr.
  void SetParent(TFmxObject* NewParent);
  [[nodiscard]] const std::vector<TFmxObject*>& Children() const { return branch_ ? branch_->children : NoChildren; }
  [[nodiscard]] int ChildrenCount() const { return static_cast<int>(Children().size()); }
  // The topmost object of the tree this object is in (itself when it has no parent).
  [[nodiscard]] TFmxObject* Root() const;

  // Position among the parent's children; setting it moves the object there.
  [[nodiscard]] int Index() const;
  void SetIndex(int NewIndex);
  void BringToFront();
  void SendToBack();

  void AddObject(TFmxObject* AObject);
  void InsertObject(int AIndex, TFmxObject* AObject);
  void RemoveObject(TFmxObject* AObject);
  void RemoveObject(int AIndex);
  // Deletes every child.
  void DeleteChildren();

  // Stores the children whose Stored is True and that are not sub-components; a form root
  // first stores the components it owns that have no parent (timers, a theme).
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) const override;

  // ---- Typed data slots, owned by this object ----
  template <class T>
  [[nodiscard]] T* FindData() const {
    return static_cast<T*>(FindSlot(SlotKey<T>()));
  }
  // The slot's object, created with `new T()` when there is none.
  template <class T>
  T& EnsureData() {
    if (T* existing = FindData<T>()) return *existing;
    auto created = std::make_unique<T>();
    T& result = *created;
    StoreSlot(SlotKey<T>(), std::move(created));
    return result;
  }
  template <class T>
  void SetData(std::unique_ptr<T> Value) {
    StoreSlot(SlotKey<T>(), std::move(Value));
  }
  // Takes the slot's object out of this object, handing ownership to the caller.
  template <class T>
  std::unique_ptr<T> ReleaseData() {
    return std::unique_ptr<T>(static_cast<T*>(TakeSlot(SlotKey<T>()).release()));
  }

protected:
  virtual void DoAddObject(TFmxObject* AObject);
  virtual void DoInsertObject(int AIndex, TFmxObject* AObject);
  virtual void DoRemoveObject(TFmxObject* AObject);
  // Called on a child after its parent changed.
  virtual void ParentChanged() {}
  // Called on every object of a subtree whose root changed.
  virtual void DoRootChanged() {}
  // Called on the parent after the order of its children changed.
  virtual void ChildrenReordered() {}
  void DetachBeforeDestruction() override;

private:
  template <class T>
  static const void* SlotKey() {
    static const char key = 0;
    return &key;
  }
  TObject* FindSlot(const void* Key) const;
  void StoreSlot(const void* Key, std::unique_ptr<TObject> Value);
  std::unique_ptr<TObject> TakeSlot(const void* Key);
  void LinkChild(int AIndex, TFmxObject* AObject);
  void RootChangedInSubtree();

  std::vector<TFmxObject*>& OwnChildren();

  static inline const std::vector<TFmxObject*> NoChildren;

  struct TDataSlot {
    const void* key = nullptr;
    std::unique_ptr<TObject> value;
  };
  // What most objects of a large form never have: children (they are leaves) and more than
  // one data slot. Made when first needed.
  struct TBranch {
    std::vector<TFmxObject*> children;
    std::vector<TDataSlot> more_slots;
  };
  TBranch& Branch();

  TFmxObject* parent_ = nullptr;
  std::unique_ptr<TBranch> branch_;
  TDataSlot first_slot_;
};

// Object as a control, or nullptr (also for nullptr).
inline TControl* AsControl(TFmxObject* Object) { return Object != nullptr ? Object->AsControl() : nullptr; }

} // namespace corvane
