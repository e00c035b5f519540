// The grid pass as a whole: its guards, and bad input that must lay out without a crash and
// without NaN or infinite geometry.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace corvane::testing {
namespace {

using GridPassGuards = LayoutFixture;

// The probe's resize hook asks for another pass while the outer one is still placing children. The
// pass counter, read before and after that request, has to stand still, and the outer pass still
// has to finish the probe at half of 500.
TEST_F(GridPassGuards, APassInsideAPassDoesNothing) {
  auto* probe = new TProbeItem(Owner.get());
  probe->CorvaneCSS().SetCSSClasses("col-6");
  probe->SetParent(Layout);
  std::uint64_t countInside = 0;
  int calls = 0;
  // The hook may run more than once; countInside then holds the difference from the last call.
  probe->OnOwnResize = [&] {
    ++calls;
    const std::uint64_t before = Layout->GridLayoutCount();
    Layout->ForceRefresh();
    countInside = Layout->GridLayoutCount() - before;
  };
  Layout->SetWidth(500);
  // Without this check the test would also pass if the hook had not run at all, since countInside
  // starts at 0.
  EXPECT_GT(calls, 0);
  EXPECT_EQ(countInside, 0U);
  EXPECT_EQ(probe->Width(), 250);
}

TEST_F(GridPassGuards, NoPassWhileSuspendedOrWithoutChildren) {
  const std::uint64_t empty = Layout->GridLayoutCount();
  Layout->ForceRefresh();
  EXPECT_EQ(Layout->GridLayoutCount(), empty) << "a container without children";

  TGridItem* item = AddItem("col-6", 40);
  // Puts the item where no pass would leave a col-6 child, so a pass during the suspension would
  // show in its bounds. Both counters are read afterwards, so that work started by this call is
  // not counted.
  item->SetBounds(7, 7, 70, 40);
  const std::uint64_t repaints = item->RepaintCount();
  const std::uint64_t passes = Layout->GridLayoutCount();
  Layout->SuspendLayout();
  // A width change normally starts a pass. While suspended it must leave the pass count, the
  // item's bounds and its repaint count as they were.
  Layout->SetWidth(500);
  EXPECT_EQ(Layout->GridLayoutCount(), passes);
  EXPECT_EQ(item->BoundsRect(), TRectF::FromSize(7, 7, 70, 40));
  EXPECT_EQ(item->RepaintCount(), repaints);
  Layout->ResumeLayout();
}

// A pass repaints every child: the ones it places, a hidden one, and one it leaves out (no
// owner), with or without such a child among them.
TEST_F(GridPassGuards, APassRepaintsEveryChild) {
  TGridItem* placed = AddItem("col-6", 40);
  TGridItem* hidden = AddItem("col-6", 40);
  hidden->SetVisible(false);
  // Each call widens the container by 10 from its present width, so the second call is a real
  // change too. The repaint counts are compared with strictly greater, as the exact number per
  // pass is not part of the rule.
  const auto expectRepainted = [&](std::vector<TGridItem*> Children) {
    std::vector<std::uint64_t> before;
    for (const TGridItem* child : Children) before.push_back(child->RepaintCount());
    Layout->SetWidth(Layout->Width() + 10);
    for (std::size_t i = 0; i < Children.size(); ++i) EXPECT_GT(Children[i]->RepaintCount(), before[i]) << i;
  };
  expectRepainted({placed, hidden});
  auto* unowned = new TGridItem(nullptr); // freed with the container
  unowned->SetParent(Layout);
  // The first two children are checked again because a child that is left out must not cost the
  // others their repaint.
  expectRepainted({placed, hidden, unowned});
}

TEST_F(GridPassGuards, OneWidthChangeRunsABoundedNumberOfPasses) {
  // Twenty children, three of them full width and the rest with classes for several widths, so
  // that the change to 1300 can resize many at once. If each resize asked for its own pass, the
  // count would go far beyond the limit of 3.
  for (int i = 0; i < 20; ++i) AddItem(i % 7 == 0 ? "col-12 m-1" : "col-12 col-md-6 col-lg-4 m-1", 32);
  const std::uint64_t before = Layout->GridLayoutCount();
  Layout->SetWidth(1300);
  const std::uint64_t passes = Layout->GridLayoutCount() - before;
  EXPECT_GE(passes, 1U);
  EXPECT_LE(passes, 3U) << "children resized by a pass must not each start another one";
}

// The container keeps each child's class string as it last read it; every way of changing
// the string must reach the next pass.
TEST_F(GridPassGuards, EveryWayOfChangingAClassStringReachesTheNextPass) {
  struct TCase {
    const char* Name;
    std::function<void(TCorvaneCSS&)> Change;
  };
  // Each change goes from half the row to the whole of it, so a class string kept from the earlier
  // pass shows up as a width of one half.
  const TCase cases[] = {
      {"the validating setter", [](TCorvaneCSS& Record) { Record.SetCSSClasses("col-12"); }},
      {"parsing a string", [](TCorvaneCSS& Record) { Record.ParseCSSString("col-12"); }},
      {"assigning another record",
       [](TCorvaneCSS& Record) {
         // A record without a control. It goes out of scope when the lambda ends, before the next
         // pass reads the child.
         TCorvaneCSS other(nullptr);
         other.SetCSSClasses("col-12");
         Record.Assign(other);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGridItem* item = AddItem("col-6");
    // This first pass makes the container read "col-6". Without it the later pass would be the
    // first to read the string, and a stale copy could not show.
    Layout->RefreshLayout();
    ASSERT_FLOAT_EQ(item->Width(), Layout->Width() / 2);
    c.Change(item->CorvaneCSS());
    Layout->RefreshLayout();
    EXPECT_FLOAT_EQ(item->Width(), Layout->Width());
    // The next case starts with a new child that has not been read before.
    delete item;
  }
}

// A plain control's record is kept in its data slot, which code may refill: the container
// keeps the record it found from pass to pass, and must follow the slot, not the freed record.
TEST_F(GridPassGuards, APlainControlsRefilledRecordReachesTheNextPass) {
  // A plain TControl is laid out only once the restriction is lifted.
  Layout->SetRestrictToCorvane(false);
  auto* plain = new TControl(Owner.get());
  plain->SetParent(Layout);
  auto first = std::make_unique<TCorvaneCSS>(plain);
  first->SetCSSClasses("col-6");
  plain->SetData(std::move(first));
  Layout->RefreshLayout();
  ASSERT_FLOAT_EQ(plain->Width(), Layout->Width() / 2);
  // The second record is created while the slot still holds the first, so the two are at different
  // addresses and a kept pointer can't match by chance.
  auto second = std::make_unique<TCorvaneCSS>(plain);
  second->SetCSSClasses("col-3");
  plain->SetData(std::move(second));
  Layout->RefreshLayout();
  // A quarter of the width proves that the new record was read; half would mean the old one was
  // still in use.
  EXPECT_FLOAT_EQ(plain->Width(), Layout->Width() / 4);
}

// ---- Bad input ----

void ExpectFiniteGeometry(TCorvaneLayout& Layout) {
  // Margins are checked along with the bounds, since a bad number can end up in either. Children
  // that are not controls have no geometry and are skipped.
  for (TFmxObject* object : Layout.Children()) {
    auto* child = dynamic_cast<TControl*>(object);
    if (child == nullptr) continue;
    SCOPED_TRACE(child->Name());
    const TRectF bounds = child->BoundsRect();
    for (float v : {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, child->Margins().Left(),
                    child->Margins().Top(), child->Margins().Right(), child->Margins().Bottom()}) {
      EXPECT_TRUE(std::isfinite(v)) << v;
    }
  }
  EXPECT_TRUE(std::isfinite(Layout.Width()) && std::isfinite(Layout.Height()));
}

using GridPassBadInput = LayoutFixture;

TEST_F(GridPassBadInput, UnreadableNumbersAreIgnored) {
  // Mixes overflowing numbers, words such as nan and inf, doubled signs, hexadecimal forms,
  // missing digits and column counts outside 1 to 12. Each string becomes one child, and all share
  // one pass, so a bad value from one could also spoil its neighbours.
  const char* const classes[] = {
      "col-99999999999999 m-99999999999 h-1e999px vh-nanpx min-w-infpx max-w-1e400",
      "col-auto min-w--5px max-w-abc h-$FFFFFFFF mt-0x7 p-+3 col-md- col--6",
      "col-auto min-w-99999999999px h-99999999999px vh--1 min-vh-100 mh-100",
      "h-nan h-inf h-1e38px w-100 mx-auto pull-right my-auto mt-auto ml-auto",
      "col-0 col-13 col-xxl-0 col-foo-3 col-md-6-1 h-.px h-px vh-px min-w-.5",
  };
  std::vector<TGridItem*> items;
  for (const char* c : classes) {
    TGridItem* item = AddItem("", 30);
    // The strings go in by parsing and not through SetCSSClasses, the validating setter.
    item->CorvaneCSS().ParseCSSString(c);
    items.push_back(item);
  }
  Layout->ForceRefresh();
  ExpectFiniteGeometry(*Layout);
  EXPECT_EQ(items[0]->Width(), 800) << "no readable column class: the whole row";
  // Exact equality holds because 99999999999 and 1e11 round to the same float.
  EXPECT_EQ(items[2]->Width(), 1e11F) << "a minimum of 99999999999px is a width, if a large one";
}

TEST_F(GridPassBadInput, AHugeClassStringIsLaidOut) {
  std::string huge;
  // The remainders run through col-0 to col-13 and m-0 to m-8, so out-of-range columns are mixed
  // with good ones, and the h-x classes are all different and unreadable. The tail of 100000
  // letters is one single unbroken class.
  for (int i = 0; i < 20000; ++i) huge += "col-" + std::to_string(i % 14) + " m-" + std::to_string(i % 9) + " h-x" + std::to_string(i) + " ";
  huge += std::string(100000, 'z');
  TGridItem* item = AddItem("", 30);
  item->CorvaneCSS().ParseCSSString(huge);
  AddItem("col-6", 30);
  Layout->ForceRefresh();
  ExpectFiniteGeometry(*Layout);
  // The last readable column and margin classes win: col-7 (19999 % 14) and m-1 (19999 % 9).
  EXPECT_NEAR(item->Width(), 800.0 / 12 * 7 - 8, 0.01);
}

TEST_F(GridPassBadInput, TinyContainersGiveFiniteGeometry) {
  // Combines what divides or subtracts by the container's size: percentages, automatic margins and
  // spans, pulls, and a minimum of 50 against a maximum of 25.
  const char* const classes[] = {"col-6 m-1", "col-auto min-w-300px", "col-auto", "col-4 mx-auto", "col-12 h-50",
                                 "col-12 vh-50", "col-12 min-vh-100 mb-auto", "col-3 pull-right", "col-3 pull-left",
                                 "col-2 min-w-50 max-w-25", "align-bottom col-6", "col-6 my-auto"};
  for (const char* c : classes) AddItem("", 0)->CorvaneCSS().ParseCSSString(c);
  // Zero and one in either direction, with one side normal in two of the sizes. The same children
  // stay from size to size, so each pass starts from the geometry the previous one left.
  for (const TSizeF size : {TSizeF{0, 0}, TSizeF{1, 1}, TSizeF{0, 300}, TSizeF{300, 0}, TSizeF{1, 0}}) {
    SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
    Layout->SetBounds(0, 0, size.Width, size.Height);
    // Asks for a pass at each size explicitly and does not rely on the resize to start one.
    Layout->ForceRefresh();
    ExpectFiniteGeometry(*Layout);
  }
}

} // namespace
} // namespace corvane::testing
