// The class-string operations on the button itself: the same operations any control has,
// applied to the button's own record.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ClassOperations.h>

namespace corvane {

using C = TCorvaneAdvancedButton;

// The corvane:: qualifier is required here and in the methods below: inside a member, the
// unqualified name finds the member itself, which hides the free function and takes no control
// argument.
std::string C::GetComputedCSS() { return corvane::GetComputedCSS(this); }
void C::AddCSSClass(const std::string& ClassName) { corvane::AddCSSClass(this, ClassName); }
void C::RemoveCSSClass(const std::string& ClassName) { corvane::RemoveCSSClass(this, ClassName); }
void C::ToggleCSSClass(const std::string& ClassName) { corvane::ToggleCSSClass(this, ClassName); }
bool C::HasCSSClass(const std::string& ClassName) { return corvane::HasCSSClass(this, ClassName); }
void C::ClearCSSClasses() { corvane::ClearCSSClasses(this); }

// The number of arguments picks the overload, and only the sizes given are passed on, so the free
// function decides what an omitted one means: SetColumn(6, 12) forwards Size 6 and SmallSize 12.
void C::SetColumn(int Size) { corvane::SetColumn(this, Size); }
void C::SetColumn(int Size, int SmallSize) { corvane::SetColumn(this, Size, SmallSize); }
void C::SetColumn(int Size, int SmallSize, int MediumSize) { corvane::SetColumn(this, Size, SmallSize, MediumSize); }
void C::SetColumn(int Size, int SmallSize, int MediumSize, int LargeSize) {
  corvane::SetColumn(this, Size, SmallSize, MediumSize, LargeSize);
}
void C::SetColumn(int Size, int SmallSize, int MediumSize, int LargeSize, int XLargeSize) {
  corvane::SetColumn(this, Size, SmallSize, MediumSize, LargeSize, XLargeSize);
}

// An integer argument converts to bool, not to a breakpoint, so StartNewRow(2) lands here as true.
void C::StartNewRow(bool Value) { corvane::StartNewRow(this, Value); }
void C::StartNewRow(TCorvaneBreakpoint Breakpoint) { corvane::StartNewRow(this, Breakpoint); }
void C::OptimizeForRowSharing() { corvane::OptimizeForRowSharing(this); }

} // namespace corvane
