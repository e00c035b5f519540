/*
 * Reads layout state from a live form: whether a container still owes work, and a tree of facts
 * that describes its controls. CollectControlFacts takes a snapshot of each control through
 * FactsOf and then folds the flat entries into a tree, which ForEachFacts can walk later. The
 * strings and numbers in the tree are copies, but each entry keeps a plain pointer to its control,
 * valid only while that control lives. IsLayoutOwed and FindControlByName walk the form itself.
 */
#include "LayoutFacts.h"

#include <corvane/layout/ControlData.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>
#include <utility>

namespace corvane::host {

namespace {

TEdges EdgesOf(const TBounds& Bounds) { return {Bounds.Left(), Bounds.Top(), Bounds.Right(), Bounds.Bottom()}; }

// A mouse interaction counts as owed even when no pass is pending, so a caller that waits for
// false also waits until the interaction is over.
bool OwesLayout(const TCorvaneLayout& Layout) {
  return Layout.IsLayoutUpdatePending() || Layout.IsPerformingGridLayout() || Layout.IsMouseInteracting() ||
         Layout.HasRecentMouseInteraction();
}

// Forms may nest as deep as the reader allows: the walks below keep their own work lists
// instead of recursing.
bool AnyLayoutOwed(const TFmxObject& Root) {
  std::vector<const TFmxObject*> pending{&Root};
  while (!pending.empty()) {
    const TFmxObject* parent = pending.back();
    pending.pop_back();
    for (TFmxObject* child : parent->Children()) {
      // Only children are tested, not Root. Objects that are no containers are pushed as well,
      // because a container may sit deeper beneath them.
      if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child); layout != nullptr && OwesLayout(*layout))
        return true;
      pending.push_back(child);
    }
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
  // ClassString must be filled in before this, since the span is resolved from it. Outside a
  // container the three fields keep their defaults: an empty breakpoint, span 0 and index -1.
  if (const TCorvaneLayout* container = ContainerOf(Control); container != nullptr) {
    facts.Breakpoint = container->GetCurrentBreakpoint();
    facts.Span = container->GetColumnSpan(facts.ClassString);
    facts.LayoutIndex = GetControlLayoutIndex(&Control);
  }
  // The kind is checked first because std::get throws when the value holds another type. Without
  // such a property Text stays unset, which differs from an empty text.
  if (HasPublishedProperty(Control, "Text", TPropertyKind::String))
    facts.Text = std::get<std::string>(GetPropertyValue(Control, "Text"));
  facts.Bounds = Control.BoundsRect();
  facts.Absolute = Control.AbsoluteRect();
  facts.Margins = EdgesOf(Control.Margins());
  facts.Padding = EdgesOf(Control.Padding());
  facts.Depth = Depth;
  return facts;
}

} // namespace

bool IsLayoutOwed(const TForm& Form) { return AnyLayoutOwed(Form); }

TCorvaneLayout* ContainerOf(const TControl& Control) { return dynamic_cast<TCorvaneLayout*>(Control.Parent()); }

std::vector<TControlFacts> CollectControlFacts(const TFmxObject& Parent, int Depth) {
  // Every control gets an entry after its parent's; the entries are then moved into their
  // parents from the last to the first, which leaves each list of children reversed.
  constexpr std::size_t TopLevel = static_cast<std::size_t>(-1);
  struct TEntry {
    TControlFacts Facts;
    // An index rather than a pointer, because entries reallocates as it grows.
    std::size_t Parent;
  };
  std::vector<TEntry> entries;
  std::vector<std::pair<const TFmxObject*, std::size_t>> pending{{&Parent, TopLevel}};
  while (!pending.empty()) {
    // Copied, not bound by reference: the pop on the next line destroys the element.
    const auto [object, entry] = pending.back();
    pending.pop_back();
    const int depth = entry == TopLevel ? Depth : entries[entry].Facts.Depth + 1;
    for (TFmxObject* child : object->Children()) {
      const auto* control = dynamic_cast<const TControl*>(child);
      // A skipped child is not pushed either, so controls beneath it do not appear in the result.
      if (control == nullptr || control->IsDestroying()) continue;
      entries.push_back({FactsOf(*control, depth), entry});
      pending.emplace_back(control, entries.size() - 1);
    }
  }
  std::vector<TControlFacts> top;
  // Children have higher indexes than their parent, so an entry's list is complete when its turn
  // comes. For A with children A1 and A2, then B, the entries are A, B, A1, A2; going backwards A
  // collects A2, A1 and top collects B, A, and each list is reversed once.
  for (std::size_t k = entries.size(); k-- > 0;) {
    TEntry& entry = entries[k];
    std::reverse(entry.Facts.Children.begin(), entry.Facts.Children.end());
    (entry.Parent == TopLevel ? top : entries[entry.Parent].Facts.Children).push_back(std::move(entry.Facts));
  }
  std::reverse(top.begin(), top.end());
  return top;
}

void ForEachFacts(const std::vector<TControlFacts>& Controls, const std::function<void(const TControlFacts&)>& Visit) {
  std::vector<const TControlFacts*> pending;
  // Pushing in reverse leaves the first child on top of the stack, to be visited next. The
  // pointers lead into the caller's lists, so Visit must not cause those to change.
  auto pushReversed = [&pending](const std::vector<TControlFacts>& List) {
    for (auto it = List.rbegin(); it != List.rend(); ++it) pending.push_back(&*it);
  };
  pushReversed(Controls);
  while (!pending.empty()) {
    const TControlFacts* facts = pending.back();
    pending.pop_back();
    Visit(*facts);
    pushReversed(facts->Children);
  }
}

TControlFacts::~TControlFacts() {
  // Freed level by level: a list of children nested thousands deep would otherwise take as
  // many nested destructors.
  std::vector<TControlFacts> pending = std::move(Children);
  while (!pending.empty()) {
    TControlFacts last = std::move(pending.back());
    pending.pop_back();
    // The moved-from children left in last have empty lists, so destroying last goes only one
    // level deeper.
    for (TControlFacts& child : last.Children) pending.push_back(std::move(child));
  }
}

// Root itself is not compared, and the first match wins when names repeat. Unlike
// CollectControlFacts, this also looks beneath objects that are not controls.
TControl* FindControlByName(const TFmxObject& Root, std::string_view Name) {
  // In the order a depth-first walk meets them, each control before its children.
  std::vector<TFmxObject*> pending;
  auto pushReversed = [&pending](const TFmxObject& Parent) {
    const std::vector<TFmxObject*>& children = Parent.Children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  };
  pushReversed(Root);
  while (!pending.empty()) {
    TFmxObject* object = pending.back();
    pending.pop_back();
    auto* control = dynamic_cast<TControl*>(object);
    if (control != nullptr && SameTextAscii(control->Name(), Name)) return control;
    pushReversed(*object);
  }
  return nullptr;
}

} // namespace corvane::host
