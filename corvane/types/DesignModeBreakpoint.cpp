// The design-mode breakpoint of a style-class record: a designer picks a breakpoint on one
// control, every sibling record learns it, and the form (or the enclosing control) takes a
// width inside that breakpoint as a preview.

#include <corvane/types/CorvaneCSS.h>

#include <corvane/platform/Control.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>
#include <corvane/types/BreakpointBounds.h>
#include <corvane/types/FlagGuard.h>

#include <optional>
#include <utility>

namespace corvane {

namespace {
// The preview width of each breakpoint name: one pixel below the next breakpoint's lower
// bound, and 1920 for the largest.
std::optional<int> PreviewWidth(std::string_view Name) {
  constexpr int CLargestPreviewWidth = 1920;
  const int rank = BreakpointRank(Name);
  if (rank < 0) return std::nullopt;
  const auto next = static_cast<std::size_t>(rank) + 1;
  if (next == CBreakpointBounds.size()) return CLargestPreviewWidth;
  return static_cast<int>(CBreakpointBounds[next].LowerBound) - 1;
}

} // namespace

TCorvaneCSS* PublishedCSSOf(const TControl& Control) {
  const TPropertyInfo* property = Control.ClassInfo().FindProperty("CorvaneCSS");
  if (property == nullptr || property->Kind != TPropertyKind::Object) return nullptr;
  const TPropertyValue value = property->Get(Control);
  const auto* object = std::get_if<TObject*>(&value);
  return object == nullptr ? nullptr : dynamic_cast<TCorvaneCSS*>(*object);
}

const std::string& TCorvaneCSS::DesignModeBreakpoint() const {
  static const std::string none;
  return FSeldom ? FSeldom->DesignModeBreakpoint : none;
}

void TCorvaneCSS::StoreDesignModeBreakpoint(const std::string& Value) {
  if (!FSeldom && Value.empty()) return;
  SeldomUsed().DesignModeBreakpoint = Value;
}

void TCorvaneCSS::SetDesignModeBreakpoint(const std::string& Value) {
  // At run time the property is always empty.
  if (!OwnerIsDesigning()) {
    StoreDesignModeBreakpoint({});
    return;
  }
  // A sibling being synchronised only stores.
  if (FSynchronizingBreakpoint) {
    StoreDesignModeBreakpoint(Value);
    return;
  }
  // Normalise and validate.
  const std::string normalised = Trim(LowerCaseAscii(Value));
  if (!normalised.empty() && !PreviewWidth(normalised))
    throw Exception("Invalid breakpoint value: " + Value +
                    ". Valid values are: xs, sm, md, lg, xl, xxl, or empty string.");
  // Store a change.
  if (normalised == DesignModeBreakpoint()) return;
  StoreDesignModeBreakpoint(normalised);
  // Siblings, then the preview width.
  SynchronizeSiblingBreakpoints(normalised);
  PreviewBreakpointWidth(normalised);
  DoChange();
}

void TCorvaneCSS::SetDesignModeBreakpointInternal(const std::string& Value) {
  if (Value == DesignModeBreakpoint()) return;
  const TFlagGuard synchronizing(FSynchronizingBreakpoint);
  StoreDesignModeBreakpoint(Value);
}

void TCorvaneCSS::SynchronizeSiblingBreakpoints(const std::string& Value) {
  const TComponent* owner = FOwner->Owner();
  if (owner == nullptr) return;
  // The siblings' setters only store while their flag is up, so the list stays as it is.
  for (TComponent* component : owner->Components()) {
    const auto* control = dynamic_cast<const TControl*>(component);
    if (control == nullptr || control == FOwner) continue;
    TCorvaneCSS* sibling = PublishedCSSOf(*control);
    if (sibling == nullptr || sibling->DesignModeBreakpoint() == Value) continue;
    const TFlagGuard synchronizing(sibling->FSynchronizingBreakpoint);
    sibling->SetDesignModeBreakpoint(Value);
  }
}

void TCorvaneCSS::PreviewBreakpointWidth(std::string_view Value) {
  const std::optional<int> width = PreviewWidth(Value);
  if (!width) return;
  // The owning control (a frame) previews; else the topmost parent, normally the form. A
  // control without a parent has nothing to preview on.
  if (auto* ownerControl = dynamic_cast<TControl*>(FOwner->Owner())) {
    ownerControl->SetWidth(static_cast<float>(*width));
    return;
  }
  TFmxObject* top = FOwner->Parent() != nullptr ? FOwner->Root() : nullptr;
  if (auto* form = dynamic_cast<TForm*>(top))
    form->SetWidth(*width);
  else if (auto* control = dynamic_cast<TControl*>(top))
    control->SetWidth(static_cast<float>(*width));
}

} // namespace corvane
