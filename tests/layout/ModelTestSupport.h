#pragma once

// Small pieces shared by the container's model, breakpoint, index and event tests: a grid
// item that owns a style-class record like the library's controls, and a fixture with a
// loaded container on a virtual clock.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace corvane::testing {

class TGridItem : public TControl {
  CORVANE_CLASS(TGridItem)
public:
  explicit TGridItem(TComponent* AOwner) : TControl(AOwner), FCorvaneCSS(this) {}
  ~TGridItem() override { BeforeDestruction(); }

  TCorvaneCSS& CorvaneCSS() { return FCorvaneCSS; }
  void SetCorvaneCSS(const TCorvaneCSS& Source) { FCorvaneCSS.Assign(Source); }

private:
  TCorvaneCSS FCorvaneCSS;
};

// A grid item that runs a probe whenever its size changes (for re-entrancy tests).
class TProbeItem : public TGridItem {
  CORVANE_CLASS(TProbeItem)
public:
  using TGridItem::TGridItem;
  std::function<void()> OnOwnResize;

protected:
  void Resize() override {
    TGridItem::Resize();
    if (OnOwnResize) OnOwnResize();
  }
};

// Creates a container owned by Owner and runs the loading protocol on it, as a form file
// would: properties while loading, then Loaded.
TCorvaneLayout* NewLoadedLayout(TComponent& Owner, float Width, float Height, TFmxObject* Parent = nullptr);

class LayoutFixture : public ::testing::Test {
protected:
  LayoutFixture();

  // A grid item with a class string and height, added to Parent (the container by default).
  TGridItem* AddItem(const std::string& Classes, float Height = 32, TFmxObject* Parent = nullptr);
  // The managed children's names in layout order.
  std::vector<std::string> ValidNames();

  TScopedVirtualClock Clock;
  std::unique_ptr<TComponent> Owner = std::make_unique<TComponent>(nullptr);
  TCorvaneLayout* Layout = nullptr;
  int Created = 0;
};

} // namespace corvane::testing
