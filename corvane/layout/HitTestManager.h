#pragma once

// Saves and restores the HitTest states of a control's subtree, for a container that acts as
// one button (its children take no hits) and later as a plain layout again.

#include <corvane/platform/Object.h>

#include <unordered_map>
#include <vector>

namespace corvane {

class TControl;

class THitTestManager : public TObject {
  CORVANE_CLASS(THitTestManager)
public:
  THitTestManager() = default;

  THitTestManager(const THitTestManager&) = delete;
  THitTestManager& operator=(const THitTestManager&) = delete;
  ~THitTestManager() override;

  // Records the HitTest of every control below Parent, depth first (a later save of the
  // same control overwrites the earlier one). The walk is put off until some control's
  // HitTest is about to change: until then the states are the ones saved. Nested containers
  // each record their whole subtree, so walking at once cost a form the square of its depth.
  void SaveStates(TControl& Parent);
  // Sets every recorded control still below the saved parent back to its recorded state.
  // Only controls found in the subtree are touched, so none that has gone away is reached.
  void RestoreStates();
  // Sets HitTest on every control below Parent.
  static void ToggleAll(TControl& Parent, bool Enabled);

private:
  // The managers whose walk is put off, and the walk they owe, taken before a change.
  static std::vector<THitTestManager*>& OwedRecords();
  static void TakeOwedRecords();

  void Save(const TControl& Parent);
  void Restore(TControl& Parent);

  std::unordered_map<const TControl*, bool> FStates;
  TControl* FSavedParent = nullptr;
  bool FRecordOwed = false;
};

} // namespace corvane
