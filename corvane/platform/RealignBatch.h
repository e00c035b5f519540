#pragma once

// Holds a control's realigns for as long as it lives (BeginUpdate/EndUpdate): the realigns
// asked for meanwhile run once when the outermost batch ends, on every way out.

#include <corvane/platform/Control.h>

namespace corvane {

class TRealignBatch {
public:
  explicit TRealignBatch(TControl& Control) : control_(Control) { control_.BeginUpdate(); }
  ~TRealignBatch() { control_.EndUpdate(); }
  TRealignBatch(const TRealignBatch&) = delete;
  TRealignBatch& operator=(const TRealignBatch&) = delete;

private:
  TControl& control_;
};

} // namespace corvane
