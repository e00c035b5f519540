// Class-string operations on any control: matching ignores letter case, adding and removing
// never validate, SetColumn and row sharing go through the validating setter, and a plain
// control gets a record of its own on first use.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Shapes.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corvane::testing {
namespace {

// Operation takes a plain TControl*, so each case goes through the free functions that work on any
// control, even though the test hands them a button.
struct TOperationCase {
  const char* Name;
  const char* Before;
  std::function<void(TControl*)> Operation;
  const char* After;
};

TEST(ClassOperations, EditTheClassStringOfAButton) {
  // SetColumn replaces the whole string: "col-4 m-1 btn btn-primary" becomes "col-6", so the
  // margin and button classes go too. Its arguments run from the smallest breakpoint up: 12, 12,
  // 6, 4, 3 give col-12, col-sm-12, col-md-6, col-lg-4 and col-xl-3. Row sharing edits in place
  // instead: both 12s become 6 and m-1 stays.
  const TOperationCase cases[] = {
      {"remove ignores case", "btn BTN-primary", [](TControl* c) { RemoveCSSClass(c, "btn-primary"); }, "btn"},
      {"remove every occurrence", "m-1 x M-1 y", [](TControl* c) { RemoveCSSClass(c, "m-1"); }, "x y"},
      {"remove normalises blanks", "  a   b ", [](TControl* c) { RemoveCSSClass(c, "zzz"); }, "a b"},
      {"add nothing present in other case", "btn BTN-primary", [](TControl* c) { AddCSSClass(c, "BTN"); },
       "btn BTN-primary"},
      {"add without validation", "col-4", [](TControl* c) { AddCSSClass(c, "not-a-class"); }, "col-4 not-a-class"},
      {"add to an empty string", "", [](TControl* c) { AddCSSClass(c, "m-2"); }, "m-2"},
      {"toggle off", "a b", [](TControl* c) { ToggleCSSClass(c, "A"); }, "b"},
      {"toggle on", "a b", [](TControl* c) { ToggleCSSClass(c, "c"); }, "a b c"},
      {"clear", "a b", [](TControl* c) { ClearCSSClasses(c); }, ""},
      {"one column", "col-4 m-1 btn btn-primary", [](TControl* c) { SetColumn(c, 6); }, "col-6"},
      {"two columns", "col-4 m-1 btn btn-primary", [](TControl* c) { SetColumn(c, 6, 12); }, "col-6 col-sm-12"},
      {"five columns", "", [](TControl* c) { SetColumn(c, 12, 12, 6, 4, 3); },
       "col-12 col-sm-12 col-md-6 col-lg-4 col-xl-3"},
      {"row sharing", "col-xs-12 col-sm-12 m-1", [](TControl* c) { OptimizeForRowSharing(c); },
       "col-xs-6 col-sm-6 m-1"},
  };
  for (const TOperationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCorvaneAdvancedButton button(nullptr);
    // The starting string is loaded before the handler is installed, so changes counts only what
    // the operation itself writes.
    button.CorvaneCSS().ParseCSSString(c.Before);
    int changes = 0;
    button.CorvaneCSS().SetOnChange([&](TObject*) { ++changes; });
    c.Operation(&button);
    EXPECT_EQ(GetComputedCSS(&button), c.After);
    // The raw strings are compared, so the blanks case ("  a   b " to "a b") must notify although
    // no class was removed. Adding "BTN" beside "btn" is the one case that leaves the string as it
    // was, and there the count is left open.
    const bool unchanged = std::string(c.Before) == c.After;
    if (!unchanged) {
      EXPECT_GE(changes, 1) << "every write notifies the record's owner";
    }
  }
}

TEST(ClassOperations, AnswerWhetherAClassIsThere) {
  TCorvaneAdvancedButton button(nullptr);
  button.CorvaneCSS().ParseCSSString("btn BTN-primary");
  EXPECT_TRUE(HasCSSClass(&button, "btn-primary"));
  EXPECT_TRUE(HasCSSClass(&button, "Btn"));
  // Only whole classes match: "btn-prim" is the start of "BTN-primary" but not a class in the
  // string. A null control has no classes and reads as an empty string.
  EXPECT_FALSE(HasCSSClass(&button, "btn-prim"));
  EXPECT_FALSE(HasCSSClass(nullptr, "btn"));
  EXPECT_EQ(GetComputedCSS(nullptr), "");
}

TEST(ClassOperations, AValidatingOperationThatFailsLeavesTheStringAlone) {
  TCorvaneAdvancedButton button(nullptr);
  button.CorvaneCSS().ParseCSSString("col-4 m-1");
  // The first two widths are valid and only the third fails, so this also shows that nothing is
  // written until the whole new string has passed.
  EXPECT_THROW(SetColumn(&button, 6, 6, 13), Exception); // "col-md-13" is not a class
  EXPECT_EQ(GetComputedCSS(&button), "col-4 m-1");
  // ParseCSSString accepts "bogus" without complaint; the setter behind OptimizeForRowSharing does
  // not. The unknown class stops the whole operation, so col-sm-12 is not halved either.
  button.CorvaneCSS().ParseCSSString("col-sm-12 bogus");
  EXPECT_THROW(OptimizeForRowSharing(&button), Exception);
  EXPECT_EQ(GetComputedCSS(&button), "col-sm-12 bogus");
}

TEST(ClassOperations, StartNewRowSetsTheRowBreak) {
  TCorvaneAdvancedButton button(nullptr);
  // The bool overload maps true to bpAlways and false to bpNever, while the breakpoint overload
  // stores its argument as given. Each call replaces the value left by the one before.
  StartNewRow(&button, true);
  EXPECT_EQ(button.CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpAlways);
  StartNewRow(&button, TCorvaneBreakpoint::bpMD);
  EXPECT_EQ(button.CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpMD);
  StartNewRow(&button, false);
  EXPECT_EQ(button.CorvaneCSS().BeginNewRow(), TCorvaneBreakpoint::bpNever);
}

TEST(ClassOperations, APlainControlGetsARecordOnFirstUseAndKeepsIt) {
  TRectangle rectangle(nullptr);
  // Looking for the data does not create it; the AddCSSClass call below does.
  EXPECT_EQ(rectangle.FindData<TCorvaneCSS>(), nullptr);
  AddCSSClass(&rectangle, "col-6");
  TCorvaneCSS* record = FindControlCSS(&rectangle);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record, rectangle.FindData<TCorvaneCSS>());
  // The same pointer must come back on a later lookup. A fresh record each time would lose the
  // classes added before.
  EXPECT_EQ(FindControlCSS(&rectangle), record);
  EXPECT_EQ(GetComputedCSS(&rectangle), "col-6");
}

TEST(ClassOperations, AButtonsRecordIsItsPublishedOne) {
  TCorvaneAdvancedButton button(nullptr);
  EXPECT_EQ(FindControlCSS(&button), &button.CorvaneCSS());
  // Nothing may be attached as data here, or the button would have two class strings that could
  // drift apart.
  EXPECT_EQ(button.FindData<TCorvaneCSS>(), nullptr);
}

} // namespace
} // namespace corvane::testing
