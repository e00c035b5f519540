// Admission of children and the design-surface guards: which controls a restricted
// container accepts, which objects belong to a form designer (neither refused nor laid out),
// which children take part in the layout, the designer-activity window and the breakpoint
// width preview.

#include <corvane/layout/Layout.h>

#include <corvane/controls/Badge.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ClassCast.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/types/BreakpointBounds.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace corvane {

namespace {

// Starts at the owner, so the object's own class name is not tested here. The match is on part of
// the name, at any depth of the owner chain.
bool OwnerChainHasGrabber(const TComponent* Object) {
  for (const TComponent* owner = Object->Owner(); owner != nullptr; owner = owner->Owner()) {
    const std::string_view name = owner->ClassName();
    if (name.find("GrabHandle") != std::string_view::npos || name.find("SizeGrip") != std::string_view::npos)
      return true;
  }
  return false;
}

// TSelection must match whole, so TSelectionPoint is not a designer name here, though
// HasDesignerChildName lists it.
bool IsDesignerClassName(std::string_view Name) {
  return Name == "TGrabHandle" || Name == "TSizeGrip" || Name == "TSelection" || Name == "TControlGrip" ||
         Name.find("GrabHandle") != std::string_view::npos || Name.find("SizeGrip") != std::string_view::npos ||
         Name.starts_with("TDesign") || Name.ends_with("Grip") || Name.ends_with("Handle");
}

// A breakpoint's lower bound; the smallest one, whose bound is 0, is previewed at 400.
std::optional<int> PreviewFormWidth(std::string_view Breakpoint) {
  constexpr int CSmallestPreviewWidth = 400;
  const int rank = BreakpointRank(Breakpoint);
  // A negative rank means an unknown breakpoint name; it must be caught before the rank is used as
  // an index.
  if (rank < 0) return std::nullopt;
  if (rank == 0) return CSmallestPreviewWidth;
  return static_cast<int>(CBreakpointBounds[static_cast<std::size_t>(rank)].LowerBound);
}

// The nearest form above the control, found through parents rather than owners; null while the
// control is in no form.
TForm* EnclosingForm(const TControl& Control) {
  for (TFmxObject* node = Control.Parent(); node != nullptr; node = node->Parent())
    if (auto* form = dynamic_cast<TForm*>(node)) return form;
  return nullptr;
}

} // namespace

// ---- Admission ----

bool TCorvaneLayout::IsDesignerObject(const TComponent* Object) {
  if (Object == nullptr) return false;
  const std::string_view name = Object->ClassName();
  if (IsDesignerClassName(name)) return true;
  // A rectangle needs Grab in its name as well, whereas IsCompatibleControl accepts any class
  // ending in Rectangle.
  if (name.ends_with("Rectangle") && name.find("Grab") != std::string_view::npos) return true;
  return OwnerChainHasGrabber(Object);
}

// Accepts a class by its published CorvaneCSS object, or else by the name prefix of the class or
// of its direct base. A class two levels below a TCorvane class, with neither the prefix nor the
// property, is not recognised.
bool TCorvaneLayout::HasCorvaneCSS(const TControl* Control) {
  if (HasPublishedProperty(*Control, "CorvaneCSS", TPropertyKind::Object)) return true;
  if (Control->ClassName().starts_with("TCorvane")) return true;
  const TClassInfo* base = Control->ClassInfo().Parent();
  return base != nullptr && base->Name().starts_with("TCorvane");
}

// Without the restriction everything is accepted. With it, designer objects and rectangles pass
// before CSS support is asked for, so that a design surface can put its own helpers into the
// container.
bool TCorvaneLayout::IsCompatibleControl(const TControl* Control) const {
  if (!FRestrictToCorvane) return true;
  const std::string_view name = Control->ClassName();
  if (IsDesignerClassName(name) || name == "TRectangle" || name.ends_with("Rectangle")) return true;
  if (OwnerChainHasGrabber(Control)) return true;
  if (const auto* badge = ClassCast<TCorvaneBadge>(Control);
      name == "TCorvaneBadge" && badge != nullptr && badge->TargetControl() != nullptr)
    return true;
  return HasCorvaneCSS(Control);
}

// Returns quietly for an accepted control and reports a refusal only by throwing, so callers must
// be ready for the exception.
void TCorvaneLayout::CheckCompatibility(TControl* Control) const {
  if (IsCompatibleControl(Control)) return;
  throw Exception("Component of type \"" + std::string(Control->ClassName()) +
                  "\" is not compatible with Corvane Layout. Only components with Corvane CSS support are "
                  "allowed. Common Corvane components include: TCorvaneLabel, TCorvaneButton, TCorvaneEdit, "
                  "TCorvaneProgressBar, etc. Set RestrictToCorvane to False to disable this restriction.");
}

// The null test must stay first, as the others dereference the control. Hidden children take no
// part, so ContentBottom(false) leaves them out of the height too.
bool TCorvaneLayout::IsLayoutChild(const TControl* Control) {
  return Control != nullptr && !Control->IsDestroying() && Control->Visible() && !HasDesignerChildName(Control);
}

// Decides on the layout only, by a wider rule than IsDesignerClassName: Grip counts anywhere in
// the name, so a class TGripBar is left out of the layout without being a designer class there.
bool TCorvaneLayout::HasDesignerChildName(const TControl* Control) {
  const std::string_view name = Control->ClassName();
  static constexpr std::string_view CExact[] = {"TGrabHandle", "TGrabHandles", "TSizeGrip",       "TSelection",
                                                "TControlGrip", "TBitmap",     "TSelectionPoint", "TDesignerHintObject"};
  for (std::string_view exact : CExact)
    if (name == exact) return true;
  return name.find("TDesigner") != std::string_view::npos || name.find("TGrab") != std::string_view::npos ||
         name.find("Grip") != std::string_view::npos;
}

// ---- Designer activity ----

std::uint32_t TCorvaneLayout::MillisecondCounter() {
  // Monotonic; wraps like the platform's 32-bit counter.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Application().Clock().Now()));
}

// A resize at run time does not count, even while FResizing is set.
bool TCorvaneLayout::IsDesignerActivelyResizing() const { return IsDesigning() && FResizing; }

void TCorvaneLayout::UpdateDesignerActivity() { FDesignerActiveTime = MillisecondCounter(); }

// The flags are cleared before the update, so it does not start from the state of an interrupted
// resize or pass. The pending update is dropped because this one takes its place; at run time or
// during loading only the state is reset.
void TCorvaneLayout::ResetDesignerProtection() {
  FDesignerActiveTime = 0;
  FResizing = false;
  FUpdating = false;
  FPendingLayoutUpdate = false;
  if (IsDesigning() && !IsLoading()) UpdateLayoutSafe();
}

void TCorvaneLayout::ApplyDesignModeBreakpointWidth(const std::string& Breakpoint) {
  if (!IsDesigning()) return;
  TForm* form = EnclosingForm(*this);
  if (form == nullptr) return;
  // 0 means no width is remembered. Only the first preview stores it: from 1000, previewing the
  // smallest breakpoint gives 400, a second preview keeps 1000 as the original, and an empty name
  // then restores 1000.
  if (FOriginalFormWidth == 0 && !Breakpoint.empty()) FOriginalFormWidth = form->Width();
  if (!Breakpoint.empty()) {
    // An unknown name leaves the form's width alone, but the layout is still refreshed below.
    if (const auto width = PreviewFormWidth(Breakpoint)) form->SetWidth(*width);
  } else if (FOriginalFormWidth > 0) {
    form->SetWidth(static_cast<int>(std::nearbyint(FOriginalFormWidth)));
  }
  RefreshLayout();
}

// Does nothing while a visibility check or a layout pass is under way, so the check is not entered
// again from inside itself.
void TCorvaneLayout::TestVisibilityCheck() {
  if (!FCheckingVisibility && !FUpdating) CheckChildVisibility();
}

} // namespace corvane
