// Value edits, the class string they rewrite, and copying at every level.

#include <corvane/platform/Exception.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace corvane {
namespace {

using enum TCorvaneCSSHAlign;
using enum TCorvaneCSSVAlign;
using enum TCorvaneCSSHeightMode;

class CSSValues : public ::testing::Test {
protected:
  // The handler counts from the start, so a test that sets a string first has to reset the count
  // before checking it. The body runs after the members are initialised, so the record already
  // exists here.
  CSSValues() { css.SetOnChange([this](TObject*) { ++changes; }); }
  TCorvaneCSS css{nullptr};
  // Bound once and then used across later SetCSSClasses and ParseCSSString calls, so these tests
  // rely on the record keeping the same values object. It has to stay declared after css, from
  // which it is initialised.
  TCorvaneCSSValues& values = css.Values();
  int changes = 0;
};

struct TRewriteCase {
  const char* Initial; // set through the validating setter unless Unchecked
  std::function<void(TCorvaneCSSValues&)> Edit;
  const char* Expected;
  // Sends Initial through ParseCSSString instead, for strings the validating setter would refuse
  // or tidy up: in "foo  bar" both the unknown token and the double blank have to reach the edit.
  bool Unchecked = false;
};

// An edit does not patch one token, it rebuilds all the layout classes from the values. In the
// first row mx-auto was read as centred, so it comes back as "d-flex justify-content-center",
// behind the new p-1.
TEST_F(CSSValues, AnEditRewritesTheLayoutClasses) {
  // Expected lists the surviving tokens in their old order, then the rebuilt classes: columns,
  // margins, padding, horizontal and vertical alignment, height, width limits. "btn" with margins
  // of 1 gives "btn col-12 m-1", because ColAll starts at 12 and is written out. Layout tokens
  // that no value holds, such as mt-auto or M-1, disappear, while a bare "col" stays and gains a
  // col-auto beside it.
  const TRewriteCase cases[] = {
      {"btn m-0 mx-auto d-flex", [](auto& v) { v.Padding().SetAll(1); },
       "btn col-12 p-1 d-flex justify-content-center"},
      {"btn", [](auto& v) { v.Margins().SetAll(1); }, "btn col-12 m-1"},
      {"", [](auto& v) { v.SetVAlign(vaAlignMiddle); }, "col-12 align-middle"},
      {"col", [](auto& v) { v.Margins().SetAll(2); }, "col col-auto m-2"},
      {"btn", [](auto& v) { v.Columns().SetColAuto(true); }, "btn col-auto"},
      {"btn col-md-6 pull-left h-50px", [](auto& v) { v.Columns().SetColXL(3); },
       "btn col-12 col-md-6 col-xl-3 pull-left h-50px"},
      {"col-xs-1 col-sm-2 col-md-3 col-lg-4 col-xl-5", [](auto& v) { v.Columns().SetColAll(4); },
       "col-4 col-xs-1 col-sm-2 col-md-3 col-lg-4 col-xl-5"},
      {"h-50", [](auto& v) { v.SetHeightMode(hmPixels); }, "col-12 h-50px"},
      {"h-50", [](auto& v) { v.SetHeightMode(hmViewportHeight); }, "col-12 vh-50"},
      {"h-50", [](auto& v) { v.SetHeightMode(hmDefault); }, "col-12"},
      {"h-50", [](auto& v) { v.SetHeightValue(0); }, "col-12"},
      {"vh-50px h-auto btn", [](auto& v) { v.SetMinWidth(10); }, "btn col-12 min-w-10px"},
      {"min-w-abc max-w-100 mw-100", [](auto& v) { v.SetMaxWidth(300); }, "col-12 max-w-300px"},
      {"mx-2 my-auto w-100 d-block text-center mt-auto", [](auto& v) { v.Margins().SetTop(1); },
       "mx-2 my-auto w-100 d-block text-center col-12 mt-1"},
      {"M-1 BTN", [](auto& v) { v.Padding().SetAll(1); }, "BTN col-12 p-1"},
      {"pull-left btn", [](auto& v) { v.SetHAlign(haRight); }, "btn col-12 pull-right"},
      {"justify-content-between btn", [](auto& v) { v.Padding().SetBottom(3); }, "btn col-12 pb-3"},
      {"ml-1 mr-2 mt-3 mb-4 m-5 pl-1 pr-2 pt-3 pb-4 p-5", [](auto& v) { v.Columns().SetColAll(0); },
       "m-5 ml-1 mr-2 mt-3 mb-4 p-5 pl-1 pr-2 pt-3 pb-4"},
      {"m-1", [](auto& v) { v.Margins().SetAll(-1); }, "col-12"},
      {"foo  bar", [](auto& v) { v.SetMinWidth(10); }, "foo  bar col-12 min-w-10px", true},
      {"m-9 align-top", [](auto& v) { v.Padding().SetTop(2); }, "col-12 m-9 pt-2 align-top", true},
  };
  // One record serves all rows. That works because each starting string resets the values, so
  // nothing from the previous edit reaches the next row.
  for (const TRewriteCase& c : cases) {
    if (c.Unchecked)
      css.ParseCSSString(c.Initial);
    else
      css.SetCSSClasses(c.Initial);
    c.Edit(values);
    EXPECT_EQ(css.CSSClasses(), c.Expected) << c.Initial;
  }
}

TEST_F(CSSValues, NotifiesOnlyWhenTheStringChanges) {
  css.SetCSSClasses("btn");
  // Drops the notification that SetCSSClasses itself sent.
  changes = 0;
  // ColAll goes from 12 to 0, a real change of value, but 0 writes no column class and the rebuilt
  // string is the same, so nobody is told.
  values.Columns().SetColAll(0); // "btn" stays "btn"
  EXPECT_EQ(changes, 0);
  values.Columns().SetColAll(0); // same value
  values.Margins().SetAll(0);
  EXPECT_EQ(changes, 0);
  values.Margins().SetAll(2);
  EXPECT_EQ(changes, 1);
  // No col-12 appears because ColAll is still 0 from the edits above.
  EXPECT_EQ(css.CSSClasses(), "btn m-2");
}

TEST_F(CSSValues, ColAutoAndColAllStayConsistent) {
  auto& columns = values.Columns();
  // Turning ColAuto on moves ColAll to -1, and turning it off brings back 12, not the number held
  // before.
  columns.SetColAuto(true);
  EXPECT_EQ(columns.ColAll(), -1);
  columns.SetColAuto(false);
  EXPECT_EQ(columns.ColAll(), 12);
  columns.SetColAuto(true);
  // A positive ColAll switches ColAuto off again, so the string gets col-6 and not col-auto.
  columns.SetColAll(6);
  EXPECT_FALSE(columns.ColAuto());
  EXPECT_EQ(css.CSSClasses(), "col-6");
  // -1 writes col-auto by itself, although ColAuto stays false.
  columns.SetColAll(-1);
  EXPECT_FALSE(columns.ColAuto());
  EXPECT_EQ(css.CSSClasses(), "col-auto");
  columns.SetColAll(4);
  // Were this handled as a real switch-off, ColAll would jump from 4 to 12.
  columns.SetColAuto(false); // unchanged: nothing happens
  EXPECT_EQ(columns.ColAll(), 4);
}

TEST_F(CSSValues, RecordSettersCompareFirst) {
  // These are the values a new record starts with, so setting them counts as no change.
  css.SetBeginNewRow(TCorvaneBreakpoint::bpNever);
  css.SetVerticalAlign(TCorvaneVerticalAlign::vaStretch);
  EXPECT_EQ(changes, 0);
  css.SetBeginNewRow(TCorvaneBreakpoint::bpMD);
  css.SetVerticalAlign(TCorvaneVerticalAlign::vaBottom);
  css.SetBeginNewRow(TCorvaneBreakpoint::bpMD);
  // Three calls follow the first check, but the last repeats bpMD, which leaves two notifications.
  EXPECT_EQ(changes, 2);
}

// Everything the values hold, in one comparable line.
std::string Describe(const TCorvaneCSSValues& v) {
  std::string text;
  // The cast lets integers, flags and enums share one lambda. The blank after each number keeps 1
  // and 12 distinct from 11 and 2.
  auto add = [&](auto value) { text += std::to_string(static_cast<long long>(value)) + " "; };
  const auto& c = v.Columns();
  for (auto value : {c.ColAll(), c.ColXS(), c.ColSM(), c.ColMD(), c.ColLG(), c.ColXL()}) add(value);
  add(c.ColAuto());
  // Margins and padding are different classes, so both are cast to their common base to let the
  // braced list have a single element type.
  for (const TCorvaneCSSSpacing* spacing : {static_cast<const TCorvaneCSSSpacing*>(&v.Margins()),
                                            static_cast<const TCorvaneCSSSpacing*>(&v.Padding())})
    for (auto value : {spacing->All(), spacing->Left(), spacing->Right(), spacing->Top(), spacing->Bottom()})
      add(value);
  add(v.HAlign());
  add(v.VAlign());
  add(v.HeightMode());
  for (auto value : {v.HeightValue(), v.MinWidth(), v.MaxWidth()}) add(value);
  return text;
}

// A record makes its values from the string only when they are first read; what it then
// reads must be what a record that kept them all along holds.
TEST(CSSValuesReadLate, AgreeWithValuesKeptAllAlong) {
  // Each write runs once on a record whose values were already read and once on one whose values
  // were not. The last does nothing on purpose and covers a record that is read without ever being
  // written.
  const std::function<void(TCorvaneCSS&)> writes[] = {
      [](TCorvaneCSS& css) { css.SetCSSClasses("col-3 col-lg-4 ml-2 pb-1 pull-right align-bottom vh-40 min-w-5px"); },
      [](TCorvaneCSS& css) { css.ParseCSSString("  col h-50px mx-auto max-w-9px "); },
      [](TCorvaneCSS& css) {
        css.SetCSSClasses("btn m-1");
        css.SetCSSClasses("col-md-6 p-2 align-middle");
      },
      [](TCorvaneCSS& css) {
        TCorvaneCSS source(nullptr);
        source.SetCSSClasses("col-sm-5 mt-3 h-25");
        // Edits the source through its values too, so the copy starts from a string that was
        // rebuilt rather than set.
        source.Values().Padding().SetAll(1);
        css.Assign(source);
      },
      [](TCorvaneCSS&) {},
  };
  for (std::size_t i = 0; i < std::size(writes); ++i) {
    SCOPED_TRACE(i);
    TCorvaneCSS early(nullptr);
    // Reading the values here is what makes this record the early one; without it both records
    // would take the same late path.
    const std::string initial = Describe(early.Values());
    writes[i](early);
    TCorvaneCSS late(nullptr);
    writes[i](late);
    // The late record is read through the const overload, so making the values on demand has to
    // work there as well.
    EXPECT_EQ(Describe(std::as_const(late).Values()), Describe(early.Values()));
    EXPECT_EQ(late.CSSClasses(), early.CSSClasses());
    if (i + 1 == std::size(writes)) {
      // Only the empty last write leaves a record that must still equal a new one.
      EXPECT_EQ(Describe(late.Values()), initial);
    }
  }
}

// ---- Copying ----

TEST(CSSAssign, CopiesTheRecordAndRebuildsItsLayoutClasses) {
  TCorvaneCSS source(nullptr);
  source.SetCSSClasses("btn m-1 col-md-6 text-center");
  source.SetBeginNewRow(TCorvaneBreakpoint::bpMD);
  source.SetVerticalAlign(TCorvaneVerticalAlign::vaCenter);
  TCorvaneCSS copy(nullptr);
  int changes = 0;
  copy.SetOnChange([&](TObject*) { ++changes; });
  copy.Assign(source);
  // The copy is rebuilt, not taken over as text: text-center moves ahead of the layout classes and
  // the default col-12 is written out.
  EXPECT_EQ(copy.CSSClasses(), "btn text-center col-12 col-md-6 m-1");
  EXPECT_EQ(copy.BeginNewRow(), TCorvaneBreakpoint::bpMD);
  EXPECT_EQ(copy.VerticalAlign(), TCorvaneVerticalAlign::vaCenter);
  EXPECT_EQ(copy.Values().Columns().ColMD(), 6);
  EXPECT_EQ(copy.Values().Margins().All(), 1);
  // Two intermediate rewrites (columns, then margins) and the final notification.
  EXPECT_EQ(changes, 3);
  // The source keeps its own token order, as assigning only reads it.
  EXPECT_EQ(source.CSSClasses(), "btn m-1 col-md-6 text-center");
}

TEST(CSSAssign, CopiesValuesAtEveryLevel) {
  TCorvaneCSS source(nullptr);
  source.SetCSSClasses("col-3 col-lg-4 ml-2 pb-1 pull-right align-bottom vh-40 min-w-5px max-w-9px");
  TCorvaneCSS target(nullptr);
  // Only the columns are copied, so the margins, padding and the rest of the source must not show
  // up in the target yet.
  target.Values().Columns().Assign(source.Values().Columns());
  EXPECT_EQ(target.CSSClasses(), "col-3 col-lg-4");
  target.Values().Margins().Assign(source.Values().Margins());
  target.Values().Padding().Assign(source.Values().Padding());
  EXPECT_EQ(target.CSSClasses(), "col-3 col-lg-4 ml-2 pb-1");
  // Assigning the whole values object adds what the three parts do not cover: alignment, height
  // and width limits.
  target.Values().Assign(source.Values());
  EXPECT_EQ(target.CSSClasses(), "col-3 col-lg-4 ml-2 pb-1 pull-right align-bottom vh-40 min-w-5px max-w-9px");
}

TEST(CSSAssign, RefusesOtherClasses) {
  TCorvaneCSS css(nullptr);
  TCorvaneImageSettings settings(nullptr);
  // The message names the source class first, then the target. Margins and padding share a base
  // class and the same fields, yet each refuses the other, so the check goes by the exact kind of
  // object and not by the common base.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { css.Assign(settings); }, "Cannot assign a TCorvaneImageSettings to a TCorvaneCSS"},
      {[&] { css.Values().Assign(css); }, "Cannot assign a TCorvaneCSS to a TCorvaneCSSValues"},
      {[&] { css.Values().Margins().Assign(css.Values().Padding()); },
       "Cannot assign a TCorvaneCSSPadding to a TCorvaneCSSMargins"},
      {[&] { css.Values().Padding().Assign(css.Values().Margins()); },
       "Cannot assign a TCorvaneCSSMargins to a TCorvaneCSSPadding"},
      {[&] { css.Values().Columns().Assign(css.Values()); },
       "Cannot assign a TCorvaneCSSValues to a TCorvaneCSSColumns"},
  };
  for (const auto& [assign, message] : cases) {
    try {
      assign();
      // Reached only if the assignment did not throw. It records the failure and lets the
      // remaining cases run.
      ADD_FAILURE() << message;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

} // namespace
} // namespace corvane
