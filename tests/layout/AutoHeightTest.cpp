// Auto height and parent communication: the container sizing itself to its content, the
// chain of nested containers growing outwards, height requests, offsets and the parent's
// height setter.

#include "ModelTestSupport.h"

#include <algorithm>
#include <vector>

namespace corvane::testing {
namespace {

class AutoHeight : public LayoutFixture {
protected:
  // The largest bottom edge (with bottom margin) of the managed children of Container.
  static float ContentBottomOf(TCorvaneLayout& Container) {
    // Starting from 0 means a container without managed children gives 0. A child at Y 100 with
    // height 18 and bottom margin 4 gives 122; the top margin is not added, because the position
    // already lies below it.
    float bottom = 0;
    for (TControl* child : Container.ValidControls())
      bottom = std::max(bottom, child->Position().Y() + child->Height() + child->Margins().Bottom());
    return bottom;
  }
};

// Expected values are computed from where the children actually ended up, so the test does not fix
// the spacing between rows. With a content bottom of 150, the height would be 160 and the reported
// value 150.
TEST_F(AutoHeight, PassSizesToContentPlusBottomPaddingAndReportsTheContentBottom) {
  Layout->Padding().SetBottom(10);
  std::vector<float> reported;
  Layout->SetOnAutoHeight(TAutoHeightEvent([&](TObject* Sender, float NewHeight) {
    EXPECT_EQ(Sender, Layout);
    reported.push_back(NewHeight);
  }));
  Layout->SetAutoHeight(true);
  AddItem("col-12", 120);
  TGridItem* second = AddItem("col-12", 18);
  second->Margins().SetBottom(4);
  Layout->RefreshLayout();

  const float content = ContentBottomOf(*Layout);
  ASSERT_GT(content, second->Position().Y()); // the second row counts
  EXPECT_FLOAT_EQ(Layout->Height(), content + 10);
  // Must stop the test when nothing was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), content); // the content bottom, not the height
  EXPECT_FALSE(Layout->ClipChildren());
}

// The height is set after the only item is hidden, and both ways of recalculating must leave it
// alone. Counting no children as a content height of 0 would collapse the container.
TEST_F(AutoHeight, ContainerWithoutVisibleChildKeepsItsHeight) {
  Layout->SetAutoHeight(true);
  TGridItem* item = AddItem("col-12", 40);
  item->SetVisible(false);
  Layout->SetHeight(321);
  Layout->RefreshLayout();
  Layout->ForceAutoHeightRecalculation();
  EXPECT_FLOAT_EQ(Layout->Height(), 321);
}

TEST_F(AutoHeight, OffAutoHeightClipsChildren) {
  // Switched off first, so that the true value below can only come from the layout pass.
  Layout->SetClipChildren(false);
  AddItem("col-12", 40);
  Layout->RefreshLayout();
  EXPECT_TRUE(Layout->ClipChildren());
}

// Each container is itself a column item of the next one out, so new content in the innermost has
// to raise all three heights.
TEST_F(AutoHeight, ThreeNestedContainersGrowWhenTheInnermostGetsAChild) {
  Layout->SetAutoHeight(true);
  TCorvaneLayout* middle = NewLoadedLayout(*Owner, 800, 50, Layout);
  middle->CorvaneCSS().SetCSSClasses("col-12");
  middle->SetAutoHeight(true);
  TCorvaneLayout* inner = NewLoadedLayout(*Owner, 800, 50, middle);
  inner->CorvaneCSS().SetCSSClasses("col-12");
  inner->SetAutoHeight(true);
  AddItem("col-12", 60, inner);
  std::vector<float> innerReports;
  inner->SetOnAutoHeight(TAutoHeightEvent([&](TObject*, float NewHeight) { innerReports.push_back(NewHeight); }));
  // Ordered from the outermost to the innermost, which is why the inner height is compared with
  // before[2].
  const float before[] = {Layout->Height(), middle->Height(), inner->Height()};

  // The test itself asks for no refresh afterwards, so the growth has to travel outwards without
  // one.
  AddItem("col-12", 200, inner);

  EXPECT_GT(inner->Height(), before[2]);
  EXPECT_GT(middle->Height(), before[1]);
  EXPECT_GT(Layout->Height(), before[0]);
  ASSERT_FALSE(innerReports.empty());
  EXPECT_FLOAT_EQ(innerReports.back(), ContentBottomOf(*inner));
  // Each level holds the next one's measured height, not a default.
  EXPECT_FLOAT_EQ(middle->GetChildControlHeight(inner), inner->Height());
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(middle), middle->Height());
  // At least, not exactly equal, because padding or margins may add to the space needed.
  EXPECT_GE(middle->Height(), inner->Position().Y() + inner->Height());
  EXPECT_GE(Layout->Height(), middle->Position().Y() + middle->Height());
}

// 0 stands for no request, so the calls with 0 and -5 must leave nothing recorded. A request of 80
// is applied to the item at once and overrides the resolved height; clearing it must restore the
// first resolved value on the item too.
TEST_F(AutoHeight, HeightRequestsAreKeptUntilCleared) {
  TGridItem* item = AddItem("col-6", 32);
  const float resolved = Layout->ResolveChildHeight(item);
  Layout->SetChildControlHeight(item, 0);
  Layout->SetChildControlHeight(item, -5);
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(item), 0);

  Layout->SetChildControlHeight(item, 80);
  EXPECT_FLOAT_EQ(item->Height(), 80);
  EXPECT_FLOAT_EQ(Layout->ResolveChildHeight(item), 80);
  Layout->ClearChildControlHeight(item);
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(item), 0);
  EXPECT_FLOAT_EQ(Layout->ResolveChildHeight(item), resolved);
  EXPECT_FLOAT_EQ(item->Height(), resolved);
}

TEST_F(AutoHeight, RequestForAControlOutsideIsRecordedNotApplied) {
  auto* stranger = new TGridItem(Owner.get());
  stranger->SetHeight(30);
  Layout->SetChildControlHeight(stranger, 90);
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(stranger), 90);
  EXPECT_FLOAT_EQ(stranger->Height(), 30);
  // Without this clean-up, a later control created at the same address could inherit the request
  // for 90.
  delete stranger; // the request goes with it
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(stranger), 0);
}

TEST_F(AutoHeight, RemovedChildLosesItsRequest) {
  TGridItem* item = AddItem("col-6");
  Layout->SetChildControlHeight(item, 70);
  Layout->RemoveObject(item);
  EXPECT_FLOAT_EQ(Layout->GetChildControlHeight(item), 0);
  // Once removed from the container the item is deleted by the test, after the last use of its
  // pointer.
  delete item;
}

// The host's height is the layout's top, plus its content bottom, plus the bottom offset. At Y 24
// with a content bottom of 100 that is 24 + 100 + 16 = 140. The position is read back rather than
// assumed, since a pass may move the layout.
TEST_F(AutoHeight, OffsetsAndTheParentsHeightSetter) {
  auto* host = new TGridItem(Owner.get()); // any control: TControl publishes SetHeight
  host->SetBounds(0, 0, 800, 10);
  TCorvaneLayout* layout = NewLoadedLayout(*Owner, 800, 50, host);
  layout->Position().SetY(24);
  layout->SetOffsetTop(12);
  EXPECT_FLOAT_EQ(layout->Margins().Top(), 12);
  layout->SetSetParentHeight(true);
  layout->SetOffsetBottom(16);
  layout->SetAutoHeight(true);
  AddItem("col-12", 100, layout);
  layout->RefreshLayout();
  EXPECT_FLOAT_EQ(host->Height(), layout->Position().Y() + ContentBottomOf(*layout) + 16);
}

} // namespace
} // namespace corvane::testing
