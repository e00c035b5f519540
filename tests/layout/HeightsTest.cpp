// Child heights: resolution by request, default and kind, heights written in class strings,
// the height classes (percentages, pixels, viewport shares, h-auto, min-vh-100, mh-100) and
// the advanced buttons whose height the container imposes.

#include "HeightsTestDoubles.h"

#include <corvane/layout/ControlData.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Memo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvane::testing {
namespace {

using ChildHeights = LayoutFixture;

// ResolveChildHeight takes the number as it stands, so h-48 and h-48px both give 48 and vh-25
// gives 25, not a share of anything. Only the first height class counts: in "h-abc h-40" the
// unreadable class settles the matter and the default 32 comes back, not 40. mh-100 takes part as
// well, which is why it beats the later h-20.
TEST_F(ChildHeights, OtherControlsReadTheFirstHeightInTheirClassString) {
  struct {
    const char* Classes;
    float Height;
  } const cases[] = {
      {"col-6 vh-25", 25},   {"col-6 h-auto", 32},   {"h-48px", 48},     {"h-48", 48},
      {"col-6", 32},         {"h-12.5px m-1", 12.5}, {"h-0", 32},        {"h-abc h-40", 32},
      {"mh-100 h-20", 100}, {"h-.px", 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Classes);
    TGridItem* item = AddItem("");
    item->CorvaneCSS().ParseCSSString(c.Classes);
    EXPECT_EQ(Layout->ResolveChildHeight(item), c.Height);
    // Deleting the item in the loop leaves the container empty for the next case.
    delete item;
  }
}

// A pixel height no Single can hold is no height: it is passed over as any unreadable class
// is, so that the class parser and form files (which refuse it) agree.
TEST_F(ChildHeights, AHeightBeyondAnySingleIsPassedOver) {
  Layout->SetRestrictToCorvane(false); // a plain label too
  // The three kinds stand for different routes to a height: a plain label, a button whose height
  // the container can impose, and a memo.
  const std::vector<TControl*> children = {new TLabel(Owner.get()), new TCorvaneAdvancedButton(Owner.get()),
                                           new TMemo(Owner.get())};
  for (TControl* child : children) {
    child->SetParent(Layout);
    // 1e39 is beyond the largest finite Single, about 3.4e38, so converting it unchecked would
    // give infinity. Both the h- and the vh- spelling have to be passed over.
    Layout->GetControlCorvaneCSS(child)->ParseCSSString("col-12 h-1e39px vh-1e39px");
  }
  Layout->ForceRefresh();
  for (TControl* child : children) {
    SCOPED_TRACE(child->ClassName());
    EXPECT_TRUE(std::isfinite(child->Height()));
    // The bound also catches a height that is finite but absurdly large, which isfinite alone
    // would let through.
    EXPECT_LT(child->Height(), 1000);
  }
  EXPECT_TRUE(std::isfinite(Layout->Height()));
}

// Walks down the precedence on one item whose class asks for 60 throughout. A forced default of 32
// beats the class, and a requested height of 75 beats even the forced default.
TEST_F(ChildHeights, RequestsWinOverEverythingAndDefaultsOverKinds) {
  TGridItem* item = AddItem("h-60px");
  EXPECT_EQ(Layout->ResolveChildHeight(item), 60);
  Layout->SetForceDefaultHeight(true);
  EXPECT_EQ(Layout->ResolveChildHeight(item), 32);
  Layout->SetChildControlHeight(item, 75);
  EXPECT_EQ(Layout->ResolveChildHeight(item), 75);
  Layout->ClearChildControlHeight(item);
  Layout->SetForceDefaultHeight(false);
  // A default other than 32 needs no forcing: h-60px is still in the class string, yet 40 comes
  // back.
  Layout->SetDefaultControlHeight(40);
  EXPECT_EQ(Layout->ResolveChildHeight(item), 40);
}

TEST_F(ChildHeights, KindsKnownByClassName) {
  auto* circle = new TCorvaneProgressCircle(Owner.get());
  circle->SetHeight(64);
  circle->SetParent(Layout);
  // The circle's own 64 is ignored and a fixed 120 is used, until align-middle below makes its
  // current height count.
  EXPECT_EQ(Layout->ResolveChildHeight(circle), 120);
  circle->CorvaneCSS().ParseCSSString("col-6 align-middle");
  // The comparison reads the current height instead of 64, since a layout pass may have resized
  // the circle after it joined the container.
  EXPECT_EQ(Layout->ResolveChildHeight(circle), circle->Height());

  auto* panel = new TCorvaneAdvancedPanel(Owner.get());
  panel->SetParent(Layout);
  panel->SetHeight(230);
  EXPECT_EQ(Layout->ResolveChildHeight(panel), 230);

  auto* button = new TCorvaneAdvancedButton(Owner.get());
  button->SetParent(Layout);
  button->CorvaneCSS().ParseCSSString("h-90px");
  // Only this resolution step ignores h-90px. The class is still applied to a button in a full
  // pass, as the test of buttons left alone shows.
  EXPECT_EQ(Layout->ResolveChildHeight(button), 32) << "an advanced button goes by the default";
}

// With a default of 44 the container imposes its height on the button and switches
// MaintainIntrinsicHeight off, both when the button joins and again at a later pass.
TEST_F(ChildHeights, ControlledButtonsAreTakenOverAgainAtEveryPass) {
  Layout->SetDefaultControlHeight(44);
  auto* button = new TCorvaneAdvancedButton(Owner.get());
  button->SetHeight(20);
  EXPECT_EQ(button->Height(), 40) << "the button keeps its own height outside a layout";
  button->SetParent(Layout);
  EXPECT_FALSE(button->MaintainIntrinsicHeight());
  EXPECT_EQ(button->Height(), 44);
  // Undoes the takeover by hand, so that the refresh has something to correct; without this the
  // last two checks would pass even if the pass did nothing.
  button->SetMaintainIntrinsicHeight(true);
  button->SetHeight(70);
  Layout->ForceRefresh();
  EXPECT_FALSE(button->MaintainIntrinsicHeight());
  EXPECT_EQ(button->Height(), 44);
}

TEST_F(ChildHeights, AButtonTheLayoutLeavesAloneKeepsItsSizeUnlessAHeightClassSpeaks) {
  auto* plain = new TCorvaneAdvancedButton(Owner.get());
  plain->CorvaneCSS().ParseCSSString("col-6 btn btn-primary");
  // The large size gives the button a height of 48 of its own, which differs from the default 32
  // and so shows whether the container stepped in.
  plain->SetButtonSize(TCorvaneButtonSize::bsLarge);
  plain->SetParent(Layout);
  auto* tall = new TCorvaneAdvancedButton(Owner.get());
  tall->CorvaneCSS().ParseCSSString("col-6 h-90px btn btn-primary");
  tall->SetParent(Layout);
  Layout->ForceRefresh();
  EXPECT_TRUE(plain->MaintainIntrinsicHeight()) << "a default height of 32 takes over nothing";
  EXPECT_EQ(plain->Height(), 48);
  EXPECT_EQ(tall->Height(), 90);
}

struct TDefaultClassCase {
  const char* Before;
  bool ForceOverride;
  const char* After;
};

// An empty string receives the default classes, while other classes are left alone unless the
// override is forced. Forcing puts the defaults in front of btn btn-primary, but a string that
// already holds a column class, such as col-4, gains nothing and only loses its extra blanks.
TEST_F(ChildHeights, DefaultClassesGoToControlsWithoutClasses) {
  const TDefaultClassCase cases[] = {
      {"", false, "col-xs-12 col-sm-12 col-md-6 col-lg-12 col-xl-3"},
      {"btn btn-primary", false, "btn btn-primary"},
      {"btn btn-primary", true, "col-xs-12 col-sm-12 col-md-6 col-lg-12 col-xl-3 btn btn-primary"},
      {"  col-4   m-1 ", true, "col-4 m-1"},
  };
  for (const TDefaultClassCase& c : cases) {
    SCOPED_TRACE(c.Before);
    TGridItem* item = AddItem("");
    item->CorvaneCSS().ParseCSSString(c.Before);
    Layout->ApplyDefaultCSSClasses(item, c.ForceOverride);
    EXPECT_EQ(item->CorvaneCSS().CSSClasses(), c.After);
    delete item;
  }
}

TEST_F(ChildHeights, LargeSpanByKindOfControl) {
  EXPECT_EQ(Layout->GetDefaultLargeSpan(nullptr), 12);
  TGridItem item(nullptr);
  EXPECT_EQ(Layout->GetDefaultLargeSpan(&item), 12);
  TCorvaneAdvancedButton button(nullptr);
  EXPECT_EQ(Layout->GetDefaultLargeSpan(&button), 3);
  TCorvaneAdvancedPanel panel(nullptr);
  EXPECT_EQ(Layout->GetDefaultLargeSpan(&panel), 12);
}

// ---- Height classes ----

struct THeightClassCase {
  std::vector<std::string> Tokens;
  float InnerHeight;
  float Height; // expected; the child starts 33 high
};

// Here the height classes are applied, not just resolved, so h-50 is a share of the container: 196
// of 400, which is 4 less than half. Bad values such as h-101, h--5 and h-abc leave the child at
// 33. mh-100 alone changes nothing because 33 is under the limit, but it cuts h-500px down to 400.
TEST_F(ChildHeights, HeightClassesInAContainer) {
  const THeightClassCase cases[] = {
      {{"h-100"}, 300, 300},
      {{"h-100", "my-2"}, 300, 284},
      {{"h-25", "my-3"}, 400, 76},
      {{"h-50"}, 400, 196},
      {{"h-33"}, 400, 128},
      {{"h-75"}, 400, 400},
      {{"h-5"}, 100, 10},
      {{"h-0"}, 400, 1},
      {{"h-101"}, 400, 33},
      {{"h--5"}, 400, 33},
      {{"h-abc"}, 400, 33},
      {{"h-12.5px"}, 400, 12.5},
      {{"H-20PX"}, 400, 20},
      {{"h--3px"}, 400, 33},
      {{"vh-48px"}, 400, 48},
      {{"h-auto"}, 400, 32},
      {{"h-20px", "h-30px"}, 400, 30},
      {{"mh-100"}, 400, 33},
      {{"h-500px", "mh-100"}, 400, 400},
      {{"h-50"}, 1, 33},
  };
  for (const THeightClassCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Tokens) + " in " + std::to_string(c.InnerHeight));
    Layout->SetHeight(c.InnerHeight);
    TGridItem* item = AddItem("");
    // 33 differs from the default 32, so a child left untouched can be told from one that h-auto
    // set to 32.
    item->SetHeight(33);
    // When two heights are given the last one wins here, 30 for h-20px h-30px, whereas
    // ResolveChildHeight goes by the first.
    Layout->ApplyHeightClassTokens(item, c.Tokens);
    EXPECT_FLOAT_EQ(item->Height(), c.Height);
    delete item;
  }
}

TEST_F(ChildHeights, PercentHeightOutsideAContainerIsAPlainShare) {
  auto* host = new TControl(Owner.get());
  host->SetBounds(0, 0, 300, 210);
  // The padding leaves 210 - 5 - 5 = 200, and h-50 takes exactly half, 100, without the 4 taken
  // off inside a container.
  host->Padding().SetBounds(0, 5, 0, 5);
  auto* item = new TGridItem(Owner.get());
  item->SetParent(host);
  Layout->ApplyHeightClassTokens(item, {"h-50"});
  EXPECT_EQ(item->Height(), 100);
}

TEST_F(ChildHeights, ViewportShareTakesTheSpaceBelowWhatIsAbove) {
  Layout->SetHeight(468);
  TGridItem* above = AddItem("");
  TGridItem* item = AddItem("");
  above->SetBounds(0, 0, 100, 60);
  item->SetBounds(0, 100, 100, 40);
  // The item first moves up to the bottom of the child above plus the row spacing, 60 + 8 = 68.
  // That leaves 468 - 68 = 400 below, and half of it is 200.
  Layout->ApplyHeightClassTokens(item, {"vh-50"});
  EXPECT_EQ(item->Position().Y(), 68);
  EXPECT_EQ(item->Height(), 200);
  const auto* data = item->FindData<TCorvaneControlData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->LastVHPercentage, 50);
  EXPECT_EQ(data->LastVHPosition, 68);
  EXPECT_EQ(data->LastVHHeight, 200);
}

// A resize forgets what viewport class each child last had, also for a child that arrived
// remembering one from another container.
TEST_F(ChildHeights, AResizeForgetsViewportMemory) {
  const auto expectForgotten = [](const TGridItem* Child) {
    const auto* data = Child->FindData<TCorvaneControlData>();
    EXPECT_EQ(data->LastVHPercentage, -1);
    EXPECT_EQ(data->LastVHPosition, -1);
    EXPECT_EQ(data->LastVHHeight, -1);
  };
  Layout->SetHeight(468);
  auto* other = new TCorvaneLayout(Owner.get());
  other->SetBounds(0, 0, 300, 400);
  TGridItem* arrival = AddItem("", 32, other);
  other->ApplyHeightClassTokens(arrival, {"vh-25"});
  arrival->SetParent(Layout);
  // Confirms that the memory survived the move between containers; otherwise the check after the
  // resize would prove nothing.
  ASSERT_EQ(arrival->FindData<TCorvaneControlData>()->LastVHPercentage, 25);
  Layout->SetWidth(Layout->Width() + 50);
  expectForgotten(arrival);

  TGridItem* item = AddItem("");
  Layout->ApplyHeightClassTokens(item, {"vh-50"});
  ASSERT_EQ(item->FindData<TCorvaneControlData>()->LastVHPercentage, 50);
  Layout->SetWidth(Layout->Width() + 50);
  expectForgotten(item);
}

TEST_F(ChildHeights, MinimumViewportHeightNeverShrinks) {
  Layout->SetHeight(300);
  TGridItem* below = AddItem("");
  TGridItem* item = AddItem("");
  item->SetBounds(0, 0, 100, 40);
  below->SetBounds(0, 200, 100, 40);
  Layout->ApplyHeightClassTokens(item, {"min-vh-100"});
  // The child below starts at 200, and 200 - 8 = 192.
  EXPECT_EQ(item->Height(), 192) << "up to the child below, less the row spacing";
  item->SetHeight(250);
  below->SetBounds(0, 255, 100, 20);
  Layout->ApplyHeightClassTokens(item, {"min-vh-100"});
  EXPECT_EQ(item->Height(), 300) << "nothing below it: the space down to the container's bottom";
  item->SetHeight(310);
  Layout->ApplyHeightClassTokens(item, {"min-vh-100"});
  // Filling the container would mean 300, which is less than the item already has, so its height
  // stays.
  EXPECT_EQ(item->Height(), 310);
}

TEST_F(ChildHeights, AnAdvancedPanelWithAutoHeightKeepsItsClassesUnapplied) {
  auto* panel = new TCorvaneAdvancedPanel(Owner.get());
  panel->SetParent(Layout);
  panel->SetAutoHeight(true);
  panel->CorvaneCSS().ParseCSSString("m-3 h-200px");
  // Margins and height are set after the classes are parsed, so the checks show what
  // ApplyCorvaneToControl alone does: m-3 and h-200px must leave both untouched.
  panel->Margins().SetBounds(1, 1, 1, 1);
  panel->SetHeight(77);
  Layout->ApplyCorvaneToControl(panel);
  EXPECT_EQ(panel->Margins().Rect(), (TRectF{1, 1, 1, 1}));
  EXPECT_EQ(panel->Height(), 77);
}

} // namespace
} // namespace corvane::testing
