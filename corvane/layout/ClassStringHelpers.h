#pragma once

// Editing the class string of any control that sits in a layout container. Each helper
// finds the control's record through its container (TCorvaneLayout::GetCorvaneCSSForControl);
// outside a container they do nothing, answer False or return nothing. Words are the class
// string split at blanks; comparisons ignore letter case (ASCII). The class operations that
// work on any control, creating a record where needed, are in controls/ClassOperations.h.

#include <string>
#include <vector>

namespace corvane {

class TControl;

bool HasContainerCSSClass(TControl* Control, const std::string& Name);
// Appends the class unless present; the record's validating setter decides what is stored.
void AddContainerCSSClass(TControl* Control, const std::string& Name);
// Drops every occurrence of the class.
void RemoveContainerCSSClass(TControl* Control, const std::string& Name);
void ToggleContainerCSSClass(TControl* Control, const std::string& Name);
// Replaces OldClass by NewClass when OldClass is present.
void ReplaceContainerCSSClass(TControl* Control, const std::string& OldClass, const std::string& NewClass);
std::vector<std::string> GetContainerCSSClasses(TControl* Control);
// Asks the control's container to repaint when a layout operation is safe.
void SafeRedrawLayout(TControl* Control);

} // namespace corvane
