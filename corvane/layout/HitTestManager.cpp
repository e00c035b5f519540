/*
 * Records the HitTest flags of a subtree lazily: a save only enters the manager in a shared static
 * list, and a hook run before a HitTest changes makes every listed manager take its walk then. A
 * restore that finds its own walk still owed has nothing to do. Otherwise it walks the tree as it
 * now stands and looks each control up, so the recorded pointers serve as keys and are not
 * followed.
 */
#include <corvane/layout/HitTestManager.h>

#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>

#include <algorithm>
#include <vector>

namespace corvane {

const TClassInfo& THitTestManager::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<THitTestManager>("THitTestManager", &TObject::StaticClassInfo()).Build();
  return info;
}

THitTestManager::~THitTestManager() {
  // A manager freed while listed must leave the list, or the next HitTest change would call into
  // it.
  if (!FRecordOwed) return;
  // Order among the owed does not matter; outer containers go first and sit near the front.
  std::vector<THitTestManager*>& owed = OwedRecords();
  if (const auto it = std::find(owed.begin(), owed.end(), this); it != owed.end()) {
    *it = owed.back();
    owed.pop_back();
  }
}

std::vector<THitTestManager*>& THitTestManager::OwedRecords() {
  static std::vector<THitTestManager*> owed;
  return owed;
}

void THitTestManager::TakeOwedRecords() {
  std::vector<THitTestManager*> owed;
  owed.swap(OwedRecords());
  for (THitTestManager* manager : owed) {
    manager->FRecordOwed = false;
    if (!manager->FSavedParent->IsDestroying()) manager->Save(*manager->FSavedParent);
  }
}

void THitTestManager::SaveStates(TControl& Parent) {
  // The walk owed for another parent is taken now, because the next line overwrites the only
  // pointer to that parent.
  if (FRecordOwed && FSavedParent != &Parent) TakeOwedRecords();
  FSavedParent = &Parent;
  TControl::SetBeforeHitTestChange(&TakeOwedRecords);
  if (FRecordOwed) return;
  FRecordOwed = true;
  OwedRecords().push_back(this);
}

void THitTestManager::Save(const TControl& Parent) {
  for (TFmxObject* object : Parent.Children())
    if (const auto* child = ClassCast<TControl>(object)) {
      FStates[child] = child->HitTest();
      Save(*child);
    }
}

void THitTestManager::RestoreStates() {
  // Still owed: no HitTest has changed since the save, so every control is as recorded.
  if (FRecordOwed) return;
  if (FSavedParent != nullptr && !FSavedParent->IsDestroying()) Restore(*FSavedParent);
}

void THitTestManager::Restore(TControl& Parent) {
  for (TFmxObject* object : Parent.Children())
    if (auto* child = corvane::AsControl(object); child != nullptr && !child->IsDestroying()) {
      // Controls added since the walk have no entry and keep their current HitTest, but their
      // children are still visited.
      if (auto it = FStates.find(child); it != FStates.end()) child->SetHitTest(it->second);
      Restore(*child);
    }
}

void THitTestManager::ToggleAll(TControl& Parent, bool Enabled) {
  for (TFmxObject* object : Parent.Children())
    if (auto* child = corvane::AsControl(object)) {
      child->SetHitTest(Enabled);
      ToggleAll(*child, Enabled);
    }
}

} // namespace corvane
