#include "LayoutFacts.h"

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

namespace corvane::host {

namespace {

TEdges EdgesOf(const TBounds& Bounds) { return {Bounds.Left(), Bounds.Top(), Bounds.Right(), Bounds.Bottom()}; }

bool OwesLayout(const TCorvaneLayout& Layout) {
  return Layout.IsLayoutUpdatePending() || Layout.IsPerformingGridLayout() || Layout.IsMouseInteracting() ||
         Layout.HasRecentMouseInteraction();
}

bool AnyLayoutOwed(const TFmxObject& Parent) {
  for (TFmxObject* child : Parent.Children()) {
    if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child); layout != nullptr && OwesLayout(*layout))
      return true;
    if (AnyLayoutOwed(*child)) return true;
  }
  return false;
}

TControlFacts FactsOf(const TControl& Control, int Depth) {
  TControlFacts facts;
  facts.Control = &Control;
  facts.ClassName = std::string(Control.ClassName());
  facts.Name = Control.Name();
  if (const TCorvaneCSS* record = FindExistingControlCSS(&Control); record != nullptr) {
    facts.HasRecord = true;
    facts.ClassString = record->GetEffectiveCSS();
  }
  if (const TCorvaneLayout* container = ContainerOf(Control); container != nullptr) {
    facts.Breakpoint = container->GetCurrentBreakpoint();
    facts.Span = container->GetColumnSpan(facts.ClassString);
    facts.LayoutIndex = GetControlLayoutIndex(&Control);
  }
  if (HasPublishedProperty(Control, "Text", TPropertyKind::String))
    facts.Text = std::get<std::string>(GetPropertyValue(Control, "Text"));
  facts.Bounds = Control.BoundsRect();
  facts.Absolute = Control.AbsoluteRect();
  facts.Margins = EdgesOf(Control.Margins());
  facts.Padding = EdgesOf(Control.Padding());
  facts.Depth = Depth;
  facts.Children = CollectControlFacts(Control, Depth + 1);
  return facts;
}

} // namespace

bool IsLayoutOwed(const TForm& Form) { return AnyLayoutOwed(Form); }

TCorvaneLayout* ContainerOf(const TControl& Control) { return dynamic_cast<TCorvaneLayout*>(Control.Parent()); }

std::vector<TControlFacts> CollectControlFacts(const TFmxObject& Parent, int Depth) {
  std::vector<TControlFacts> facts;
  for (TFmxObject* child : Parent.Children()) {
    const auto* control = dynamic_cast<const TControl*>(child);
    if (control == nullptr || control->IsDestroying()) continue;
    facts.push_back(FactsOf(*control, Depth));
  }
  return facts;
}

TControl* FindControlByName(const TFmxObject& Root, std::string_view Name) {
  for (TFmxObject* child : Root.Children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (control != nullptr && SameTextAscii(control->Name(), Name)) return control;
    if (TControl* found = FindControlByName(*child, Name); found != nullptr) return found;
  }
  return nullptr;
}

} // namespace corvane::host
