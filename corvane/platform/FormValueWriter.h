#pragma once

// Spells property values in the object notation.

#include <corvane/platform/Properties.h>

#include <string>

namespace corvane {

class TComponent;

// Appends Value, a value of Property, to Out. Root is the form being written: component
// references are written by name relative to it. Long strings and binary data continue on
// lines indented by Indent + 2 spaces. Returns false when the value cannot be written (a reference to
// a component without a name), in which case nothing is appended.
bool AppendPropertyValue(std::string& Out, const TPropertyInfo& Property, const TPropertyValue& Value,
                         const TComponent& Root, int Indent);

// A float in its shortest form that reads back to the same value (Single values as
// Single: 0.1, not 0.100000001490116).
std::string FormatFormFloat(double Value);

} // namespace corvane
