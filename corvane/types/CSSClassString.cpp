// The class string of a style-class record: the validating setter, parsing the string into
// Values, and rewriting the string from Values.

#include <corvane/types/CorvaneCSS.h>

#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/FlagGuard.h>

#include <array>
#include <optional>
#include <string>

namespace corvane {

// ---- Setting the string ----

void TCorvaneCSS::SetCSSClasses(const std::string& Value) {
  StoreCSSClasses(NormalizeCSSClasses(Value));
  // While the values are being parsed from the string, FUpdating is set and a new string is stored
  // without a second parse; the change is still raised.
  if (!FUpdating) UpdateValuesFromCSS();
  DoChange();
}

// Unlike SetCSSClasses, this only trims the text instead of normalizing it, and it parses whether
// or not FUpdating is set.
void TCorvaneCSS::ParseCSSString(std::string_view CSSString) {
  StoreCSSClasses(Trim(CSSString));
  UpdateValuesFromCSS();
  DoChange();
}

std::string TCorvaneCSS::GetEffectiveCSS() const { return Trim(FCSSClasses); }

// ---- String to values ----

namespace {
enum class TTokenMatch : std::uint8_t {
  Exact,        // the token is the text
  Integer,      // the text, then an integer
  PixelInteger, // the text, an integer, then "px"
};

// The integer that follows Prefix in Token (and precedes "px" when Pixels), if Token has
// that shape.
std::optional<std::int32_t> NumberAfter(std::string_view Token, std::string_view Prefix, bool Pixels) {
  if (!Token.starts_with(Prefix)) return std::nullopt;
  std::string_view number = Token.substr(Prefix.size());
  // With Prefix "h-" and Pixels, "h-200px" leaves "200px" and then "200" for the parse; "h-50" has
  // no suffix and yields nothing.
  if (Pixels) {
    if (!number.ends_with("px")) return std::nullopt;
    number.remove_suffix(2);
  }
  return TryParseCSSInteger(number);
}

// The result is what the rule's Apply receives: the parsed number, or a meaningless 0 for an exact
// match, where only having a value counts. Neither view may be empty, because front() on an empty
// view is undefined.
std::optional<std::int32_t> MatchToken(std::string_view Token, TTokenMatch Match, std::string_view Text) {
  // Most rules differ from a token in its first letter; this spares them the full compare.
  if (Token.front() != Text.front()) return std::nullopt;
  switch (Match) {
  case TTokenMatch::Exact: return Token == Text ? std::optional<std::int32_t>(0) : std::nullopt;
  case TTokenMatch::Integer: return NumberAfter(Token, Text, false);
  case TTokenMatch::PixelInteger: return NumberAfter(Token, Text, true);
  }
  return std::nullopt;
}
} // namespace

void TCorvaneCSS::UpdateValuesFromCSS() {
  struct TParseRule {
    TTokenMatch Match;
    std::string_view Text;
    // Writes the fields directly rather than through the setters, which would rewrite the very
    // string being parsed.
    void (*Apply)(TCorvaneCSSValues& V, std::int32_t N);
  };
  using V = TCorvaneCSSValues&;
  using N = std::int32_t;
  constexpr auto setAuto = [](V v, N) {
    v.FColumns.FColAuto = true;
    v.FColumns.FColAll = -1;
  };
  // The first matching rule takes the token; comparisons are case-sensitive.
  static constexpr std::array<TParseRule, 30> CRules = {{
      {TTokenMatch::Integer, "col-xl-", [](V v, N n) { v.FColumns.FColXL = n; }},
      {TTokenMatch::Integer, "col-lg-", [](V v, N n) { v.FColumns.FColLG = n; }},
      {TTokenMatch::Integer, "col-md-", [](V v, N n) { v.FColumns.FColMD = n; }},
      {TTokenMatch::Integer, "col-sm-", [](V v, N n) { v.FColumns.FColSM = n; }},
      {TTokenMatch::Integer, "col-xs-", [](V v, N n) { v.FColumns.FColXS = n; }},
      {TTokenMatch::Exact, "col-auto", setAuto},
      {TTokenMatch::Exact, "col", setAuto},
      {TTokenMatch::Integer, "col-", [](V v, N n) { v.FColumns.FColAll = n; }},
      {TTokenMatch::Integer, "ml-", [](V v, N n) { v.FMargins.FLeft = n; }},
      {TTokenMatch::Integer, "mr-", [](V v, N n) { v.FMargins.FRight = n; }},
      {TTokenMatch::Integer, "mt-", [](V v, N n) { v.FMargins.FTop = n; }},
      {TTokenMatch::Integer, "mb-", [](V v, N n) { v.FMargins.FBottom = n; }},
      {TTokenMatch::Integer, "m-", [](V v, N n) { v.FMargins.FAll = n; }},
      {TTokenMatch::Integer, "pl-", [](V v, N n) { v.FPadding.FLeft = n; }},
      {TTokenMatch::Integer, "pr-", [](V v, N n) { v.FPadding.FRight = n; }},
      {TTokenMatch::Integer, "pt-", [](V v, N n) { v.FPadding.FTop = n; }},
      {TTokenMatch::Integer, "pb-", [](V v, N n) { v.FPadding.FBottom = n; }},
      {TTokenMatch::Integer, "p-", [](V v, N n) { v.FPadding.FAll = n; }},
      {TTokenMatch::Exact, "pull-left", [](V v, N) { v.FHAlign = TCorvaneCSSHAlign::haLeft; }},
      {TTokenMatch::Exact, "justify-content-center", [](V v, N) { v.FHAlign = TCorvaneCSSHAlign::haCenter; }},
      {TTokenMatch::Exact, "mx-auto", [](V v, N) { v.FHAlign = TCorvaneCSSHAlign::haCenter; }},
      {TTokenMatch::Exact, "pull-right", [](V v, N) { v.FHAlign = TCorvaneCSSHAlign::haRight; }},
      {TTokenMatch::Exact, "align-top", [](V v, N) { v.FVAlign = TCorvaneCSSVAlign::vaAlignTop; }},
      {TTokenMatch::Exact, "align-middle", [](V v, N) { v.FVAlign = TCorvaneCSSVAlign::vaAlignMiddle; }},
      {TTokenMatch::Exact, "align-bottom", [](V v, N) { v.FVAlign = TCorvaneCSSVAlign::vaAlignBottom; }},
      {TTokenMatch::Integer, "vh-",
       [](V v, N n) {
         // Mode and value are written together, so when several height classes are present the
         // last one read decides both.
         v.FHeightMode = TCorvaneCSSHeightMode::hmViewportHeight;
         v.FHeightValue = n;
       }},
      {TTokenMatch::PixelInteger, "h-",
       [](V v, N n) {
         // "h-200px" is taken here with 200; "h-50" fails the suffix test and goes on to the
         // percentage rule below.
         v.FHeightMode = TCorvaneCSSHeightMode::hmPixels;
         v.FHeightValue = n;
       }},
      {TTokenMatch::Integer, "h-",
       [](V v, N n) {
         v.FHeightMode = TCorvaneCSSHeightMode::hmPercentage;
         v.FHeightValue = n;
       }},
      {TTokenMatch::PixelInteger, "min-w-", [](V v, N n) { v.FMinWidth = n; }},
      {TTokenMatch::PixelInteger, "max-w-", [](V v, N n) { v.FMaxWidth = n; }},
  }};

  // Values nobody asked for yet are made from the string when they are.
  if (!FSeldom) return;
  const TFlagGuard updating(FUpdating);
  TCorvaneCSSValues& values = FSeldom->Values;
  // Classes that are gone from the string must fall back to their defaults; without this, dropping
  // "ml-3" would leave the left margin at 3.
  values.ResetFields();
  ForEachCSSToken(FCSSClasses, [&values](std::string_view token) {
    for (const TParseRule& rule : CRules) {
      if (const auto number = MatchToken(token, rule.Match, rule.Text)) {
        rule.Apply(values, *number);
        // Leaves the lambda only, so the next token follows. A token that no rule takes changes no
        // value and stays in the string.
        return;
      }
    }
  });
}

// ---- Values to string ----

namespace {
// Class names that the values own: they are dropped and written again from the values.
bool IsRegeneratedClass(std::string_view Entry) {
  // Matching by prefix drops a class whatever number it carries: when ColAll goes from 6 to 4, the
  // old "col-6" goes and AddValueClasses writes "col-4".
  static constexpr std::array<std::string_view, 16> CPrefixes = {
      "col-", "m-", "ml-", "mr-", "mt-", "mb-", "p-", "pl-", "pr-", "pt-", "pb-",
      "h-", "vh-", "justify-content-", "min-w-", "max-w-"};
  static constexpr std::array<std::string_view, 8> CNames = {
      "pull-left", "pull-right", "mx-auto", "d-flex", "align-top", "align-middle", "align-bottom", "mw-100"};
  const std::string lower = LowerCaseAscii(Entry);
  for (std::string_view prefix : CPrefixes)
    if (lower.starts_with(prefix)) return true;
  for (std::string_view name : CNames)
    if (lower == name) return true;
  return false;
}

// Joins words with single blanks.
class TWordList {
public:
  void Add(std::string_view Word) {
    if (!first_) text_ += ' ';
    first_ = false;
    text_ += Word;
  }
  void AddNumbered(std::string_view Prefix, std::int32_t N, std::string_view Suffix = {}) {
    Add(std::string(Prefix) + std::to_string(N) + std::string(Suffix));
  }
  [[nodiscard]] const std::string& Text() const { return text_; }

private:
  std::string text_;
  // Not the same as text_ being empty: an empty first word leaves the text empty, yet the next
  // word still needs its blank. Adding "a", "" and "b" gives "a", two blanks and "b".
  bool first_ = true;
};

// Writes the general step first, then the sides; a step of 0 writes no class. For Kind 'm' with
// All 2 and Left 3 the words are "m-2 ml-3".
void AddSpacing(TWordList& Words, const TCorvaneCSSSpacing& Steps, char Kind) {
  const std::string k(1, Kind);
  const std::pair<std::string, std::int32_t> entries[] = {
      {k + "-", Steps.All()}, {k + "l-", Steps.Left()}, {k + "r-", Steps.Right()},
      {k + "t-", Steps.Top()}, {k + "b-", Steps.Bottom()}};
  for (const auto& [prefix, step] : entries)
    if (step > 0) Words.AddNumbered(prefix, step);
}

void AddValueClasses(TWordList& Words, const TCorvaneCSSValues& Values) {
  // 1. The span at every breakpoint.
  const TCorvaneCSSColumns& columns = Values.Columns();
  // A span of 0 writes nothing, but the default 12 is written like any other: for "btn" with the
  // left margin set to 3, the rewritten string is "btn col-12 ml-3".
  if (columns.ColAuto() || columns.ColAll() == -1) Words.Add("col-auto");
  else if (columns.ColAll() > 0) Words.AddNumbered("col-", columns.ColAll());
  // 2. Spans per breakpoint.
  const std::pair<std::string_view, std::int32_t> spans[] = {
      {"col-xs-", columns.ColXS()}, {"col-sm-", columns.ColSM()}, {"col-md-", columns.ColMD()},
      {"col-lg-", columns.ColLG()}, {"col-xl-", columns.ColXL()}};
  for (const auto& [prefix, span] : spans)
    if (span > 0) Words.AddNumbered(prefix, span);
  // 3. and 4. Margins, then padding.
  AddSpacing(Words, Values.Margins(), 'm');
  AddSpacing(Words, Values.Padding(), 'p');
  // 5. Horizontal alignment.
  switch (Values.HAlign()) {
  case TCorvaneCSSHAlign::haNone: break;
  case TCorvaneCSSHAlign::haLeft: Words.Add("pull-left"); break;
  case TCorvaneCSSHAlign::haCenter:
    // Centring takes two classes, and a string that said "mx-auto" comes back with this pair.
    // IsRegeneratedClass drops all three, so repeated rewrites do not pile them up.
    Words.Add("d-flex");
    Words.Add("justify-content-center");
    break;
  case TCorvaneCSSHAlign::haRight: Words.Add("pull-right"); break;
  }
  // 6. Vertical alignment.
  switch (Values.VAlign()) {
  case TCorvaneCSSVAlign::vaAlignNone: break;
  case TCorvaneCSSVAlign::vaAlignTop: Words.Add("align-top"); break;
  case TCorvaneCSSVAlign::vaAlignMiddle: Words.Add("align-middle"); break;
  case TCorvaneCSSVAlign::vaAlignBottom: Words.Add("align-bottom"); break;
  }
  // 7. Height.
  if (Values.HeightValue() > 0) {
    // The class needs both a mode and a positive value, so either one set alone leaves no trace in
    // the string.
    switch (Values.HeightMode()) {
    case TCorvaneCSSHeightMode::hmDefault: break;
    case TCorvaneCSSHeightMode::hmPercentage: Words.AddNumbered("h-", Values.HeightValue()); break;
    case TCorvaneCSSHeightMode::hmViewportHeight: Words.AddNumbered("vh-", Values.HeightValue()); break;
    case TCorvaneCSSHeightMode::hmPixels: Words.AddNumbered("h-", Values.HeightValue(), "px"); break;
    }
  }
  // 8. Width limits.
  if (Values.MinWidth() > 0) Words.AddNumbered("min-w-", Values.MinWidth(), "px");
  if (Values.MaxWidth() > 0) Words.AddNumbered("max-w-", Values.MaxWidth(), "px");
}
} // namespace

// Keeps the classes the values do not own, in their order, and puts the value classes after them.
// With ColAll changed to 4, "btn col-6 ml-2 active" becomes "btn active col-4 ml-2".
void TCorvaneCSS::UpdateCSSFromValues() {
  // Every blank separates an entry, so runs of blanks between kept classes survive as they
  // are; only the ends are trimmed.
  TWordList words;
  // A view into FCSSClasses, so the string must stay unchanged until the loop has copied its
  // entries into words.
  std::string_view rest = FCSSClasses;
  while (true) {
    const std::size_t blank = rest.find(' ');
    const std::string_view entry = rest.substr(0, blank);
    if (!IsRegeneratedClass(entry)) words.Add(entry);
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  AddValueClasses(words, Values());
  std::string rewritten = Trim(words.Text());
  // An edit that alters no class, such as a height mode while HeightValue is 0, raises no change.
  if (rewritten == FCSSClasses) return;
  // Stored without parsing it back: a parse would reset values that have no class to stand for
  // them.
  StoreCSSClasses(std::move(rewritten));
  DoChange();
}

} // namespace corvane
