#pragma once

// Holds a control's realigns for as long as it lives (BeginUpdate/EndUpdate): the realigns
// asked for meanwhile run once when the outermost batch ends, on every way out. A control
// freed inside the batch is not touched when it ends.

#include <corvane/platform/Control.h>
#include <corvane/platform/DestructionWatch.h>

namespace corvane {

class TRealignBatch {
public:
  explicit TRealignBatch(TControl& Control) : control_(Control), alive_(Control) { control_.BeginUpdate(); }
  ~TRealignBatch() {
    if (alive_) control_.EndUpdate();
  }
  TRealignBatch(const TRealignBatch&) = delete;
  TRealignBatch& operator=(const TRealignBatch&) = delete;

private:
  TControl& control_;
  TDestructionWatch alive_;
};

} // namespace corvane
