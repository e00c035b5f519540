// The validating setter of CSSClasses, ParseCSSString and parsing into Values.

#include <corvane/platform/Exception.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using enum TCorvaneCSSHAlign;
using enum TCorvaneCSSVAlign;
using enum TCorvaneCSSHeightMode;

// Everything parsing puts into Values, with the initial values as defaults.
struct TParsed {
  // 12 and not 0: a string without a column class still means full width, so a case that expects
  // {} expects 12 here.
  std::int32_t ColAll = 12;
  bool ColAuto = false;
  // Zero stands for "no such class", here and in the spacing and size fields below.
  std::int32_t ColXS = 0, ColSM = 0, ColMD = 0, ColLG = 0, ColXL = 0;
  std::int32_t MAll = 0, MLeft = 0, MRight = 0, MTop = 0, MBottom = 0;
  std::int32_t PAll = 0, PLeft = 0, PRight = 0, PTop = 0, PBottom = 0;
  TCorvaneCSSHAlign HAlign = haNone;
  TCorvaneCSSVAlign VAlign = vaAlignNone;
  TCorvaneCSSHeightMode HeightMode = hmDefault;
  std::int32_t HeightValue = 0, MinWidth = 0, MaxWidth = 0;

  // Compares member by member, so a field added to the struct takes part in every check by itself.
  bool operator==(const TParsed&) const = default;
};

// The const reference selects the const Values(), so parsing is checked without touching the
// record through its editable side. The braces fill TParsed by position: the order must match the
// declarations above, and as most fields are integers, two swapped ones would still compile.
TParsed ReadValues(const TCorvaneCSS& css) {
  const TCorvaneCSSValues& v = css.Values();
  const auto& c = v.Columns();
  const auto& m = v.Margins();
  const auto& p = v.Padding();
  return {c.ColAll(),   c.ColAuto(),  c.ColXS(),      c.ColSM(),        c.ColMD(),     c.ColLG(),
          c.ColXL(),    m.All(),      m.Left(),       m.Right(),        m.Top(),       m.Bottom(),
          p.All(),      p.Left(),     p.Right(),      p.Top(),          p.Bottom(),    v.HAlign(),
          v.VAlign(),   v.HeightMode(), v.HeightValue(), v.MinWidth(), v.MaxWidth()};
}

// Lets a failed EXPECT_EQ print readable fields instead of raw bytes. Spacing is shown as
// all/left/right/top/bottom.
std::ostream& operator<<(std::ostream& out, const TParsed& p) {
  return out << "col " << p.ColAll << (p.ColAuto ? " auto" : "") << " xs" << p.ColXS << " sm" << p.ColSM
             << " md" << p.ColMD << " lg" << p.ColLG << " xl" << p.ColXL << " m" << p.MAll << "/" << p.MLeft
             << "/" << p.MRight << "/" << p.MTop << "/" << p.MBottom << " p" << p.PAll << "/" << p.PLeft << "/"
             << p.PRight << "/" << p.PTop << "/" << p.PBottom << " h" << int(p.HAlign) << " v" << int(p.VAlign)
             << " hm" << int(p.HeightMode) << " hv" << p.HeightValue << " min" << p.MinWidth << " max"
             << p.MaxWidth;
}

class ClassString : public ::testing::Test {
protected:
  // Counts each notification; setting the handler sends none, so a test starts from zero.
  ClassString() { css.SetOnChange([this](TObject*) { ++changes; }); }
  TCorvaneCSS css{nullptr};
  int changes = 0;
};

// ---- Accepted strings ----

TEST_F(ClassString, StoresAcceptedTokensJoinedBySingleBlanks) {
  // Blanks and control characters at the ends are trimmed, and runs of blanks between tokens
  // shrink to one. Tokens are compared with their case, so "btn BTN" is no duplicate and PULL-LEFT
  // does not clash with pull-right. Acceptance is looser than parsing: col-13, min-w-abc and
  // h-0x10px are stored as written, even where no value comes of them.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"   ", ""},
      {"  col-6   m-1 btn  ", "col-6 m-1 btn"},
      {"BTN Btn-Primary", "BTN Btn-Primary"},
      {"btn BTN", "btn BTN"},
      {"M-1", "M-1"},
      {"col-13 col-0", "col-13 col-0"},
      {"min-w-abc min-w-100 max-w-", "min-w-abc min-w-100 max-w-"},
      {"vh-50px h-auto", "vh-50px h-auto"},
      {"\tbtn\x01 col-6\n", "btn col-6"},
      {"pull-right PULL-LEFT", "pull-right PULL-LEFT"},
      {"col-$A h-0x10px", "col-$A h-0x10px"},
  };
  for (const auto& [input, stored] : cases) {
    css.SetCSSClasses(input);
    EXPECT_EQ(css.CSSClasses(), stored) << input;
  }
}

TEST_F(ClassString, RejectsWithTheFirstProblemInReadingOrder) {
  // The earliest problem decides the message. In "pull-left btn btn pull-right" the second btn
  // comes before the second pull class, so the duplicate is reported. "pull-left pull-left" gets
  // the pull message rather than the duplicate one. The breakpoint columns are held to a range, so
  // col-md-13 is refused although plain col-13 is accepted. A tab counts as a separator nowhere
  // inside the string: "btn\tcol-6" is one bad token.
  const std::pair<std::string, std::string> cases[] = {
      {"btn btn", "Duplicate CSS class detected: btn"},
      {"H-100", "Invalid CSS class detected: H-100"},
      {"m-6", "Invalid CSS class detected: m-6"},
      {"btn m-auto", "Invalid CSS class detected: m-auto"},
      {"w-auto", "Invalid CSS class detected: w-auto"},
      {"col-xxl-4", "Invalid CSS class detected: col-xxl-4"},
      {"col-md-13", "Invalid CSS class detected: col-md-13"},
      {"align-foo", "Invalid CSS class detected: align-foo"},
      {"pull-left pull-right", "Only one of pull-left or pull-right is allowed."},
      {"pull-left pull-left", "Only one of pull-left or pull-right is allowed."},
      {"foo pull-left pull-right", "Invalid CSS class detected: foo"},
      {"pull-left btn btn pull-right", "Duplicate CSS class detected: btn"},
      {"btn btn foo", "Duplicate CSS class detected: btn"},
      {"col-2147483648", "Invalid CSS class detected: col-2147483648"},
      {"h-99999999999px", "Invalid CSS class detected: h-99999999999px"},
      {"btn\tcol-6", "Invalid CSS class detected: btn\tcol-6"},
      {"b\xC3\xA9tn", "Invalid CSS class detected: b\xC3\xA9tn"},
      {"bt\x01n", "Invalid CSS class detected: bt\x01n"},
      // what() is a C string: it ends at the token's NUL.
      {std::string("btn\0x", 5), "Invalid CSS class detected: btn"},
  };
  for (const auto& [input, message] : cases) {
    try {
      css.SetCSSClasses(input);
      // Reached only when the setter accepted a string it has to refuse.
      ADD_FAILURE() << "accepted: " << input;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), message) << input;
    }
  }
}

TEST_F(ClassString, RefusalLeavesEverythingAsItWas) {
  css.SetCSSClasses("btn col-6");
  changes = 0;
  // The good col-4 comes first, so a setter that stored tokens while still checking would leave it
  // behind.
  EXPECT_THROW(css.SetCSSClasses("col-4 foo"), Exception);
  EXPECT_THROW(css.SetCSSClasses("col-4 pull-left pull-right"), Exception);
  EXPECT_EQ(css.CSSClasses(), "btn col-6");
  // The values are checked apart from the string, since either could have been changed alone.
  EXPECT_EQ(css.Values().Columns().ColAll(), 6);
  EXPECT_EQ(changes, 0);
}

TEST_F(ClassString, NotifiesOnEverySetEvenWhenUnchanged) {
  css.SetCSSClasses("btn col-6");
  css.SetCSSClasses("btn col-6");
  // Unlike the edits through Values, the setter does not compare with the old string, so two equal
  // sets notify twice.
  EXPECT_EQ(changes, 2);
}

// ---- Hostile input: each is accepted or refused with its message, quickly ----

TEST_F(ClassString, HandlesHugeInput) {
  std::string manyColumns;
  // Two blanks follow each token, which gives the size check below something to remove. All 5000
  // tokens differ, so the duplicate check has to go through the whole list without a hit.
  for (int i = 1; i <= 5000; ++i) manyColumns += "col-" + std::to_string(i) + "  ";
  css.SetCSSClasses(manyColumns);
  // Each token writes the same field, so the last one, col-5000, remains.
  EXPECT_EQ(css.Values().Columns().ColAll(), 5000);
  // Each of the 5000 tokens loses one of its two blanks, and the last loses its second one as
  // well: 5001 characters in all.
  EXPECT_EQ(css.CSSClasses().size(), manyColumns.size() - 5001); // one blank between tokens

  std::string repeated;
  for (int i = 0; i < 5000; ++i) repeated += "btn ";
  // The second token is already a duplicate, so the size of the input does not matter to the
  // result.
  EXPECT_THROW(css.SetCSSClasses(repeated), Exception);

  const std::string longToken(20000, 'x');
  try {
    css.SetCSSClasses("btn " + longToken);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The message carries the whole token, with no cut at 20000 characters.
    EXPECT_EQ(std::string(e.what()), "Invalid CSS class detected: " + longToken);
  }

  const std::string longLimit = "min-w-" + std::string(20000, '9') + "px";
  css.SetCSSClasses(longLimit); // accepted by its prefix; the number does not fit
  // A number that does not fit leaves the field at its initial 0 instead of a wrapped or clipped
  // value.
  EXPECT_EQ(css.Values().MinWidth(), 0);

  css.SetCSSClasses(std::string(100000, ' '));
  // The record still held the long limit, so this also shows that a string of blanks replaces the
  // old one.
  EXPECT_EQ(css.CSSClasses(), "");
}

// ---- Parsing into Values ----

TEST_F(ClassString, ParsesLayoutClassesIntoValues) {
  // An expected {} means that the string is accepted but sets nothing. Parsing respects case, so
  // M-1 gives no margin, and units matter: min-w-100 has no px and is ignored. "col-$A" is read as
  // hexadecimal, giving 10. In "col-auto col-6" the first token sets ColAuto and the second only
  // replaces ColAll, so both remain, unlike after SetColAll(6).
  const std::pair<std::string, TParsed> cases[] = {
      {"", {}},
      {"col-6 m-1 btn", {.ColAll = 6, .MAll = 1}},
      {"M-1", {}},
      {"col", {.ColAll = -1, .ColAuto = true}},
      {"col-auto", {.ColAll = -1, .ColAuto = true}},
      {"col-auto col-6", {.ColAll = 6, .ColAuto = true}},
      {"col-13", {.ColAll = 13}},
      {"col-0", {.ColAll = 0}},
      {"col-$A", {.ColAll = 10}},
      {"col-xs-1 col-sm-2 col-md-3 col-lg-4 col-xl-5", {.ColXS = 1, .ColSM = 2, .ColMD = 3, .ColLG = 4, .ColXL = 5}},
      {"ml-1 mr-2 mt-3 mb-4 m-5", {.MAll = 5, .MLeft = 1, .MRight = 2, .MTop = 3, .MBottom = 4}},
      {"pl-1 pr-2 pt-3 pb-4 p-5", {.PAll = 5, .PLeft = 1, .PRight = 2, .PTop = 3, .PBottom = 4}},
      {"m-1 m-2", {.MAll = 2}}, // the later token of a field wins
      {"mx-1 my-2 px-3 py-4", {}},
      {"pull-left", {.HAlign = haLeft}},
      {"pull-right", {.HAlign = haRight}},
      {"mx-auto", {.HAlign = haCenter}},
      {"justify-content-center", {.HAlign = haCenter}},
      {"justify-content-end d-flex mt-auto", {}},
      {"align-top", {.VAlign = vaAlignTop}},
      {"align-middle", {.VAlign = vaAlignMiddle}},
      {"align-bottom", {.VAlign = vaAlignBottom}},
      {"align-baseline", {}},
      {"h-50px", {.HeightMode = hmPixels, .HeightValue = 50}},
      {"h-50", {.HeightMode = hmPercentage, .HeightValue = 50}},
      {"vh-50", {.HeightMode = hmViewportHeight, .HeightValue = 50}},
      {"vh-50px", {}},
      {"h-auto", {}},
      {"h-50 vh-20", {.HeightMode = hmViewportHeight, .HeightValue = 20}},
      {"min-w-abc", {}},
      {"min-w-100", {}},
      {"min-w-100px max-w-200px", {.MinWidth = 100, .MaxWidth = 200}},
      {"w-100 mw-100", {}},
  };
  for (const auto& [input, expected] : cases) {
    css.SetCSSClasses(input);
    EXPECT_EQ(ReadValues(css), expected) << input;
  }
}

TEST_F(ClassString, ANewStringStartsFromTheInitialValues) {
  css.SetCSSClasses("col-auto m-2 pull-left h-50px");
  css.SetCSSClasses("col-6");
  // Margin, alignment, height and ColAuto are all back at their initial values, as the new string
  // names none of them.
  EXPECT_EQ(ReadValues(css), (TParsed{.ColAll = 6}));
}

TEST_F(ClassString, ParseCSSStringStoresWithoutChecking) {
  // Only the ends are trimmed; inner double blanks, duplicates, unknown tokens and out-of-range
  // numbers stay as they are.
  const std::pair<std::string, std::string> cases[] = {
      {"foo  bar", "foo  bar"},
      {"  m-9 btn btn  ", "m-9 btn btn"},
      {"pull-left pull-right", "pull-left pull-right"},
      {"\x01" "col-20\n", "col-20"},
  };
  for (const auto& [input, stored] : cases) {
    css.ParseCSSString(input);
    EXPECT_EQ(css.CSSClasses(), stored) << input;
  }
  // One notification for each of the four strings above.
  EXPECT_EQ(changes, 4);
  css.ParseCSSString("m-9 col-20 pull-left pull-right");
  // Numbers the validating setter would limit arrive unchanged, and the later pull class wins. The
  // outer parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(ReadValues(css), (TParsed{.ColAll = 20, .MAll = 9, .HAlign = haRight}));
}

TEST_F(ClassString, EffectiveCSSIsTheTrimmedString) {
  EXPECT_EQ(css.GetEffectiveCSS(), "");
  css.SetCSSClasses(" btn  col-6 ");
  // The double blank was already reduced by the setter; the effective string adds nothing to the
  // stored one.
  EXPECT_EQ(css.GetEffectiveCSS(), "btn col-6");
}

} // namespace
} // namespace corvane
