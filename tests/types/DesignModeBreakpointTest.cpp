// The design-mode breakpoint: validation, synchronisation of sibling records and the
// width preview.

#include "CSSTestControl.h"

#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using testing::TCSSTestControl;

// A designing form with three controls that publish records and one plain control.
class DesignModeBreakpoint : public ::testing::Test {
protected:
  // The form frees the controls, which are constructed with it as owner, so the fixture keeps
  // plain pointers to them. The counting handlers are attached last, so nothing raised during the
  // set-up is counted. Each change handler captures its own i by value and thus counts for one
  // record only.
  DesignModeBreakpoint() {
    form->SetDesigning(true);
    for (auto*& control : controls) {
      control = new TCSSTestControl(form.get());
      control->SetParent(form.get());
    }
    plain = new TControl(form.get());
    plain->SetParent(form.get());
    form->SetOnResize([this](TObject*) { ++resizes; });
    for (int i = 0; i < 3; ++i) controls[i]->CorvaneCSS().SetOnChange([this, i](TObject*) { ++changes[i]; });
  }
  TCorvaneCSS& css(int i) { return controls[i]->CorvaneCSS(); }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TCSSTestControl* controls[3] = {};
  TControl* plain = nullptr;
  int resizes = 0;
  int changes[3] = {};
};

// A value is trimmed and lower-cased before it is stored: " SM " becomes "sm" and sets the form's
// width to 767. The record that is set copies the stored form to the other two records.
TEST_F(DesignModeBreakpoint, NormalisesAndPreviewsEachBreakpoint) {
  struct TCase {
    std::string Value;
    std::string Stored;
    int Width;
  };
  const TCase cases[] = {{"xs", "xs", 575},   {" SM ", "sm", 767},      {"Md", "md", 991},
                         {"lg", "lg", 1199}, {"\txl\n", "xl", 1399}, {"XXL", "xxl", 1920}};
  // The rows share one form, and each differs from the row before it in both name and width. The
  // totals after the loop depend on this: a repeated row would add neither a notification nor a
  // resize.
  for (const auto& [value, stored, width] : cases) {
    css(0).SetDesignModeBreakpoint(value);
    EXPECT_EQ(css(0).DesignModeBreakpoint(), stored) << value;
    EXPECT_EQ(form->Width(), width) << value;
    EXPECT_EQ(css(1).DesignModeBreakpoint(), stored) << value;
    EXPECT_EQ(css(2).DesignModeBreakpoint(), stored) << value;
  }
  EXPECT_EQ(changes[0], 6);
  EXPECT_EQ(changes[1] + changes[2], 0); // siblings only store
  EXPECT_EQ(resizes, 6);                  // one width change per breakpoint
}

// A valid value is set first, so that the checks at the end can tell "kept the old value" from
// "was cleared".
TEST_F(DesignModeBreakpoint, RejectsUnknownNamesWithTheValueAsGiven) {
  css(0).SetDesignModeBreakpoint("md");
  // Near misses: a name cut short or run on, a blank or a control character inside rather than at
  // the ends, bytes outside ASCII, and a long string that the message must carry uncut.
  const std::string cases[] = {"x", "xxxl", "m d", "mdx", "MD.", "\xEF\xBD\x8D\xEF\xBD\x84", "md\x01x",
                               std::string(10000, 'l')};
  for (const std::string& value : cases) {
    try {
      css(0).SetDesignModeBreakpoint(value);
      ADD_FAILURE() << value;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid breakpoint value: " + value +
                                           ". Valid values are: xs, sm, md, lg, xl, xxl, or empty string.");
    }
  }
  EXPECT_EQ(css(0).DesignModeBreakpoint(), "md");
  EXPECT_EQ(css(1).DesignModeBreakpoint(), "md");
  // The one notification belongs to the valid "md" at the start; the rejected values add none.
  EXPECT_EQ(changes[0], 1);
}

// The comparison is made on the normalised value: " LG" becomes "lg", equals what is stored, and
// ends there without a notification or a resize.
TEST_F(DesignModeBreakpoint, SameValueTwiceNotifiesOnce) {
  css(0).SetDesignModeBreakpoint("lg");
  css(0).SetDesignModeBreakpoint(" LG");
  EXPECT_EQ(changes[0], 1);
  EXPECT_EQ(resizes, 1);
}

// Blanks trim to the empty string, which is valid and clears all three records. The form keeps the
// 767 that "sm" gave it. The second set goes through record 1, so record 0 still has only the
// notification from its own set.
TEST_F(DesignModeBreakpoint, EmptyIsSynchronisedWithoutAWidthChange) {
  css(0).SetDesignModeBreakpoint("sm");
  css(1).SetDesignModeBreakpoint("  ");
  EXPECT_EQ(css(0).DesignModeBreakpoint(), "");
  EXPECT_EQ(css(2).DesignModeBreakpoint(), "");
  EXPECT_EQ(form->Width(), 767);
  EXPECT_EQ(changes[1], 1);
  EXPECT_EQ(changes[0], 1);
}

// Outside design mode the setter returns before it validates, which is why "bogus" does not throw
// here.
TEST_F(DesignModeBreakpoint, AtRunTimeItStaysEmptyAndRaisesNothing) {
  form->SetDesigning(false);
  for (const char* value : {"md", "bogus", ""}) {
    css(0).SetDesignModeBreakpoint(value);
    EXPECT_EQ(css(0).DesignModeBreakpoint(), "");
  }
  EXPECT_EQ(changes[0], 0);
  EXPECT_EQ(resizes, 0);
  // A record without an owner has nothing to take a design mode from and acts as at run time.
  TCorvaneCSS ownerless(nullptr);
  ownerless.SetDesignModeBreakpoint("md");
  EXPECT_EQ(ownerless.DesignModeBreakpoint(), "");
}

TEST_F(DesignModeBreakpoint, TheInternalSetterOnlyStores) {
  css(0).SetDesignModeBreakpointInternal("anything");
  EXPECT_EQ(css(0).DesignModeBreakpoint(), "anything");
  EXPECT_EQ(css(1).DesignModeBreakpoint(), "");
  EXPECT_EQ(changes[0], 0);
  EXPECT_EQ(resizes, 0);
  // The flag is down again: a normal set validates.
  EXPECT_THROW(css(0).SetDesignModeBreakpoint("anything else"), Exception);
}

// The preview goes to the control that owns the record's control, ahead of the form around it: the
// frame becomes 991 wide while the form stays at its initial 640.
TEST_F(DesignModeBreakpoint, AnOwningControlTakesThePreview) {
  // A frame: a control that owns the controls on it.
  auto* frame = new TControl(form.get());
  frame->SetParent(form.get());
  auto* inner = new TCSSTestControl(frame);
  inner->SetParent(frame);
  inner->CorvaneCSS().SetDesignModeBreakpoint("md");
  EXPECT_EQ(frame->Width(), 991.0f);
  EXPECT_EQ(form->Width(), 640);
  // Siblings are the frame's components only.
  EXPECT_EQ(css(0).DesignModeBreakpoint(), "");
}

// Design mode is set on the control itself, as it has neither owner nor parent to get it from. The
// value is accepted and stored, but the control does not resize itself in place of a container.
TEST_F(DesignModeBreakpoint, AnUnparentedControlPreviewsNothing) {
  TCSSTestControl loose(nullptr);
  loose.SetDesigning(true);
  loose.CorvaneCSS().SetDesignModeBreakpoint("md");
  EXPECT_EQ(loose.CorvaneCSS().DesignModeBreakpoint(), "md");
  EXPECT_EQ(loose.Width(), 0.0f);
}

// The answer is worked out for the given record on each call: false while the value is empty, true
// after "xl", and false again once the form leaves design mode, with no further set in between.
TEST_F(DesignModeBreakpoint, IsStoredOnlyInDesignModeAndWhenSet) {
  const TPropertyInfo* property = TCorvaneCSS::StaticClassInfo().FindProperty("DesignModeBreakpoint");
  ASSERT_NE(property, nullptr);
  EXPECT_FALSE(property->IsStored(css(0)));
  css(0).SetDesignModeBreakpoint("xl");
  EXPECT_TRUE(property->IsStored(css(0)));
  form->SetDesigning(false);
  EXPECT_FALSE(property->IsStored(css(0)));
}

} // namespace
} // namespace corvane
