#pragma once

// What an edit of a control's classes changed, in one line for the viewer:
//   FirstName: "col-6 m-1" -> "col-12 m-1", 435x30 at (10,10) -> 880x30 at (10,50)

#include <corvane/platform/Geometry.h>

#include <string>

namespace corvane {
class TControl;
} // namespace corvane

namespace corvane::host {

struct TClassEditSnapshot {
  std::string Name;    // the control's name, or its class name when it has none
  std::string Classes; // the trimmed class string
  TRectF Bounds;       // in the form's coordinates
};

TClassEditSnapshot SnapshotForClassEdit(TControl& Control);

std::string DescribeClassEdit(const TClassEditSnapshot& Before, const TClassEditSnapshot& After);

} // namespace corvane::host
