// Class application: margins and paddings in spacing steps, automatic margins, alignment
// marks, pull lists, the container's own padding and how a child's record is found.

#include "ModelTestSupport.h"

#include <corvane/layout/ControlData.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Text.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// A plain parent that is not a container: classes applied to its child take their
// reference size from it and no pass ever moves the child.
class ClassApplication : public LayoutFixture {
protected:
  // The sizes set the free space that the tests work with: 500 - 100 leaves 400 across and 300 -
  // 40 leaves 260 down.
  ClassApplication() {
    Host = new TControl(Owner.get());
    Host->SetBounds(0, 0, 500, 300);
    Child = new TGridItem(Owner.get());
    Child->SetBounds(0, 0, 100, 40);
    Child->SetParent(Host);
  }

  // Parsing replaces the record's classes, but margins and paddings from an earlier call stay on
  // the child wherever the new classes do not set them. Tests that apply several strings therefore
  // reset the sides in between.
  void Apply(std::string_view Classes) {
    Child->CorvaneCSS().ParseCSSString(Classes);
    Layout->ApplyCorvaneToControl(Child);
  }

  TControl* Host = nullptr;
  TGridItem* Child = nullptr;
};

struct TSpacingCase {
  const char* Classes;
  TRectF Margins;  // Left, Top, Right, Bottom
  TRectF Paddings; // Left, Top, Right, Bottom
};

TEST_F(ClassApplication, SpacingStepsSetMarginsAndPaddingsAndIgnoreBadSteps) {
  // A step is worth 4 pixels, so 1 can never come from a class and marks a side that was not set.
  const TRectF untouched{1, 1, 1, 1};
  // Steps run from 0 to 5 and classes apply from left to right, each overwriting the sides it
  // names. In "mx-2 ml-5" left and right become 8, then left becomes 20, while top and bottom keep
  // their 1. In "py-5 pl-1 pr-6" the last step is out of range, so right stays 1.
  const TSpacingCase cases[] = {
      {"m-3", {12, 12, 12, 12}, untouched},
      {"m-6", untouched, untouched},
      {"m-10", untouched, untouched},
      {"mt-2 my-1", {1, 4, 1, 4}, untouched},
      {"m-2 mt-0", {8, 0, 8, 8}, untouched},
      {"mx-2 ml-5", {20, 1, 8, 1}, untouched},
      {"M-1 MB-2", {4, 4, 4, 8}, untouched},
      {"m--1 mt-1-2 mt-x m-", untouched, untouched},
      {"p-1", untouched, {4, 4, 4, 4}},
      {"px-2 pt-3 pb-0", untouched, {8, 12, 8, 0}},
      {"py-5 pl-1 pr-6", untouched, {4, 20, 1, 20}},
  };
  for (const TSpacingCase& c : cases) {
    SCOPED_TRACE(c.Classes);
    Child->Margins().SetBounds(1, 1, 1, 1);
    Child->Padding().SetBounds(1, 1, 1, 1);
    Apply(c.Classes);
    EXPECT_EQ(Child->Margins().Rect(), c.Margins);
    EXPECT_EQ(Child->Padding().Rect(), c.Paddings);
  }
}

TEST_F(ClassApplication, AutomaticMarginsShareTheFreeSpaceOfTheParent) {
  // The 400 free pixels are split into 200 on each side.
  Apply("mx-auto");
  EXPECT_EQ(Child->Margins().Rect(), (TRectF{200, 0, 200, 0}));

  // Without this reset the 200s from the first call would remain and hide that the column class
  // keeps centring from happening.
  Child->Margins().SetBounds(0, 0, 0, 0);
  Apply("col-6 mx-auto");
  EXPECT_EQ(Child->Margins().Rect(), (TRectF{0, 0, 0, 0})) << "a column class keeps horizontal centring off";

  // A single automatic side takes all of the free height, 300 - 40, while my-auto below halves the
  // same 260.
  Apply("mt-auto");
  EXPECT_EQ(Child->Margins().Top(), 260);

  Child->Margins().SetBounds(0, 0, 0, 0);
  Apply("my-auto");
  EXPECT_EQ(Child->Margins().Rect(), (TRectF{0, 130, 0, 130}));

  // A fixed margin on the opposite side counts as used space: 300 - 40 - 10 leaves 250.
  Child->Margins().SetBounds(0, 0, 0, 10);
  Apply("mt-auto");
  EXPECT_EQ(Child->Margins().Top(), 250);
}

TEST_F(ClassApplication, VerticalAlignmentClassesMarkTheChildAndSetItsRecord) {
  struct {
    const char* Classes;
    TCorvaneVerticalAlign Align;
  } const cases[] = {
      {"align-baseline", TCorvaneVerticalAlign::vaTop},
      {"align-middle", TCorvaneVerticalAlign::vaCenter},
      {"ALIGN-BOTTOM", TCorvaneVerticalAlign::vaBottom},
      {"align-top", TCorvaneVerticalAlign::vaTop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Classes);
    Apply(c.Classes);
    EXPECT_EQ(Child->CorvaneCSS().VerticalAlign(), c.Align);
    // The mark is the class itself in lower case. It keeps align-baseline apart from align-top,
    // although both set vaTop in the record.
    EXPECT_EQ(GetControlExtraStr(Child), LowerCaseAscii(c.Classes));
  }
  // The last case of the loop left align-top behind. A later alignment class replaces the mark,
  // but classes without one leave it standing.
  Apply("text-center col-6");
  EXPECT_EQ(GetControlExtraStr(Child), "align-top") << "the mark is never cleared";
}

TEST_F(ClassApplication, CentreBlockAndClearfix) {
  Child->Margins().SetBounds(3, 3, 3, 3);
  Apply("center-block");
  // The reference is the layout's width of 800, giving 350, and not the host's 500, which mx-auto
  // uses and which would give 200.
  EXPECT_EQ(Child->Position().X(), (800 - 100) / 2.0F) << "centred in the container";
  Apply("clearfix");
  EXPECT_EQ(Child->Margins().Rect(), (TRectF{0, 0, 0, 0}));
}

TEST_F(ClassApplication, APlainControlGetsOneRecordKeptForIt) {
  auto* plain = new TControl(Owner.get());
  plain->SetParent(Host);
  // A plain control brings no record, so the first lookup makes one and ties its change event to
  // this layout. Later lookups must return the same object, or classes set through an earlier
  // pointer would be lost.
  TCorvaneCSS* first = Layout->GetControlCorvaneCSS(plain);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->CSSClasses(), "");
  EXPECT_EQ(Layout->GetControlCorvaneCSS(plain), first);
  EXPECT_TRUE(first->OnChange() == TNotifyEvent(Layout, &TCorvaneLayout::HandleChildCSSChange));

  first->ParseCSSString("m-2");
  Layout->ApplyCorvaneToControl(plain);
  EXPECT_EQ(plain->Margins().Rect(), (TRectF{8, 8, 8, 8}));
}

TEST_F(ClassApplication, LookupReplacesAnotherHandlerAndFindsTheContainer) {
  bool called = false;
  Child->CorvaneCSS().SetOnChange([&](TObject*) { called = true; });
  // The lookup has a side effect: it points the record's change event at the layout, so the
  // handler set above is dropped and the parse below does not reach it.
  EXPECT_EQ(Layout->GetControlCorvaneCSS(Child), &Child->CorvaneCSS());
  Child->CorvaneCSS().ParseCSSString("col-6");
  EXPECT_FALSE(called);

  // This static lookup starts from the child's parent and gives null when that is no container,
  // whereas the layout's own lookup just above accepts any child.
  EXPECT_EQ(TCorvaneLayout::GetCorvaneCSSForControl(Child), nullptr) << "the host is no container";
  TGridItem* inside = AddItem("col-6");
  EXPECT_EQ(TCorvaneLayout::GetCorvaneCSSForControl(inside), &inside->CorvaneCSS());
}

TEST_F(ClassApplication, NothingIsAppliedDuringAMousePress) {
  // The clock is not advanced afterwards, so the press is still in progress when the classes are
  // applied.
  Layout->MouseDown(TMouseButton::mbLeft, {}, 1, 1);
  Apply("m-3");
  EXPECT_EQ(Child->Margins().Rect(), (TRectF{0, 0, 0, 0}));
}

TEST_F(ClassApplication, TheContainerTakesOnlyThePaddingOfItsOwnRecord) {
  // p-2 sets all four sides to 8 and pt-1 then lowers the top to 4. The m-3 is passed over.
  Layout->CorvaneCSS().ParseCSSString("p-2 m-3 pt-1");
  Layout->ApplyOwnPaddingClasses();
  EXPECT_EQ(Layout->Padding().Rect(), (TRectF{8, 4, 8, 8}));
  EXPECT_EQ(Layout->Margins().Rect(), (TRectF{0, 0, 0, 0}));
}

// ---- In the container: pulls, paddings after the pass, width limits ----

using ClassesInContainer = LayoutFixture;

TEST_F(ClassesInContainer, PaddingLeftAndRightAreResetByThePass) {
  TGridItem* item = AddItem("col-6 p-1");
  Layout->ForceRefresh();
  EXPECT_EQ(item->Padding().Rect(), (TRectF{4, 4, 4, 4})) << "the realign after a refresh applies classes";
  // A pass on its own clears left and right and leaves top and bottom, so the result depends on
  // whether classes or a pass came last.
  Layout->PerformGridLayout();
  EXPECT_EQ(item->Padding().Rect(), (TRectF{0, 4, 0, 4}));
}

TEST_F(ClassesInContainer, AChildNoLongerPulledLeftIsPlacedAtTheCursor) {
  TGridItem* first = AddItem("col-6");
  TGridItem* pulled = AddItem("col-6 pull-left");
  Layout->ForceRefresh();
  // A child pulled left is placed before its earlier sibling, which moves to 400, half of the 800.
  EXPECT_EQ(pulled->Position().X(), 0);
  EXPECT_EQ(first->Position().X(), 400);

  pulled->CorvaneCSS().SetCSSClasses("col-6");
  Layout->ForceRefresh();
  EXPECT_EQ(first->Position().X(), 0);
  EXPECT_EQ(pulled->Position().X(), 400);
}

TEST_F(ClassesInContainer, WidthLimitsReadPercentagesAndPixels) {
  struct {
    const char* Classes;
    float Width;
  } const cases[] = {
      {"col-1 min-w-50", 400},          // half of the container's 800
      {"col-1 min-w-150", 66.6667F},    // beyond 100 percent: ignored
      {"col-1 min-w-150px", 150},
      {"col-6 max-w-25", 200},
      {"col-6 mw-100", 400},            // no wider than the container
      {"col-6 min-w-300px max-w-200px", 200},
      {"col-6 min-w-abcpx max-w-0px", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Classes);
    TGridItem* item = AddItem("");
    item->CorvaneCSS().ParseCSSString(c.Classes);
    Layout->ForceRefresh();
    EXPECT_NEAR(item->Width(), c.Width, 0.001);
    // Removed before the next case, so that each item is laid out alone in the container.
    delete item;
  }
}

} // namespace
} // namespace corvane::testing
