#include <corvane/platform/FmxObject.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace corvane {

const TClassInfo& TFmxObject::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TFmxObject>("TFmxObject", &TComponent::StaticClassInfo()).Build();
  return info;
}

TFmxObject::TFmxObject(TComponent* AOwner) : TComponent(AOwner) {}

namespace {

// Freeing an object frees its children from inside its destructor, so a tree nested
// thousands deep would take as many nested destructors on the stack. Past DeferredFreeDepth
// nested frees, an object's children are taken off it and left to the outermost free on the
// stack, which frees them one subtree after another once its own children are gone. (A
// chain of objects each owning the next still frees recursively, through its owners.)
constexpr int DeferredFreeDepth = 64;

struct TDeferredFrees {
  int Depth = 0;
  std::deque<TFmxObject*> Queue;
  // The queued objects not freed meanwhile (by their owner, say).
  std::unordered_set<const TFmxObject*> Pending;
};

TDeferredFrees& DeferredFrees() {
  thread_local TDeferredFrees frees;
  return frees;
}

} // namespace

TFmxObject::~TFmxObject() {
  BeforeDestruction();
  DeleteChildren();
  if (TDeferredFrees& frees = DeferredFrees(); !frees.Pending.empty()) frees.Pending.erase(this);
}

void TFmxObject::DetachBeforeDestruction() {
  if (parent_ != nullptr) parent_->RemoveObject(this);
  TComponent::DetachBeforeDestruction();
}

void TFmxObject::DeleteChildren() {
  TDeferredFrees& frees = DeferredFrees();
  if (branch_) {
    auto& children = branch_->children;
    while (!children.empty()) {
      TFmxObject* last = children.back();
      if (frees.Depth < DeferredFreeDepth) {
        ++frees.Depth;
        delete last; // leaves the list through RemoveObject
        --frees.Depth;
      } else {
        // A dying object is past its own destructors and hears of no removal any more.
        if (IsDestroying()) {
          children.pop_back();
          last->parent_ = nullptr;
        } else {
          RemoveObject(last);
        }
        frees.Queue.push_back(last);
        frees.Pending.insert(last);
      }
    }
  }
  if (frees.Depth > 0) return;
  ++frees.Depth;
  while (!frees.Queue.empty()) {
    TFmxObject* next = frees.Queue.front();
    frees.Queue.pop_front();
    if (frees.Pending.erase(next) > 0) delete next;
  }
  --frees.Depth;
}

TFmxObject::TBranch& TFmxObject::Branch() {
  if (!branch_) branch_ = std::make_unique<TBranch>();
  return *branch_;
}

std::vector<TFmxObject*>& TFmxObject::OwnChildren() { return Branch().children; }

void TFmxObject::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
  auto stored = [](const TComponent* c) { return c->Stored() && !c->IsSubComponent(); };
  if (Root == this)
    for (TComponent* owned : Components()) {
      auto* object = dynamic_cast<TFmxObject*>(owned);
      if ((object == nullptr || object->parent_ == nullptr) && owned->GetParentComponent() == nullptr && stored(owned))
        Proc(owned);
    }
  for (TFmxObject* child : Children())
    if (stored(child)) Proc(child);
}

TFmxObject* TFmxObject::Root() const {
  const TFmxObject* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return const_cast<TFmxObject*>(node);
}

void TFmxObject::SetParent(TFmxObject* NewParent) {
  if (NewParent == parent_) return;
  if (NewParent == this) throw Exception("A control cannot be its own parent");
  for (const TFmxObject* p = NewParent; p != nullptr; p = p->parent_)
    if (p == this) throw Exception("A control cannot become a child of its own descendant");
  if (parent_ != nullptr) parent_->RemoveObject(this);
  if (NewParent != nullptr) NewParent->AddObject(this);
}

int TFmxObject::Index() const {
  if (parent_ == nullptr) return -1;
  const auto& siblings = parent_->Children();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TFmxObject::SetIndex(int NewIndex) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->OwnChildren();
  const int count = static_cast<int>(siblings.size());
  NewIndex = std::clamp(NewIndex, 0, count - 1);
  const int current = Index();
  if (current == NewIndex) return;
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + NewIndex, this);
  parent_->ChildrenReordered();
}

void TFmxObject::BringToFront() {
  // A child just added is already in front; finding its index would cost a walk over all
  // its siblings, for every child a container takes in.
  if (parent_ == nullptr || parent_->Children().back() == this) return;
  SetIndex(parent_->ChildrenCount() - 1);
}

void TFmxObject::SendToBack() { SetIndex(0); }

void TFmxObject::AddObject(TFmxObject* AObject) {
  if (AObject == nullptr || AObject->parent_ == this) return;
  if (AObject->parent_ != nullptr) AObject->parent_->RemoveObject(AObject);
  DoAddObject(AObject);
}

void TFmxObject::InsertObject(int AIndex, TFmxObject* AObject) {
  if (AObject == nullptr || AObject->parent_ == this) return;
  if (AObject->parent_ != nullptr) AObject->parent_->RemoveObject(AObject);
  DoInsertObject(std::clamp(AIndex, 0, ChildrenCount()), AObject);
}

void TFmxObject::RemoveObject(TFmxObject* AObject) {
  if (AObject == nullptr || AObject->parent_ != this) return;
  DoRemoveObject(AObject);
}

void TFmxObject::RemoveObject(int AIndex) {
  if (AIndex >= 0 && AIndex < ChildrenCount()) RemoveObject(Children()[AIndex]);
}

void TFmxObject::DoAddObject(TFmxObject* AObject) { LinkChild(ChildrenCount(), AObject); }

void TFmxObject::DoInsertObject(int AIndex, TFmxObject* AObject) { LinkChild(AIndex, AObject); }

void TFmxObject::LinkChild(int AIndex, TFmxObject* AObject) {
  auto& children = OwnChildren();
  children.insert(children.begin() + AIndex, AObject);
  AObject->parent_ = this;
  AObject->ParentChanged();
  AObject->RootChangedInSubtree();
}

void TFmxObject::DoRemoveObject(TFmxObject* AObject) {
  // Children are most often removed from the end (a parent deleting its children).
  if (!branch_) return;
  auto& children = branch_->children;
  auto it = std::find(children.rbegin(), children.rend(), AObject);
  if (it == children.rend()) return;
  children.erase(std::next(it).base());
  AObject->parent_ = nullptr;
  if (!AObject->IsDestroying()) {
    AObject->ParentChanged();
    AObject->RootChangedInSubtree();
  }
}

void TFmxObject::RootChangedInSubtree() {
  DoRootChanged();
  for (TFmxObject* child : Children()) child->RootChangedInSubtree();
}

TObject* TFmxObject::FindSlot(const void* Key) const {
  if (first_slot_.key == Key) return first_slot_.value.get();
  if (!branch_) return nullptr;
  for (const TDataSlot& slot : branch_->more_slots)
    if (slot.key == Key) return slot.value.get();
  return nullptr;
}

void TFmxObject::StoreSlot(const void* Key, std::unique_ptr<TObject> Value) {
  if (first_slot_.key == Key) {
    first_slot_.value = std::move(Value);
    return;
  }
  if (branch_)
    for (TDataSlot& slot : branch_->more_slots)
      if (slot.key == Key) {
        slot.value = std::move(Value);
        return;
      }
  if (first_slot_.key == nullptr) {
    first_slot_ = {Key, std::move(Value)};
    return;
  }
  Branch().more_slots.push_back({Key, std::move(Value)});
}

std::unique_ptr<TObject> TFmxObject::TakeSlot(const void* Key) {
  if (first_slot_.key == Key) {
    first_slot_.key = nullptr;
    return std::move(first_slot_.value);
  }
  if (!branch_) return nullptr;
  auto& slots = branch_->more_slots;
  for (auto it = slots.begin(); it != slots.end(); ++it)
    if (it->key == Key) {
      std::unique_ptr<TObject> value = std::move(it->value);
      slots.erase(it);
      return value;
    }
  return nullptr;
}

} // namespace corvane
