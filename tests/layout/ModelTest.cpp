// The container's model: defaults and form-file defaults, setters, the guard flags of the
// update cycle, suspension, MaxWidth, ValidControls and the style controller link.

#include "ModelTestSupport.h"

#include <corvane/controls/Badge.h>
#include <corvane/layout/ControlData.h>
#include <corvane/platform/Timer.h>
#include <corvane/theme/StyleController.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// ---- Defaults ----

struct TDefaultCase {
  // Used as a lookup key for both the property value and its class record, so it must match the
  // registered name exactly.
  const char* Property;
  TPropertyValue Initial;
  bool WrittenToForm; // does a form writer store the initial value?
};

// Checks each row twice on an untouched container: the value read by name, and whether a form
// writer would store it. The stored flag doesn't follow from the value: HoverColor and
// EvenRowColour both start at 0, yet only HoverColor is written.
TEST(ModelDefaults, NewContainerHasDocumentedValuesAndFormDefaults) {
  const TDefaultCase cases[] = {
      {"GridColumns", std::int64_t{12}, false},        {"GutterWidth", 30.0, true},
      {"SpacingUnit", 4.0, true},                      {"RowSpacing", 8.0, true},
      {"EqualRowHeights", true, false},                {"AutoHeight", false, false},
      {"ShowBreakpointIndicator", true, false},        {"ShowLayoutIndicators", false, false},
      {"AllowDesignerResize", true, false},            {"MaxWidth", 0.0, false},
      {"RestrictToCorvane", true, false},              {"AutoSnapToGrid", true, false},
      {"DefaultColumnsXS", std::int64_t{12}, false},   {"DefaultColumnsSM", std::int64_t{12}, false},
      {"DefaultColumnsMD", std::int64_t{6}, false},    {"DefaultColumnsLG", std::int64_t{4}, false},
      {"DefaultColumnsXL", std::int64_t{3}, false},    {"AdjustForVirtualKeyboard", false, true},
      {"HoverColor", std::int64_t{0}, true},           {"ClickedColor", std::int64_t{0}, true},
      {"EvenRowColour", std::int64_t{0}, false},       {"OddRowColour", std::int64_t{0}, false},
      {"Behaviour", std::int64_t{0}, false},           {"MinimumControlWidth", std::int64_t{30}, false},
      {"DefaultControlHeight", 32.0, true},            {"ForceDefaultHeight", false, false},
      {"LayoutIndex", std::int64_t{-1}, false},        {"SetParentHeight", false, false},
      {"OffsetTop", 0.0, false},                       {"OffsetBottom", 0.0, false},
      {"StyleController", static_cast<TObject*>(nullptr), false},
  };
  // No owner and no loading protocol here, so the values come from construction alone.
  TCorvaneLayout layout(nullptr);
  for (const TDefaultCase& c : cases) {
    SCOPED_TRACE(c.Property);
    EXPECT_EQ(GetPropertyValue(layout, c.Property), c.Initial);
    const TPropertyInfo* info = layout.ClassInfo().FindProperty(c.Property);
    // Fatal, unlike the checks around it, because the next line dereferences info. An unknown name
    // ends the whole test, not just its row.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IsStored(layout), c.WrittenToForm);
  }
  EXPECT_FALSE(layout.ClassInfo().FindProperty("CurrentBreakpointInfo")->IsStored(layout));
  EXPECT_TRUE(layout.LayoutTimer().Enabled());
  EXPECT_EQ(layout.LayoutTimer().Interval(), 100);
  EXPECT_TRUE(layout.ClassInfo().IsCreatable());
}

// ---- Setters ----

using ModelSetters = LayoutFixture;

TEST_F(ModelSetters, RefreshingSettersCompareFirstAndStayQuietWhileLoading) {
  AddItem("col-6");
  // Counted after AddItem, so passes caused by adding the child stay out of the comparison.
  const auto passes = Layout->GridLayoutCount();
  Layout->SetGridColumns(12);
  Layout->SetAutoHeight(false);
  Layout->SetGutterWidth(30);
  EXPECT_EQ(Layout->GridLayoutCount(), passes) << "equal values change nothing";

  Layout->SetGridColumns(6);
  // Only asks for at least one more pass; the exact number is left open.
  EXPECT_GT(Layout->GridLayoutCount(), passes);

  const auto before = Layout->GridLayoutCount();
  // From here until EndReading the container counts as loading: the new column count, 24, can be
  // read back at once while the pass count stands still.
  Layout->BeginLoading();
  Layout->SetGridColumns(24);
  Layout->SetEqualRowHeights(false);
  EXPECT_EQ(Layout->GridColumns(), 24);
  EXPECT_EQ(Layout->GridLayoutCount(), before) << "a loading container only stores";
  Layout->EndReading();
}

// 30 is already the initial value, so this is the opposite of the setters above: an equal value
// still costs exactly one pass.
TEST_F(ModelSetters, MinimumControlWidthAlwaysRunsAPass) {
  AddItem("col-1");
  const auto passes = Layout->GridLayoutCount();
  Layout->SetMinimumControlWidth(30);
  EXPECT_EQ(Layout->GridLayoutCount(), passes + 1);
}

// ---- Guard flags ----

using ModelGuards = LayoutFixture;

// Each row raises a combination of suspension and mouse press, then checks the reason text and
// what a refused refresh still does. With both raised, the text lists FUpdating first, joined by a
// comma.
TEST_F(ModelGuards, BlockedRefreshOnlyInvalidatesTheCacheAndNamesTheFlags) {
  struct TCase {
    const char* Name;
    bool Suspend;
    bool Press;
    const char* Reason;
  };
  const TCase cases[] = {
      {"none", false, false, "No blocking conditions detected"},
      {"suspended", true, false, "FUpdating=True"},
      {"pressed", false, true, "FMouseInteracting=True"},
      {"both", true, true, "FUpdating=True, FMouseInteracting=True"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new owner and container per row, so a flag raised in one row can't leak into the next.
    TComponent owner(nullptr);
    TCorvaneLayout* layout = NewLoadedLayout(owner, 800, 600);
    auto* first = new TGridItem(&owner);
    auto* second = new TGridItem(&owner);
    first->SetName("First");
    second->SetName("Second");
    first->SetParent(layout);
    second->SetParent(layout);
    // Also reads the list once before any flag goes up, so there is an earlier order for the later
    // check to differ from.
    ASSERT_EQ(layout->ValidControls().front(), first);
    if (c.Suspend) layout->SuspendLayout();
    // 10 units in from the right and bottom edges of the 800 x 600 container. No release follows,
    // so the press lasts for the rest of the row.
    if (c.Press) layout->MouseDown(TMouseButton::mbLeft, {}, 790, 590);
    EXPECT_EQ(layout->GetRefreshBlockingReason(), c.Reason);
    // The std::string makes this compare text; two const char pointers would compare addresses.
    // The unblocked row ends here, since its refresh would be allowed to run.
    if (c.Reason == std::string("No blocking conditions detected")) continue;

    // Reorder behind the cache's back: only an invalidation shows it.
    first->EnsureData<TCorvaneControlData>().LayoutIndex = 5;
    const auto passes = layout->GridLayoutCount();
    layout->RefreshLayout();
    EXPECT_EQ(layout->GridLayoutCount(), passes) << "no pass while blocked";
    // First now has index 5, so a rebuilt list starts with Second. A list kept from before the
    // refresh would still start with First.
    EXPECT_EQ(layout->ValidControls().front(), second) << "the cache was invalidated";
  }
}

// The handler only records what it sees and the checks follow after SetWidth. An empty reason
// would show that the handler did not run, which passesInside alone could not, as it starts at 0.
TEST_F(ModelGuards, RefreshDuringOwnResizeIsBlockedByFResizing) {
  AddItem("col-6");
  std::string reason;
  std::uint64_t passesInside = 0;
  Layout->SetOnResize([&](TObject*) {
    reason = Layout->GetRefreshBlockingReason();
    const auto before = Layout->GridLayoutCount();
    Layout->RefreshLayout();
    passesInside = Layout->GridLayoutCount() - before;
  });
  Layout->SetWidth(700);
  EXPECT_EQ(reason, "FResizing=True");
  EXPECT_EQ(passesInside, 0U);
  EXPECT_FALSE(Layout->IsResizingLayout()) << "lowered at the end of Resize";
}

TEST_F(ModelGuards, ChildRecordChangeDuringMousePressDoesNotRefresh) {
  TGridItem* item = AddItem("col-6");
  Layout->MouseDown(TMouseButton::mbLeft, {}, 790, 590);
  // Read after the press, so only the class change below is measured.
  const auto passes = Layout->GridLayoutCount();
  item->CorvaneCSS().SetCSSClasses("col-4");
  EXPECT_EQ(Layout->GridLayoutCount(), passes);
}

TEST_F(ModelGuards, NothingRefreshesBeforeLoaded) {
  // Plain construction instead of NewLoadedLayout, so the loading protocol never runs on this
  // container.
  auto* layout = new TCorvaneLayout(Owner.get());
  auto* item = new TGridItem(Owner.get());
  item->CorvaneCSS().SetCSSClasses("col-6");
  layout->SetRestrictToCorvane(false);
  item->SetParent(layout);
  // Taken once the child is in place; the comparison covers the explicit RefreshLayout call alone.
  const auto passes = layout->GridLayoutCount();
  layout->RefreshLayout();
  EXPECT_EQ(layout->GridLayoutCount(), passes);
  EXPECT_FALSE(layout->IsLayoutOperationSafe());
}

TEST_F(ModelGuards, NestedContainersRefreshOnceFromTheOutermost) {
  TCorvaneLayout* inner = NewLoadedLayout(*Owner, 400, 100, Layout);
  inner->CorvaneCSS().SetCSSClasses("col-12");
  auto* probe = new TProbeItem(Owner.get());
  probe->CorvaneCSS().SetCSSClasses("col-6");
  probe->SetParent(Layout);

  // A change inside the inner container reaches the outer one.
  const auto outerPasses = Layout->GridLayoutCount();
  inner->RefreshLayout();
  EXPECT_EQ(Layout->GridLayoutCount(), outerPasses + 1);

  // While the outer container refreshes, the inner one refuses to refresh on its own.
  std::uint64_t innerPassesFromRequest = 99;
  probe->OnOwnResize = [&] {
    // Resizes outside a refresh of the outer container, such as a direct SetWidth, are not what is
    // tested and must not overwrite the result.
    if (!Layout->IsRefreshingLayout()) return;
    const auto before = inner->GridLayoutCount();
    inner->RefreshLayout();
    innerPassesFromRequest = inner->GridLayoutCount() - before;
  };
  probe->SetWidth(1); // the outer pass gives it its cell width again
  Layout->RefreshLayout();
  EXPECT_EQ(innerPassesFromRequest, 0U);
}

// ---- Suspension ----

using ModelSuspension = LayoutFixture;

// Covers both ways out of a suspension. With nothing changed, resuming only restores the settings;
// with a change noted meanwhile, it runs exactly one pass however often SuspendLayout was called.
TEST_F(ModelSuspension, ResumeRunsAPassOnlyWhenOneIsOwed) {
  AddItem("col-6");
  Layout->SuspendLayout();
  EXPECT_FALSE(Layout->LayoutTimer().Enabled());
  EXPECT_FALSE(Layout->AllowDesignerResize());
  auto passes = Layout->GridLayoutCount();
  Layout->ResumeLayout();
  EXPECT_EQ(Layout->GridLayoutCount(), passes) << "nothing owed";
  EXPECT_TRUE(Layout->AllowDesignerResize());

  Layout->SuspendLayout();
  Layout->SuspendLayout();
  // The item never had the container as its parent. They share only the owner, and that is enough
  // to mark an update as pending.
  delete new TGridItem(Owner.get()); // a removal told by the owner owes a pass
  EXPECT_TRUE(Layout->IsLayoutUpdatePending());
  // Read again after the deletion, so the one extra pass below belongs to ResumeLayout.
  passes = Layout->GridLayoutCount();
  Layout->ResumeLayout(); // one resume ends any number of suspensions
  EXPECT_EQ(Layout->GridLayoutCount(), passes + 1);
  EXPECT_FALSE(Layout->IsUpdatingLayout());
  EXPECT_FALSE(Layout->IsLayoutUpdatePending());
}

// No change is made while suspended, so ResumeLayout would run no pass here. ApplyLayoutOnce runs
// one anyway, and ending the suspension does not add a second.
TEST_F(ModelSuspension, ApplyLayoutOnceEndsASuspension) {
  AddItem("col-6");
  Layout->SuspendLayout();
  const auto passes = Layout->GridLayoutCount();
  Layout->ApplyLayoutOnce();
  EXPECT_FALSE(Layout->IsUpdatingLayout());
  EXPECT_EQ(Layout->GridLayoutCount(), passes + 1);
}

TEST_F(ModelSuspension, ForceRefreshRunsWhateverTheFlagsAndRestoresThem) {
  AddItem("col-6");
  Layout->SuspendLayout();
  const auto passes = Layout->GridLayoutCount();
  Layout->ForceRefresh();
  EXPECT_EQ(Layout->GridLayoutCount(), passes + 1);
  // The forced pass must not end the suspension as a side effect; the container is still suspended
  // when the test finishes.
  EXPECT_TRUE(Layout->IsUpdatingLayout());
}

// ---- MaxWidth ----

using ModelMaxWidth = LayoutFixture;

TEST_F(ModelMaxWidth, ShrinksAndCentresInTheParent) {
  // A plain grid item as parent, so no outer container lays out and moves the one under test.
  auto* parent = new TGridItem(Owner.get());
  parent->SetBounds(0, 0, 1000, 700);
  TCorvaneLayout* layout = NewLoadedLayout(*Owner, 800, 300, parent);
  layout->SetMaxWidth(600);
  EXPECT_FLOAT_EQ(layout->Width(), 600);
  // The free space is split evenly: (1000 - 600) / 2 = 200.
  EXPECT_FLOAT_EQ(layout->Position().X(), 200);
}

TEST_F(ModelMaxWidth, UpdateLayoutSafeAppliesOnlyMaxWidth) {
  TGridItem* item = AddItem("col-6");
  // Deliberately uneven bounds that a col-6 cell in an 800 wide container would not produce, so
  // any layout of the child would show.
  item->SetBounds(17, 23, 55, 44);
  const auto passes = Layout->GridLayoutCount();
  Layout->UpdateLayoutSafe();
  EXPECT_EQ(item->BoundsRect(), TRectF::FromSize(17, 23, 55, 44));
  EXPECT_EQ(Layout->GridLayoutCount(), passes);
  EXPECT_FALSE(Layout->IsUpdatingLayout());
}

// ---- ValidControls ----

using ModelValidControls = LayoutFixture;

// Indexes a=2, b=0 and c=1 give the order b, c, a. The hidden item and the badge are children too,
// but must be missing from the list.
TEST_F(ModelValidControls, OrderedByIndexWithoutHiddenOrFloatingChildren) {
  TGridItem* a = AddItem("col-6");
  TGridItem* b = AddItem("col-6");
  TGridItem* c = AddItem("col-6");
  TGridItem* hidden = AddItem("col-6");
  SetControlLayoutIndex(a, 2);
  SetControlLayoutIndex(b, 0);
  SetControlLayoutIndex(c, 1);
  hidden->SetVisible(false);
  // At run time a target takes the badge in as its child; put it back in the container.
  auto* badge = new TCorvaneBadge(Owner.get());
  // Must come before SetParent: setting the target afterwards would move the badge out of the
  // container again, and its absence from the list would prove nothing.
  badge->SetTargetControl(a);
  badge->SetParent(Layout);
  Layout->InvalidateControlsCache();
  EXPECT_EQ(Layout->ValidControls(), (std::vector<TControl*>{b, c, a}));
}

// Sorting by the bare number would put a first, as -1 is less than 0. A negative index means no
// place yet and goes behind the indexed children.
TEST_F(ModelValidControls, UnindexedChildrenComeLast) {
  TGridItem* a = AddItem("col-6");
  TGridItem* b = AddItem("col-6");
  a->EnsureData<TCorvaneControlData>().LayoutIndex = -1;
  b->EnsureData<TCorvaneControlData>().LayoutIndex = 0;
  // The indexes were written straight into the records, so the list is dropped by hand before it
  // is read.
  Layout->InvalidateControlsCache();
  EXPECT_EQ(Layout->ValidControls(), (std::vector<TControl*>{b, a}));
}

// ---- Style controller ----

using ModelStyleController = LayoutFixture;

// Follows one link through its life: attaching copies the colours and fires once, a later change
// in the controller arrives by itself, attaching it again does nothing, and deleting it clears the
// link.
TEST_F(ModelStyleController, CopiesColoursAndFiresOnStyleChanged) {
  auto* controller = new TCorvaneStyleController(Owner.get());
  controller->LayoutColors().SetStandardColor(0);
  // The four colours all differ, so a value copied into the wrong property would be noticed.
  controller->LayoutColors().SetHoverColor(0xFF112233);
  controller->LayoutColors().SetClickedColor(0xFF223344);
  controller->LayoutColors().SetEvenRowColor(0xFF334455);
  controller->LayoutColors().SetOddRowColor(0xFF445566);
  // A visible fill set beforehand, so the check can tell "left alone" from "overwritten with 0".
  Layout->Fill().SetColor(0xFF00FF00);
  int fired = 0;
  Layout->SetOnStyleChanged([&](TObject* sender) {
    EXPECT_EQ(sender, Layout);
    ++fired;
  });
  Layout->SetStyleController(controller);
  EXPECT_EQ(Layout->Fill().Color(), 0xFF00FF00U) << "standard colour 0 leaves the fill alone";
  EXPECT_EQ(Layout->HoverColor(), 0xFF112233U);
  EXPECT_EQ(Layout->ClickedColor(), 0xFF223344U);
  EXPECT_EQ(Layout->EvenRowColour(), 0xFF334455U);
  EXPECT_EQ(Layout->OddRowColour(), 0xFF445566U);
  EXPECT_EQ(fired, 1);

  controller->LayoutColors().SetStandardColor(0xFFABCDEF); // the controller notifies
  EXPECT_EQ(Layout->Fill().Color(), 0xFFABCDEFU);
  EXPECT_EQ(fired, 2);

  Layout->SetStyleController(controller);
  EXPECT_EQ(fired, 2) << "the same controller again changes nothing";

  // Deleted while still linked: the container has to drop its pointer, or StyleController would
  // return a dangling one.
  delete controller;
  EXPECT_EQ(Layout->StyleController(), nullptr) << "a destroyed controller is forgotten";
}

} // namespace
} // namespace corvane::testing
