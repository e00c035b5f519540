#pragma once

// Class-string operations on any control: the record is the control's published CorvaneCSS,
// or one kept in the control's TCorvaneCSS data slot, made there on first use (the slot the
// layout also looks in, so both see one record). Classes are the class string's tokens
// (SplitClasses); a class matches a name ignoring ASCII letter case.
//
// Adding, removing, toggling and clearing rewrite the string through ParseCSSString, which
// never validates; SetColumn and OptimizeForRowSharing go through the validating CSSClasses
// setter and pass on its exceptions (the class string is then unchanged). Every write
// notifies the record's owner. Without a record (a dying control, nullptr) each does nothing.
//
// The container-level helpers, which find the record through the control's layout and
// validate, are in layout/ClassStringHelpers.h.

#include <corvane/types/CSSEnums.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TControl;
class TCorvaneCSS;

// The class list the operations work on, for callers that make several edits and write the
// result once: the string split and trimmed as the vocabulary reads it (ForEachCSSToken), so
// that every reader acts on exactly the tokens the setter accepted; matched ignoring ASCII
// letter case.
using TClassList = std::vector<std::string>;
TClassList SplitClasses(std::string_view Classes);
std::string JoinClasses(const TClassList& Classes);
bool ContainsClass(const TClassList& Classes, const std::string& ClassName);
void RemoveClass(TClassList& Classes, const std::string& ClassName);
// Appends the class unless it is there already.
void AddClass(TClassList& Classes, const std::string& ClassName);

// The control's record, made on first use for a control without one; nullptr for nullptr
// or a control being destroyed.
TCorvaneCSS* FindControlCSS(TControl* Control);

// The class string, trimmed.
std::string GetComputedCSS(TControl* Control);
bool HasCSSClass(TControl* Control, const std::string& ClassName);
// Appends the class after one blank unless it is there already.
void AddCSSClass(TControl* Control, const std::string& ClassName);
// Drops every occurrence; rewrites the string even when nothing was dropped.
void RemoveCSSClass(TControl* Control, const std::string& ClassName);
void ToggleCSSClass(TControl* Control, const std::string& ClassName);
void ClearCSSClasses(TControl* Control);

// Replaces the whole class string by "col-N", "col-N col-sm-N", ... up to "col-xl-N".
void SetColumn(TControl* Control, int Size);
void SetColumn(TControl* Control, int Size, int SmallSize);
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize);
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize, int LargeSize);
void SetColumn(TControl* Control, int Size, int SmallSize, int MediumSize, int LargeSize, int XLargeSize);

// BeginNewRow becomes bpAlways for True, bpNever for False.
void StartNewRow(TControl* Control, bool Value);
void StartNewRow(TControl* Control, TCorvaneBreakpoint Breakpoint);

// "col-xs-12" becomes "col-xs-6" and "col-sm-12" becomes "col-sm-6", so two such controls
// share a row on small screens.
void OptimizeForRowSharing(TControl* Control);

} // namespace corvane
