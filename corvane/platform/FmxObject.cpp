#include <corvane/platform/FmxObject.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TFmxObject::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TFmxObject>("TFmxObject", &TComponent::StaticClassInfo()).Build();
  return info;
}

TFmxObject::TFmxObject(TComponent* AOwner) : TComponent(AOwner) {}

TFmxObject::~TFmxObject() {
  BeforeDestruction();
  DeleteChildren();
}

void TFmxObject::DetachBeforeDestruction() {
  if (parent_ != nullptr) parent_->RemoveObject(this);
  TComponent::DetachBeforeDestruction();
}

void TFmxObject::DeleteChildren() {
  while (!children_.empty()) {
    TFmxObject* last = children_.back();
    delete last; // leaves children_ through RemoveObject
  }
}

void TFmxObject::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
  auto stored = [](const TComponent* c) { return c->Stored() && !c->IsSubComponent(); };
  if (Root == this)
    for (TComponent* owned : Components()) {
      auto* object = dynamic_cast<TFmxObject*>(owned);
      if ((object == nullptr || object->parent_ == nullptr) && owned->GetParentComponent() == nullptr && stored(owned))
        Proc(owned);
    }
  for (TFmxObject* child : children_)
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
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TFmxObject::SetIndex(int NewIndex) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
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
  if (parent_ == nullptr || parent_->children_.back() == this) return;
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
  if (AIndex >= 0 && AIndex < ChildrenCount()) RemoveObject(children_[AIndex]);
}

void TFmxObject::DoAddObject(TFmxObject* AObject) { LinkChild(ChildrenCount(), AObject); }

void TFmxObject::DoInsertObject(int AIndex, TFmxObject* AObject) { LinkChild(AIndex, AObject); }

void TFmxObject::LinkChild(int AIndex, TFmxObject* AObject) {
  children_.insert(children_.begin() + AIndex, AObject);
  AObject->parent_ = this;
  AObject->ParentChanged();
  AObject->RootChangedInSubtree();
}

void TFmxObject::DoRemoveObject(TFmxObject* AObject) {
  // Children are most often removed from the end (a parent deleting its children).
  auto it = std::find(children_.rbegin(), children_.rend(), AObject);
  if (it == children_.rend()) return;
  children_.erase(std::next(it).base());
  AObject->parent_ = nullptr;
  if (!AObject->IsDestroying()) {
    AObject->ParentChanged();
    AObject->RootChangedInSubtree();
  }
}

void TFmxObject::RootChangedInSubtree() {
  DoRootChanged();
  for (TFmxObject* child : children_) child->RootChangedInSubtree();
}

TObject* TFmxObject::FindSlot(const void* Key) const {
  for (const TDataSlot& slot : data_)
    if (slot.key == Key) return slot.value.get();
  if (!more_data_) return nullptr;
  for (const TDataSlot& slot : *more_data_)
    if (slot.key == Key) return slot.value.get();
  return nullptr;
}

void TFmxObject::StoreSlot(const void* Key, std::unique_ptr<TObject> Value) {
  const auto replace = [&](TDataSlot& Slot) {
    Slot.key = Key;
    Slot.value = std::move(Value);
  };
  for (TDataSlot& slot : data_)
    if (slot.key == Key) return replace(slot);
  if (more_data_)
    for (TDataSlot& slot : *more_data_)
      if (slot.key == Key) return replace(slot);
  for (TDataSlot& slot : data_)
    if (slot.key == nullptr) return replace(slot);
  if (!more_data_) more_data_ = std::make_unique<std::vector<TDataSlot>>();
  more_data_->push_back({Key, std::move(Value)});
}

std::unique_ptr<TObject> TFmxObject::TakeSlot(const void* Key) {
  for (TDataSlot& slot : data_)
    if (slot.key == Key) {
      slot.key = nullptr;
      return std::move(slot.value);
    }
  if (!more_data_) return nullptr;
  for (auto it = more_data_->begin(); it != more_data_->end(); ++it)
    if (it->key == Key) {
      std::unique_ptr<TObject> value = std::move(it->value);
      more_data_->erase(it);
      return value;
    }
  return nullptr;
}

} // namespace corvane
