// Family controls: default heights, records, registration, and the label's wrap and height
// handling measured with fixed text metrics.

#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Form.h>
#include <corvane/theme/StyleController.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace corvane::testing {
namespace {

struct TKindCase {
  const char* ClassName;
  float DefaultHeight;
};

TEST(FamilyControls, KindsHaveTheirDefaultHeightsAndAreCreatableFromForms) {
  // The heights are the controls' published defaults. A new kind needs a row here as well as its
  // registration.
  const TKindCase cases[] = {{"TCorvaneLabel", 24},  {"TCorvaneButton", 38},    {"TCorvaneEdit", 38},
                             {"TCorvaneMemo", 80},   {"TCorvaneRectangle", 50}, {"TCorvanePanel", 100}};
  TComponent owner(nullptr);
  for (const TKindCase& c : cases) {
    SCOPED_TRACE(c.ClassName);
    TComponent* created = ClassRegistry().CreateComponent(c.ClassName, &owner);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), c.ClassName);
    // A property value carries its type, so the float is widened to double here and the -1 below
    // is spelled as a 64-bit integer. LayoutIndex starts at -1.
    EXPECT_EQ(GetPropertyValue(*created, "DefaultHeight"), TPropertyValue(static_cast<double>(c.DefaultHeight)));
    EXPECT_EQ(GetPropertyValue(*created, "LayoutIndex"), TPropertyValue(std::int64_t{-1}));
    EXPECT_TRUE(HasPublishedProperty(*created, "CorvaneCSS", TPropertyKind::Object));
  }
  // The layout is only checked for registration, since it is not one of the kinds in the height
  // table.
  EXPECT_NE(ClassRegistry().FindClass("TCorvaneLayout"), nullptr);
}

TEST(FamilyControls, AssigningARecordCopiesIt) {
  TCorvaneButton a(nullptr);
  TCorvaneButton b(nullptr);
  a.CorvaneCSS().SetCSSClasses("col-6 m-1");
  b.SetCorvaneCSS(a.CorvaneCSS());
  EXPECT_EQ(b.CorvaneCSS().CSSClasses(), "col-6 m-1");
  // Changing the source after the assignment is what tells a copy from a shared record; comparing
  // right after SetCorvaneCSS would pass either way.
  a.CorvaneCSS().SetCSSClasses("col-4");
  EXPECT_EQ(b.CorvaneCSS().CSSClasses(), "col-6 m-1") << "each control keeps its own record";
  EXPECT_NE(&a.CorvaneCSS(), &b.CorvaneCSS());
}

// ---- The label ----

class FamilyLabel : public ::testing::Test {
protected:
  FamilyLabel() {
    Label = new TCorvaneLabel(Owner.get());
    Label->TextSettings().Font().SetSize(12);
    // Ten characters of 6 px fit in 60. "aaaa bbbb" takes 54, and adding " cccc" would need 84, so
    // the sample text breaks into two lines.
    Label->SetWidth(60);
  }

  // Declaration order matters: the metrics and the clock are in place before Owner and the label
  // are made, and go away after them.
  TFixedTextMetrics Metrics; // characters 6 px wide, lines 14.4 px high at size 12
  TScopedVirtualClock Clock;
  std::unique_ptr<TComponent> Owner = std::make_unique<TComponent>(nullptr);
  // Owned by Owner, so it is not deleted here.
  TCorvaneLabel* Label = nullptr;
};

TEST_F(FamilyLabel, WrappedTextOutsideALayoutSetsTheHeight) {
  Label->SetText("aaaa bbbb cccc"); // two lines of 14.4 at width 60
  Label->CorvaneCSS().SetCSSClasses("text-wrap");
  EXPECT_TRUE(Label->WordWrap());
  // Lines are counted as Ceil(text height / font size) = Ceil(28.8 / 12) = 3, each as
  // high as "A" (14.4), plus 5.
  EXPECT_NEAR(Label->Height(), 3 * 14.4 + 5, 0.01);

  // The default height acts as a lower limit: the text asks for 48.2, less than 100, so 100 wins.
  // With the initial default of 24 the text's height won.
  Label->SetDefaultHeight(100);
  Label->UpdateWrapHeight();
  EXPECT_FLOAT_EQ(Label->Height(), 100);
}

TEST_F(FamilyLabel, InsideALayoutTheLayoutDecidesTheHeight) {
  auto* layout = new TCorvaneLayout(Owner.get());
  layout->SetBounds(0, 0, 600, 400);
  Label->SetParent(layout);
  Label->SetText("aaaa bbbb cccc");
  Label->CorvaneCSS().SetCSSClasses("text-wrap");
  // Whatever height the layout settled on is the expected one; the test does not fix its value,
  // only that UpdateWrapHeight leaves it alone.
  const float given = Label->Height();
  Label->UpdateWrapHeight();
  EXPECT_FLOAT_EQ(Label->Height(), given);
  EXPECT_GT(std::abs(given - (3 * 14.4F + 5)), 1) << "not the height the label would give itself";
}

TEST_F(FamilyLabel, WrapClassesSwitchWordWrap) {
  struct TCase {
    const char* Classes;
    bool Before;
    bool After;
  };
  // The two "col-6" rows start from opposite values to show that a class without a wrap meaning
  // leaves the setting as it is, instead of resetting it.
  const TCase cases[] = {
      {"text-wrap", false, true},
      {"text-nowrap", true, false},
      {"col-6", true, true},
      {"col-6", false, false},
  };
  for (const TCase& c : cases) {
    // The label is shared by all the cases, so each one first sets its own starting value.
    Label->SetWordWrap(c.Before);
    Label->CorvaneCSS().SetCSSClasses(c.Classes);
    EXPECT_EQ(Label->WordWrap(), c.After) << c.Classes;
  }
}

TEST_F(FamilyLabel, AutoWrapTurnsWrappingOnAndOff) {
  Label->SetWordWrap(false);
  Label->SetText("aaaa bbbb cccc");
  Label->SetAutoWrap(true);
  EXPECT_TRUE(Label->WordWrap());
  // The same 48.2 as with the text-wrap class, so both ways of turning wrapping on lead to the
  // same height calculation.
  EXPECT_NEAR(Label->Height(), 3 * 14.4 + 5, 0.01);
  Label->SetAutoWrap(false);
  EXPECT_FALSE(Label->WordWrap());
}

TEST_F(FamilyLabel, TextChangeInsideALayoutLaysItOutWithoutWideningIt) {
  auto* layout = new TCorvaneLayout(Owner.get());
  // These calls go through the steps of a layout being read from a form file, so that it is fully
  // loaded before the label joins it.
  layout->BeginLoading();
  layout->SetBounds(0, 0, 600, 400);
  layout->EndReading();
  layout->Loaded();
  Label->CorvaneCSS().SetCSSClasses("col-6");
  Label->SetParent(layout);
  // Taken after the label has its parent, so passes caused by adding it do not count.
  const auto passes = layout->GridLayoutCount();
  // Ten changes in a row make a small widening on each pass add up to something the width check
  // below would catch.
  for (int i = 0; i < 10; ++i) Label->SetText("text " + std::to_string(i));
  EXPECT_GT(layout->GridLayoutCount(), passes);
  EXPECT_FLOAT_EQ(layout->Width(), 600);
}

TEST_F(FamilyLabel, AutoSizedWrappedLabelFitsItsText) {
  Label->CorvaneCSS().SetCSSClasses("text-wrap");
  Label->SetText("aaaa bbbb cccc");
  Label->SetAutoSize(true);
  // The width is set again after auto sizing is turned on, so the text is fitted at 60 whatever
  // that switch did to it.
  Label->SetWidth(60);
  Label->ForceUpdateHeightForAutoSize();
  // Two lines of 14.4 and nothing more: auto sizing fits the text itself, without the rounding up
  // to three lines and the extra 5 that give 48.2.
  EXPECT_NEAR(Label->Height(), 28.8, 1.0);
}

} // namespace
} // namespace corvane::testing

namespace corvane::testing {
namespace {

TEST(FamilyTextFields, SelectionTakesTheThemeColourOfTheirLayout) {
  const TFixedTextMetrics metrics;
  TForm form(nullptr);
  auto* layout = new TCorvaneLayout(&form);
  layout->SetParent(&form);
  auto* theme = new TCorvaneStyleController(&form);
  auto* edit = new TCorvaneEdit(&form);
  // The edit's parent is the layout, and only the layout is given the controller further down. The
  // colour therefore has to reach the edit through its parent.
  edit->SetParent(layout);
  edit->SetText("themed");
  edit->SetFocus();
  edit->SelectAll();
  // Each call paints onto a new canvas, so fills from before the theme change cannot satisfy the
  // later check.
  const auto paintsIn = [&](TAlphaColor Color) {
    TRecordingCanvas canvas;
    edit->PaintTo(canvas);
    const std::vector<TCanvasOperation> fills = canvas.OfKind(TCanvasOp::FillRect);
    return std::ranges::any_of(fills, [&](const TCanvasOperation& op) { return op.FillColor == Color; });
  };
  EXPECT_TRUE(paintsIn(DefaultSelectionColor));
  theme->SetColorScheme(TCorvaneGridColorScheme::gcsSuccess);
  layout->SetStyleController(theme);
  EXPECT_TRUE(paintsIn(theme->GetEffectiveSelectedRowColor()));
  // If the scheme's colour equalled the default, the check above would prove nothing.
  EXPECT_NE(theme->GetEffectiveSelectedRowColor(), DefaultSelectionColor);
}

} // namespace
} // namespace corvane::testing
