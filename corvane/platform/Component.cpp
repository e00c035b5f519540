/*
 * Implements component ownership, names, notifications and orderly destruction. Inserting a
 * component links it into its owner's list, name index and listener list, and removal undoes this;
 * both report through Notification. Destruction first marks the component, clears the watches on
 * it, tells its peers and leaves the owner, and only then deletes the components it owns, last one
 * first. The lists live in Extras, which is created on first need, so code that only reads must
 * cope with a null extras_.
 */
#include <corvane/platform/Component.h>

#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace corvane {

struct TComponent::Extras {
  // Owner side: the owned components, in order.
  std::vector<TComponent*> components;
  // FreeNotification keeps this list symmetric: when A lists B, B lists A, so whichever goes first
  // can tell the other.
  std::vector<TComponent*> free_notifies;
  // Owner side: owned components that listen to forwarded notifications.
  std::vector<TComponent*> listeners;
  // Counts listeners that left, so that telling them need not search for each one that is
  // still there unless some went meanwhile.
  std::uint64_t listeners_gone = 0;
  // Few components carry a tag.
  std::intptr_t tag = 0;

  // Owner side: the named owned components, found by name ASCII case-insensitively. The
  // key is each component's own name, so the index keeps no copy of it; a component leaves
  // the index before its name changes.
  struct NameHash {
    using is_transparent = void;
    // Letters are folded to lower case because the set needs names that compare equal to hash
    // equally: Button1 and BUTTON1 must land in the same bucket.
    std::size_t operator()(std::string_view Name) const {
      std::size_t hash = 14695981039346656037ULL;
      for (const char c : Name) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        hash = (hash ^ static_cast<unsigned char>(lower)) * 1099511628211ULL;
      }
      return hash;
    }
    std::size_t operator()(const TComponent* Component) const { return (*this)(Component->name_); }
  };
  struct NameEqual {
    using is_transparent = void;
    static std::string_view NameOf(std::string_view Name) { return Name; }
    static std::string_view NameOf(const TComponent* Component) { return Component->name_; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return SameTextAscii(NameOf(a), NameOf(b));
    }
  };
  std::unordered_set<TComponent*, NameHash, NameEqual> names;
};

TComponent::Extras& TComponent::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TComponent>("TComponent", &TPersistent::StaticClassInfo())
          .PropertyNoDefault("Name", &TComponent::Name, &TComponent::SetName)
          .Property("Tag", &TComponent::Tag, &TComponent::SetTag, std::intptr_t{0})
          .Build();
  return info;
}

TComponent::TComponent(TComponent* AOwner) {
  // The owner's Notification runs while only the TComponent part of this object exists, so an
  // opInsert handler cannot yet use it as its derived class. The name is still empty, so no name
  // clash can arise here.
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Does nothing after a normal delete, which has already run it. It matters for an object
  // destroyed without delete, such as a local variable, though overrides in derived classes are no
  // longer reached then.
  BeforeDestruction();
  DestroyComponents();
}

void TComponent::operator delete(TComponent* Object, std::destroying_delete_t) {
  Object->BeforeDestruction();
  Object->~TComponent();
  ::operator delete(static_cast<void*>(Object));
}

void TComponent::BeforeDestruction() {
  if (detached_) return;
  detached_ = true;
  SetComponentState(TComponentStateFlag::csDestroying, true);
  // Watches are cleared before any peer or owner is told, so code run by those notifications
  // already finds the component gone.
  TDestructionWatch::ComponentDestroyed(*this);
  DetachBeforeDestruction();
}

void TComponent::DetachBeforeDestruction() {
  if (extras_) {
    // Peers may remove themselves from our list while being told; work on a copy.
    const std::vector<TComponent*> peers = std::move(extras_->free_notifies);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    extras_->free_notifies.clear();
    for (TComponent* peer : peers) {
      if (peer->extras_) std::erase(peer->extras_->free_notifies, this);
      peer->Notification(this, TOperation::opRemove);
    }
  }
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  if (!extras_) return;
  auto& components = extras_->components;
  // Each delete shortens the list, which ends the loop. The derived parts of this owner are
  // already destroyed, so its own opRemove calls reach only TComponent::Notification.
  while (!components.empty()) {
    TComponent* last = components.back();
    delete last; // leaves the list through RemoveComponent
  }
}

std::intptr_t TComponent::Tag() const { return extras_ ? extras_->tag : 0; }

void TComponent::SetTag(std::intptr_t Value) {
  // A missing Extras already reads as tag 0, so storing 0 need not allocate one.
  if (!extras_ && Value == 0) return;
  extras().tag = Value;
}

const std::vector<TComponent*>& TComponent::Components() const {
  static const std::vector<TComponent*> none;
  return extras_ ? extras_->components : none;
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->Components();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  // Unnamed components are not in the index, so an empty name finds nothing. SetName relies on
  // this when it clears a name that several siblings may lack.
  if (AName.empty() || !extras_) return nullptr;
  auto it = extras_->names.find(AName);
  return it == extras_->names.end() ? nullptr : *it;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (AComponent->owner_ == this) return;
  if (AComponent->owner_ != nullptr) AComponent->owner_->RemoveComponent(AComponent);
  if (!AComponent->name_.empty()) {
    if (FindComponent(AComponent->name_) != nullptr)
      throw Exception(fmt::format("A component named {} already exists", AComponent->name_));
    extras().names.insert(AComponent);
  }
  extras().components.push_back(AComponent);
  AComponent->owner_ = this;
  // The component joins the listeners before the notification below; NotifyOwnerListeners skips
  // it, so it is not told of its own insertion.
  if (AComponent->listens_to_owner_) extras().listeners.push_back(AComponent);
  if (IsDesigning()) AComponent->SetDesigning(true);
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (AComponent->owner_ != this) return;
  // Told first, while the component is still in the list and still has its owner, so handlers can
  // look at both.
  Notification(AComponent, TOperation::opRemove);
  // Removal from the end is the common case (an owner freeing its components).
  if (extras_) {
    auto& components = extras_->components;
    auto it = std::find(components.rbegin(), components.rend(), AComponent);
    // Converts the reverse iterator to a forward one for the same element: for the last of three
    // components, it is rbegin() and the result is end() - 1.
    if (it != components.rend()) components.erase(std::next(it).base());
    extras_->listeners_gone += std::erase(extras_->listeners, AComponent);
    RemoveFromNameIndex(AComponent);
  }
  AComponent->owner_ = nullptr;
}

void TComponent::RemoveFromNameIndex(TComponent* AComponent) {
  if (AComponent->name_.empty() || !extras_) return;
  auto it = extras_->names.find(std::string_view(AComponent->name_));
  if (it != extras_->names.end() && *it == AComponent) extras_->names.erase(it);
}

namespace {
// Accepts ASCII letters, digits and underscores, with no digit in front: Ok_1 passes, while 1Ok
// and any name with an accented letter fail.
bool IsIdentifier(std::string_view text) {
  if (text.empty()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letter(text.front())) return false;
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}
} // namespace

void TComponent::SetName(const std::string& NewName) {
  if (NewName == name_) return;
  if (!NewName.empty() && !IsIdentifier(NewName))
    throw Exception(fmt::format("\"{}\" is not a valid component name", NewName));
  if (owner_ != nullptr) {
    TComponent* existing = owner_->FindComponent(NewName);
    // Finding this component itself is allowed, so a name can change in case only, from okbtn to
    // OkBtn.
    if (existing != nullptr && existing != this)
      throw Exception(fmt::format("A component named {} already exists", NewName));
    // The index hashes the live name_, so the entry must go before the assignment; afterwards the
    // lookup would search under the new name and leave the old entry behind.
    owner_->RemoveFromNameIndex(this);
  }
  name_ = NewName;
  if (owner_ != nullptr && !name_.empty()) owner_->extras().names.insert(this);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  SetComponentState(TComponentStateFlag::csDesigning, Value);
  if (!SetChildren) return;
  for (TComponent* component : Components()) component->SetDesigning(Value, true);
}

void TComponent::SetComponentState(TComponentStateFlag Flag, bool On) {
  if (On)
    state_.insert(Flag);
  else
    state_.erase(Flag);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent == this) return;
  auto link = [](TComponent* from, TComponent* to) {
    auto& list = from->extras().free_notifies;
    if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
  };
  link(this, AComponent);
  link(AComponent, this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr) return;
  if (extras_) std::erase(extras_->free_notifies, AComponent);
  if (AComponent->extras_) std::erase(AComponent->extras_->free_notifies, this);
}

// Overrides need to call this version: it drops the link with a removed component, even one that
// merely leaves its owner, and it passes the event on to the listeners.
void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove) RemoveFreeNotification(AComponent);
  NotifyOwnerListeners(AComponent, Operation);
}

void TComponent::NotifyOwnerListeners(TComponent* AComponent, TOperation Operation) {
  if (!extras_ || extras_->listeners.empty()) return;
  // A listener may be destroyed by what it is told; iterate over a copy and skip the gone.
  const std::vector<TComponent*> listeners = extras_->listeners;
  const std::uint64_t goneBefore = extras_->listeners_gone;
  for (TComponent* listener : listeners) {
    if (listener == AComponent) continue;
    // Suppose listeners A, B and C are told in turn and A deletes B: the count rises by one, B is
    // no longer found and is skipped, and C is found and told.
    if (extras_->listeners_gone != goneBefore &&
        std::find(extras_->listeners.begin(), extras_->listeners.end(), listener) == extras_->listeners.end())
      continue;
    listener->Notification(AComponent, Operation);
  }
}

void TComponent::ListenToOwnerNotifications() {
  if (listens_to_owner_) return;
  // The flag outlasts any one owner: InsertComponent reads it to subscribe the component again
  // wherever it is inserted next.
  listens_to_owner_ = true;
  if (owner_ != nullptr) owner_->extras().listeners.push_back(this);
}

void TComponent::BeginLoading() {
  SetComponentState(TComponentStateFlag::csLoading, true);
  SetComponentState(TComponentStateFlag::csReading, true);
}

void TComponent::EndReading() { SetComponentState(TComponentStateFlag::csReading, false); }

// An override that does not call this version leaves csLoading set, and IsLoading() stays true.
void TComponent::Loaded() { SetComponentState(TComponentStateFlag::csLoading, false); }

void TComponent::BeginWriting() { SetComponentState(TComponentStateFlag::csWriting, true); }

void TComponent::EndWriting() { SetComponentState(TComponentStateFlag::csWriting, false); }

void TComponent::GetChildren(const TGetChildProc&, TComponent*) const {}

} // namespace corvane

namespace corvane {

namespace {
// Head of a linked list of the watches on this thread, newest first; a watch notices only
// destructions that happen on its own thread.
thread_local TDestructionWatch* innermostWatch = nullptr;
} // namespace

TDestructionWatch::TDestructionWatch(TComponent& Component)
    : component_(Component.IsDestroying() ? nullptr : &Component), next_(innermostWatch) {
  innermostWatch = this;
}

// Unlinks by restoring the previous head, which is correct only when watches end in the reverse
// order of their creation, as nested local variables do.
TDestructionWatch::~TDestructionWatch() { innermostWatch = next_; }

void TDestructionWatch::ComponentDestroyed(const TComponent& Component) {
  // The walk goes on after a match, because nested calls may each be watching the same component.
  for (TDestructionWatch* watch = innermostWatch; watch != nullptr; watch = watch->next_)
    if (watch->component_ == &Component) watch->component_ = nullptr;
}

} // namespace corvane
