#pragma once

#include <functional>

namespace corvane {

class TComponent;

// While a form reader runs the Loaded of every object it created, each control that
// finishes may change something its parent reacts to (a button rewriting its class string
// makes its container lay out again). Reacting once per control costs the square of the
// number of controls; a parent can instead ask for its work to run once, when the last
// Loaded has returned.
// Held by the reader around the Loaded calls; Finish runs the owed work after the last of
// them. Work still owed when the outermost scope ends without Finish (a failed load, whose
// objects are freed) is dropped.
class TFinishingFormLoad {
public:
  TFinishingFormLoad();
  ~TFinishingFormLoad();
  TFinishingFormLoad(const TFinishingFormLoad&) = delete;
  TFinishingFormLoad& operator=(const TFinishingFormLoad&) = delete;

  // Runs the owed work when this is the outermost scope (a form read by a Loaded leaves it
  // to the form around it); exceptions from the work reach the caller.
  void Finish();
};

// Runs Work when the form being finished has run every Loaded, once per Subject however
// often it is asked, in the order first asked, and not at all when Subject is freed first
// or the load fails. Returns false, doing nothing, when no form is being finished: the
// caller then does the work itself.
bool DeferUntilFormLoaded(TComponent& Subject, std::function<void()> Work);

} // namespace corvane
