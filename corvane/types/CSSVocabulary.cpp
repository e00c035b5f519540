/*
 * Reads the integers inside class names and decides which names a class string may hold.
 * NormalizeCSSClasses splits its input into tokens and passes each to IsValidCSSClass, which tries
 * the pattern rules first and the known-name list last. That list and its hash index are built on
 * first use and stay unchanged afterwards. The index holds views into the list's strings, so
 * moving or editing those strings would leave it dangling.
 */
#include <corvane/types/CSSVocabulary.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace corvane {

// ---- Numbers ----

namespace {
// The starting value 99 is beyond either base, so a character that is no digit ends as -1. The
// same test rejects 'a' (10) in base 10 and accepts it in base 16.
int DigitValue(char c, int Base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < Base ? value : -1;
}

// Removes Prefix from the front of Text when it is there.
bool ConsumePrefix(std::string_view& Text, std::string_view Prefix) {
  if (!Text.starts_with(Prefix)) return false;
  Text.remove_prefix(Prefix.size());
  return true;
}
} // namespace

std::optional<std::int32_t> TryParseCSSInteger(std::string_view Text) {
  const bool negative = !Text.empty() && Text.front() == '-';
  // One sign at most is removed; in "--5" the second '-' reaches DigitValue and fails the parse.
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  int base = 10;
  // The prefix is looked for after the sign, so "-$10" gives -16. The conditions short-circuit, so
  // one prefix at most is consumed, and a bare "0x" leaves empty text, which the next line
  // rejects.
  if (ConsumePrefix(Text, "$") || ConsumePrefix(Text, "0x") || ConsumePrefix(Text, "0X")) base = 16;
  if (Text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for the most negative value; stop as soon as it is beyond.
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (char c : Text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checking after every digit keeps the magnitude within 2^31 before the next multiplication,
    // so the 64-bit value cannot overflow however long the text is. "2147483648" stops here, while
    // "-2147483648" passes.
    if (magnitude > limit) return std::nullopt;
  }
  // The negation happens in 64 bits, before the cast, because a magnitude of 2^31 has no positive
  // 32-bit form.
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// ---- The known-class list ----

namespace {
// Folds letter case just as the equality below does. Names that compare equal must hash equal, or
// "BTN" would miss the entry "btn".
struct TAsciiCaseInsensitiveHash {
  std::size_t operator()(std::string_view Text) const {
    std::size_t hash = 14695981039346656037ull; // FNV-1a
    for (char c : Text) {
      hash ^= static_cast<unsigned char>(ToLowerAscii(c));
      hash *= 1099511628211ull;
    }
    return hash;
  }
};
struct TAsciiCaseInsensitiveEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameTextAscii(a, b); }
};

// Both ends are included: "m-" with 0 and 5 adds the six names "m-0" to "m-5".
void AppendNumbered(std::vector<std::string>& Names, std::string_view Prefix, int First, int Last) {
  for (int n = First; n <= Last; ++n) Names.push_back(std::string(Prefix) + std::to_string(n));
}

std::vector<std::string> BuildKnownCSSClasses() {
  std::vector<std::string> names;
  auto add = [&names](std::initializer_list<std::string_view> list) {
    for (std::string_view name : list) names.emplace_back(name);
  };
  // Buttons.
  add({"btn", "btn-primary", "btn-secondary", "btn-success", "btn-danger", "btn-warning",
       "btn-info", "btn-light", "btn-dark", "btn-link", "btn-lg", "btn-sm", "btn-block",
       "btn-outline-primary", "btn-outline-secondary", "btn-outline-success",
       "btn-outline-danger", "btn-outline-warning", "btn-outline-info", "btn-outline-light",
       "btn-outline-dark"});
  // Display.
  add({"d-none", "d-block", "d-inline", "d-inline-block", "d-flex", "d-inline-flex"});
  // Margins and padding, from none to the largest spacing.
  for (std::string_view prefix :
       {"m-", "mt-", "mb-", "ml-", "mr-", "mx-", "my-", "p-", "pt-", "pb-", "pl-", "pr-", "px-", "py-"})
    AppendNumbered(names, prefix, 0, 5);
  // Text.
  add({"text-left", "text-center", "text-right", "text-wrap", "text-nowrap"});
  // Cross-axis alignment.
  add({"align-items-start", "align-items-center", "align-items-end", "align-items-stretch"});
  // Main-axis alignment.
  add({"justify-content-start", "justify-content-center", "justify-content-end",
       "justify-content-between", "justify-content-around", "justify-content-evenly"});
  // Column spans 1 to 12 per breakpoint (there is no xxl column class).
  for (std::string_view prefix : {"col-xs-", "col-sm-", "col-md-", "col-lg-", "col-xl-"})
    AppendNumbered(names, prefix, 1, 12);
  // Pulls.
  add({"pull-left", "pull-right"});
  // Automatic margins.
  add({"my-auto", "mx-auto", "mt-auto", "mb-auto", "ml-auto", "mr-auto"});
  // The bare width prefix.
  add({"w-"});
  return names;
}

struct TKnownClassIndex {
  std::unordered_set<std::string_view, TAsciiCaseInsensitiveHash, TAsciiCaseInsensitiveEqual> Names;
  // Lets a lookup reject by length alone; with the present list it is 23, from
  // "justify-content-between".
  std::size_t LongestName = 0;
};

// The set stores views, not copies. KnownCSSClasses() finishes its own static list while this one
// is being built, so the list is destroyed after the index that points into it.
const TKnownClassIndex& KnownClassIndex() {
  static const TKnownClassIndex index = [] {
    TKnownClassIndex result;
    for (const std::string& name : KnownCSSClasses()) {
      result.Names.insert(name);
      result.LongestName = std::max(result.LongestName, name.size());
    }
    return result;
  }();
  return index;
}
} // namespace

const std::vector<std::string>& KnownCSSClasses() {
  static const std::vector<std::string> names = BuildKnownCSSClasses();
  return names;
}

bool IsKnownCSSClass(std::string_view Name) {
  const TKnownClassIndex& index = KnownClassIndex();
  // A long token cannot be a known name; this keeps hashing of huge tokens out.
  return Name.size() <= index.LongestName && index.Names.contains(Name);
}

// ---- Validation of one token ----

namespace {
bool IsInteger(std::string_view Text) { return TryParseCSSInteger(Text).has_value(); }

// Text is "<integer>px".
bool IsPixelInteger(std::string_view Text) {
  // The suffix test comes first, so the subtraction cannot wrap on text shorter than two
  // characters. "px" alone leaves empty text, which is no integer.
  return Text.ends_with("px") && IsInteger(Text.substr(0, Text.size() - 2));
}

// Prefix followed by an integer, or by an integer and "px".
bool IsNumberedClass(std::string_view Token, std::string_view Prefix) {
  if (!Token.starts_with(Prefix)) return false;
  const std::string_view rest = Token.substr(Prefix.size());
  // The integer follows TryParseCSSInteger, so besides "h-50" and "h-50px" a sign or hexadecimal
  // prefix matches too, as in "h-0x10".
  return IsInteger(rest) || IsPixelInteger(rest);
}

bool IsHeightClass(std::string_view Token) {
  return Token == "h-auto" || IsNumberedClass(Token, "h-");
}
bool IsViewportHeightClass(std::string_view Token) { return IsNumberedClass(Token, "vh-"); }
// The bare "w-" has no integer and fails here; it is accepted through the known list instead.
bool IsWidthClass(std::string_view Token) { return IsNumberedClass(Token, "w-"); }
bool IsWidthLimitClass(std::string_view Token) {
  return Token.starts_with("min-w-") || Token.starts_with("max-w-") || Token == "mw-100";
}
bool IsVerticalAlignClass(std::string_view Token) {
  return Token == "align-top" || Token == "align-middle" || Token == "align-bottom" ||
         Token == "align-baseline";
}
bool IsColumnClass(std::string_view Token) {
  // "col-7" passes, but "col-md-4" leaves "md-4" and fails. Breakpoint columns are therefore
  // accepted by the known list alone, which bounds their spans to 1 to 12.
  return Token == "col" || Token == "col-auto" || (Token.starts_with("col-") && IsInteger(Token.substr(4)));
}

// The acceptance rules in the order they are tried; all but the known list are case-sensitive.
constexpr std::array<bool (*)(std::string_view), 7> CValidityRules = {
    IsHeightClass,        IsViewportHeightClass, IsWidthClass,   IsWidthLimitClass,
    IsVerticalAlignClass, IsColumnClass,         IsKnownCSSClass};
} // namespace

// One accepting rule is enough, and no rule changes any state, so their order affects the cost but
// not the answer.
bool IsValidCSSClass(std::string_view Token) {
  return std::any_of(CValidityRules.begin(), CValidityRules.end(),
                     [Token](auto rule) { return rule(Token); });
}

// ---- Validation of a class string ----

std::string NormalizeCSSClasses(std::string_view Value) {
  std::string output;
  // The tokens with single blanks between them are never longer than the input, so the output does
  // not reallocate.
  output.reserve(Value.size());
  // Holds views into Value, which outlives the loop. Comparison is exact, so "btn BTN" passes as
  // two different tokens.
  std::unordered_set<std::string_view> accepted;
  int pulls = 0;
  ForEachCSSToken(Value, [&](std::string_view token) {
    if (!IsValidCSSClass(token)) throw Exception("Invalid CSS class detected: " + std::string(token));
    // Tested before the duplicate check, so "pull-left pull-left" raises the pull message and not
    // the duplicate one.
    if ((token == "pull-left" || token == "pull-right") && ++pulls > 1)
      throw Exception("Only one of pull-left or pull-right is allowed.");
    if (!accepted.insert(token).second)
      throw Exception("Duplicate CSS class detected: " + std::string(token));
    if (!output.empty()) output += ' ';
    output += token;
  });
  return output;
}

} // namespace corvane
