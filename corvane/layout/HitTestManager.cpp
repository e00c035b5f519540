#include <corvane/layout/HitTestManager.h>

#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Control.h>

namespace corvane {

const TClassInfo& THitTestManager::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<THitTestManager>("THitTestManager", &TObject::StaticClassInfo()).Build();
  return info;
}

void THitTestManager::SaveStates(TControl& Parent) {
  FSavedParent = &Parent;
  Save(Parent);
}

void THitTestManager::Save(const TControl& Parent) {
  for (TFmxObject* object : Parent.Children())
    if (const auto* child = ClassCast<TControl>(object)) {
      FStates[child] = child->HitTest();
      Save(*child);
    }
}

void THitTestManager::RestoreStates() {
  if (FSavedParent != nullptr && !FSavedParent->IsDestroying()) Restore(*FSavedParent);
}

void THitTestManager::Restore(TControl& Parent) {
  for (TFmxObject* object : Parent.Children())
    if (auto* child = corvane::AsControl(object); child != nullptr && !child->IsDestroying()) {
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
