/*
 * Pins down the vocabulary of CSS class names: the fixed list, the look-up in it, the integer
 * reader, the validity check and the splitting of a class string. The validity check accepts a
 * token that fits a pattern or stands in the list. The two differ in how they treat case, which
 * explains many of its rows. The number forms tested for the reader, such as a hexadecimal with $
 * or 0x, turn up again as suffixes there.
 */
#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace corvane {
namespace {

TEST(KnownCSSClasses, HasTheFamiliesInOrder) {
  const auto& names = KnownCSSClasses();
  // An assertion, not an expectation: the test must stop on a shorter list, as the loop below
  // indexes up to 194.
  ASSERT_EQ(names.size(), 195u);
  // The first name of each family sits where the families before it end.
  const std::pair<std::size_t, const char*> firsts[] = {
      {0, "btn"},           {13, "btn-outline-primary"},   {21, "d-none"},   {27, "m-0"},
      {33, "mt-0"},         {105, "py-0"},                  {110, "py-5"},    {111, "text-left"},
      {116, "align-items-start"}, {120, "justify-content-start"}, {126, "col-xs-1"},
      {137, "col-xs-12"},   {174, "col-xl-1"},              {186, "pull-left"}, {188, "my-auto"},
      {194, "w-"}};
  // The offsets also fix the family sizes: the col- names start at 126 with twelve for each of
  // five sizes, so col-xl-1 is at 126 + 48 = 174 and the next family at 186.
  for (const auto& [index, name] : firsts) EXPECT_EQ(names[index], name) << "at " << index;
}

// Equal addresses show that both calls return the same list. The names are lower-cased before they
// are counted because the look-up ignores case: two names differing only in case would be
// duplicates.
TEST(KnownCSSClasses, IsBuiltOnceWithoutDuplicates) {
  EXPECT_EQ(&KnownCSSClasses(), &KnownCSSClasses());
  std::set<std::string> lower;
  for (const std::string& name : KnownCSSClasses()) lower.insert(LowerCaseAscii(name));
  EXPECT_EQ(lower.size(), 195u);
}

// The whole name must match, with no trimming: a blank at either end makes it unknown. The
// explicit length of 4 keeps the zero character in the string, so it is not mistaken for "btn".
TEST(IsKnownCSSClass, IgnoresAsciiCaseOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"btn", true},          {"BTN-Primary", true},   {"Col-MD-6", true},   {"w-", true},
      {"W-", true},           {"mx-auto", true},       {"py-5", true},       {"py-6", false},
      {"col-xxl-4", false},   {"col-md-13", false},    {"col-6", false},     {"", false},
      {"btn ", false},        {" btn", false},         {"b\xC3\xA9tn", false}, {"\xEF\xBC\xA2TN", false},
      {std::string("btn\0", 4), false}, {std::string(5000, 'b'), false}};
  for (const auto& [name, known] : cases) EXPECT_EQ(IsKnownCSSClass(name), known) << name;
}

// The sign comes before the hexadecimal prefix, so "-$10" is -16. The limit is the value, not the
// length: 3000 zeros and a 1 give 1. Hexadecimal does not wrap into negative numbers: $7FFFFFFF is
// the largest value and $80000000 is refused. The entire text must be a number, without blanks or
// a unit.
TEST(TryParseCSSInteger, ReadsSignedDecimalAndHexadecimal) {
  const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
      {"0", 0},
      {"12", 12},
      {"+7", 7},
      {"-3", -3},
      {"007", 7},
      {"$1F", 31},
      {"$ff", 255},
      {"0x1f", 31},
      {"0X10", 16},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$7FFFFFFF", 2147483647},
      {std::string(3000, '0') + "1", 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
      {std::string(3000, '9'), std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"--1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
      {"1f", std::nullopt},
      {"12px", std::nullopt},
      {"1.5", std::nullopt},
      {"\xD9\xA1", std::nullopt}, // an Arabic-Indic digit one
      {std::string("1\0", 2), std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TryParseCSSInteger(text), expected) << text;
}

// Patterns respect case and the list does not: "H-100" and "Col-6" fail, while "COL-MD-12" and
// "M-1" pass through the list. After "col-" an integer is read with its sign, so "col--1" is valid
// with -1, and "col-2147483648" fails by being one too large. The "min-w-" pattern leaves its
// suffix unchecked, so "min-w-abc" passes.
TEST(IsValidCSSClass, FollowsThePatternsAndTheList) {
  const std::pair<std::string, bool> cases[] = {
      {"h-auto", true},      {"h-50", true},       {"h-50px", true},     {"h-$10", true},
      {"h-px", false},       {"h-", false},        {"H-100", false},     {"h-50PX", false},
      {"vh-50", true},       {"vh-50px", true},    {"vh-auto", false},   {"w-100", true},
      {"w-20px", true},      {"w-", true},         {"w-auto", false},    {"min-w-", true},
      {"min-w-abc", true},   {"max-w-100px", true}, {"mw-100", true},    {"mw-50", false},
      {"align-top", true},   {"align-middle", true}, {"align-bottom", true}, {"align-baseline", true},
      {"align-foo", false},  {"Align-top", false}, {"col", true},        {"col-auto", true},
      {"col-13", true},      {"col-0", true},      {"col--1", true},     {"col-0x0C", true},
      {"col-", false},       {"Col-6", false},     {"col-2147483648", false}, {"col-xxl-4", false},
      {"col-md-13", false},  {"COL-MD-12", true},  {"m-6", false},       {"m-auto", false},
      {"M-1", true},         {"btn", true},        {"foo", false},       {"", false}};
  for (const auto& [token, valid] : cases) EXPECT_EQ(IsValidCSSClass(token), valid) << token;
}

// Only the blank separates; control characters are cut from the ends of each piece afterwards. In
// the sixth row the pieces are a tab, "a" and a control character, then a lone control character,
// then "b" and a line feed. They trim to "a", nothing and "b", and the empty one is not reported.
// A tab inside a token stays.
TEST(ForEachCSSToken, SplitsAtBlanksAndTrimsControlCharacters) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"   ", {}},
      {"a b", {"a", "b"}},
      {"  a   b  ", {"a", "b"}},
      {"a\tb", {"a\tb"}},
      {"\ta\x01 \x1f b\n", {"a", "b"}},
      {std::string("a\0 b", 4), {"a", "b"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> tokens;
    // The callback receives a view, so each token is copied into a string that can be kept after
    // the call.
    ForEachCSSToken(text, [&](std::string_view t) { tokens.emplace_back(t); });
    EXPECT_EQ(tokens, expected) << text;
  }
}

} // namespace
} // namespace corvane
