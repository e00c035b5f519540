#pragma once

// The shared grid-relayout workload: a container of N rectangles with responsive classes,
// its reference geometry, and one relayout (a width change and everything it sets off).

#include <corvane/layout/Layout.h>
#include <corvane/platform/Component.h>

#include <memory>
#include <vector>

namespace corvane::bench {

class TRelayoutWorkload {
public:
  // Builds the container at width Width and lays it out once.
  TRelayoutWorkload(int Count, float Width);
  ~TRelayoutWorkload();

  [[nodiscard]] TCorvaneLayout& Layout() { return *layout_; }
  [[nodiscard]] const std::vector<TControl*>& Children() const { return children_; }
  // SetWidth, then whatever the application has due.
  void Relayout(float Width);
  // The largest distance, in pixels, between a child's rectangle and the reference geometry
  // at the container's current width.
  [[nodiscard]] double GeometryError() const;

private:
  std::unique_ptr<TComponent> root_;
  TCorvaneLayout* layout_ = nullptr;
  std::vector<TControl*> children_;
};

} // namespace corvane::bench
