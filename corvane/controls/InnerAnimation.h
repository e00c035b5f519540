#pragma once

// The animations a control runs on one of its own properties — the switch's thumb, the
// panel's collapse, the progress bar's sweep: children of the control that form files never
// hold.

#include <corvane/platform/Animation.h>

#include <string>

namespace corvane {

// A float animation of Control's property PropertyName, owned by Control and placed under it.
TFloatAnimation* AddInnerAnimation(TFmxObject& Control, const std::string& PropertyName);

// Moves a 0-to-1 property from where it is (From) to Target, taking FullSeconds for the whole
// way: a slide reversed halfway takes only the time of the way back. A running slide stops
// where it is first; nothing starts when the property is already there.
void SlideFraction(TFloatAnimation& Slide, float From, float Target, float FullSeconds);

} // namespace corvane
