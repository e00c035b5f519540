#pragma once

// Making a control in code the way a form file makes one. A control made with `new` is live
// from the start: every property set and every child added reacts at once (a layout
// container lays its children out again after each). A form file instead sets everything
// while the control is loading and calls Loaded once at the end, where a container applies
// its children's classes and lays them out in one pass. CreateLoaded does the same in one
// call:
//
//   auto* page = CreateLoaded<TCorvaneLayout>(form, &form, TRectF::FromSize(0, 0, 800, 600),
//                                             [&](TCorvaneLayout& Page) {
//     auto* name = new TCorvaneEdit(&form);
//     name->SetParent(&Page);
//   });

#include <corvane/platform/Control.h>

#include <concepts>
#include <functional>

namespace corvane {

// Creates a T owned by Owner, placed at Bounds in Parent (none when nullptr), runs Fill on
// it while it is loading, then finishes loading it as a form reader does (EndReading, then
// Loaded).
template <class T>
  requires std::derived_from<T, TControl>
T* CreateLoaded(TComponent& Owner, TFmxObject* Parent, const TRectF& Bounds,
                const std::function<void(T&)>& Fill = {}) {
  auto* control = new T(&Owner);
  control->BeginLoading();
  control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
  if (Parent != nullptr) control->SetParent(Parent);
  if (Fill) Fill(*control);
  control->EndReading();
  control->Loaded();
  return control;
}

} // namespace corvane
