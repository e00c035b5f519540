// A width given to the container while its own pass runs (a child's OnResize resizing its
// container, as a splitter or a "fit to content" handler would) is laid out once the pass
// ends: the children settle where a container created at that width puts them.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

struct TPlaced {
  float X, Y, Width;
};

std::vector<TPlaced> Placement(TCorvaneLayout& Layout) {
  std::vector<TPlaced> placed;
  for (TControl* child : Layout.ValidControls())
    placed.push_back({child->Position().X(), child->Position().Y(), child->Width()});
  return placed;
}

const char* const CClasses[] = {"col-12 col-md-6", "col-12 col-md-6", "col-6 col-md-4"};

std::vector<TPlaced> SettledAt(float Width) {
  const TScopedVirtualClock clock;
  TComponent owner(nullptr);
  TCorvaneLayout* layout = NewLoadedLayout(owner, Width, 600);
  for (const char* classes : CClasses) {
    auto* item = new TGridItem(&owner);
    item->CorvaneCSS().SetCSSClasses(classes);
    item->SetHeight(40);
    item->SetParent(layout);
  }
  layout->ForceRefresh();
  return Placement(*layout);
}

TEST(ResizeDuringPass, WidthGivenByAChildsHandlerIsLaidOut) {
  for (const float later : {500.0F, 1000.0F}) {
    SCOPED_TRACE(later);
    const TScopedVirtualClock clock;
    TComponent owner(nullptr);
    TCorvaneLayout* layout = NewLoadedLayout(owner, 800, 600);
    bool armed = false;
    bool resized = false;
    for (const char* classes : CClasses) {
      auto* item = new TProbeItem(&owner);
      item->CorvaneCSS().SetCSSClasses(classes);
      item->SetHeight(40);
      item->SetParent(layout);
      item->OnOwnResize = [&armed, &resized, layout, later] {
        if (!armed || resized) return;
        resized = true;
        layout->SetWidth(later);
      };
    }
    armed = true;
    layout->SetWidth(700);
    ASSERT_TRUE(resized);
    const std::vector<TPlaced> expected = SettledAt(later);
    const std::vector<TPlaced> actual = Placement(*layout);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_FLOAT_EQ(actual[i].X, expected[i].X) << i;
      EXPECT_FLOAT_EQ(actual[i].Y, expected[i].Y) << i;
      EXPECT_FLOAT_EQ(actual[i].Width, expected[i].Width) << i;
    }
  }
}

// A handler that resizes the container on every pass cannot hold it in a loop: the width
// change ends, with the children inside the container's last width.
TEST(ResizeDuringPass, HandlerThatResizesOnEveryPassEnds) {
  const TScopedVirtualClock clock;
  TComponent owner(nullptr);
  TCorvaneLayout* layout = NewLoadedLayout(owner, 800, 600);
  auto* item = new TProbeItem(&owner);
  item->CorvaneCSS().SetCSSClasses("col-12");
  item->SetHeight(40);
  item->SetParent(layout);
  item->OnOwnResize = [layout] { layout->SetWidth(layout->Width() == 500 ? 700 : 500); };
  layout->SetWidth(600);
  EXPECT_LE(item->Position().X() + item->Width(), 700);
}

} // namespace
} // namespace corvane::testing
