/*
 * Reads a class string token by token and collects a finding for each problem, in the order of the
 * tokens. A token first passes the checks that produce errors: validity, the limit on pulls, then
 * duplicates. The first failure ends the work on that token, so a refused token never takes part
 * in the later conflict checks. An accepted token then goes through three independent warnings and
 * may collect several. The checker remembers what earlier tokens set, so each string needs a fresh
 * one.
 */
#include "ClassStringCheck.h"

#include <corvane/platform/Text.h>
#include <corvane/types/CSSVocabulary.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace corvane::host {

namespace {

struct TToken {
  // A view into the string being checked, which must outlive the token; findings copy what they
  // need.
  std::string_view Text;
  std::size_t Offset;
};

// The tokens of a class string with their offsets, read by the vocabulary's own reader (each
// token is a view into the string, so its offset is where it starts).
std::vector<TToken> SplitWithOffsets(std::string_view Classes) {
  std::vector<TToken> tokens;
  ForEachCSSToken(Classes, [&](std::string_view token) {
    // Valid only because the token points into the buffer of Classes; a reader that handed out
    // copies would make this subtraction meaningless.
    tokens.push_back({token, static_cast<std::size_t>(token.data() - Classes.data())});
  });
  return tokens;
}

// Accepted classes that no part of the library acts on.
bool IsInertClass(std::string_view Token) {
  static const std::set<std::string, std::less<>> inert = {
      "justify-content-start", "justify-content-end", "justify-content-between", "justify-content-around",
      "justify-content-evenly", "d-none", "d-inline", "d-inline-block", "d-inline-flex", "align-items-start",
      "align-items-end", "align-items-stretch", "btn-block", "w-"};
  if (inert.contains(Token)) return true;
  // Any other width class counts as inert: "w-50" does, "w-100" does not.
  return Token.starts_with("w-") && Token != "w-100";
}

// The setting a class decides; two different classes of one setting conflict. Empty for
// classes that combine freely.
std::string SettingOf(std::string_view Token) {
  const std::string token = LowerCaseAscii(Token);
  const std::string_view t = token;
  // The dash count separates "col-6" (one dash, setting "col") from "col-md-6" (two dashes), which
  // falls through to the loop below and becomes "col-md". The two therefore do not conflict.
  if (t == "col" || (t.starts_with("col-") && std::count(t.begin(), t.end(), '-') == 1)) return "col";
  for (const std::string_view bp : {"xs", "sm", "md", "lg", "xl"})
    if (t.starts_with(fmt::format("col-{}-", bp))) return fmt::format("col-{}", bp);
  // The dash is part of the comparison, so "m-2" matches only "m" and "mt-2" only "mt". They are
  // different settings and may stand together, while "mt-1 mt-2" conflicts.
  for (const std::string_view prefix : {"mt", "mb", "ml", "mr", "mx", "my", "m", "pt", "pb", "pl", "pr", "px", "py", "p"})
    if (t.starts_with(fmt::format("{}-", prefix))) return std::string(prefix);
  if (t.starts_with("h-") || t.starts_with("vh-")) return "height";
  if (t.starts_with("min-w-")) return "min-width";
  if (t.starts_with("max-w-") || t == "mw-100") return "max-width";
  // Must come before the "align-" test, which would also match these classes and mix them with the
  // vertical alignments.
  if (t.starts_with("align-items-")) return "align-items";
  if (t.starts_with("align-")) return "vertical alignment";
  if (t == "text-left" || t == "text-center" || t == "text-right") return "text alignment";
  if (t == "text-wrap" || t == "text-nowrap") return "text wrapping";
  if (t.starts_with("d-")) return "display";
  if (t.starts_with("justify-content-")) return "justify-content";
  // Tested before the general "btn-" rule, so that a size and a style, such as "btn-lg
  // btn-primary", do not count as a conflict.
  if (t == "btn-lg" || t == "btn-sm") return "button size";
  if (t.starts_with("btn-") && t != "btn-block") return "button style";
  return {};
}

class TChecker {
public:
  std::vector<TClassFinding> Check(std::string_view Classes) {
    for (const TToken& token : SplitWithOffsets(Classes)) CheckToken(token);
    // Moves the list out, which leaves the checker spent.
    return std::move(findings_);
  }

private:
  void Add(TSeverity Severity, const TToken& Token, std::string Message) {
    findings_.push_back({Severity, Token.Offset, std::move(Message)});
  }

  void CheckToken(const TToken& Token) {
    const std::string text(Token.Text);
    if (!IsValidCSSClass(Token.Text)) {
      std::string message = "Invalid CSS class detected: " + text;
      if (const auto suggestion = SuggestClass(Token.Text))
        message += fmt::format(" (\"{}\": did you mean \"{}\"?)", text, *suggestion);
      Add(TSeverity::svError, Token, std::move(message));
      return;
    }
    // The counter rises only for an exact pull. Because this runs before the duplicate test,
    // "pull-left pull-left" gets the pull message and not the duplicate one.
    if (IsExactPull(Token.Text) && ++exact_pulls_ > 1) {
      Add(TSeverity::svError, Token, "Only one of pull-left or pull-right is allowed.");
      return;
    }
    // insert reports false when the same spelling is already there. The comparison is
    // case-sensitive.
    if (!accepted_.insert(text).second) {
      Add(TSeverity::svError, Token, "Duplicate CSS class detected: " + text);
      return;
    }
    WarnInert(Token);
    WarnConflict(Token);
    WarnPullPair(Token);
  }

  static bool IsExactPull(std::string_view Token) { return Token == "pull-left" || Token == "pull-right"; }

  void WarnInert(const TToken& Token) {
    if (IsInertClass(Token.Text))
      Add(TSeverity::svWarning, Token, fmt::format("\"{}\" is accepted but does nothing in the layout", Token.Text));
  }

  void WarnConflict(const TToken& Token) {
    const std::string setting = SettingOf(Token.Text);
    if (setting.empty()) return;
    // try_emplace keeps the first class of a setting, so in "m-1 m-2 m-3" both later tokens are
    // reported against "m-1".
    const auto [earlier, inserted] = settings_.try_emplace(setting, std::string(Token.Text));
    if (inserted) return;
    Add(TSeverity::svWarning, Token,
        fmt::format("conflicting classes \"{}\" and \"{}\": both set the {} and only one takes effect", earlier->second,
                    Token.Text, setting));
  }

  // The setter counts only the exact spellings; "Pull-Left pull-right" gets through it.
  void WarnPullPair(const TToken& Token) {
    const std::string lower = LowerCaseAscii(Token.Text);
    if (lower != "pull-left" && lower != "pull-right") return;
    const std::string other = lower == "pull-left" ? "pull-right" : "pull-left";
    for (const auto& [pull, spelling] : pulls_) {
      // Two exact spellings are left out because that pair is already an error; a warning needs at
      // least one other spelling.
      if (pull == other && !(IsExactPull(spelling) && IsExactPull(Token.Text)))
        Add(TSeverity::svWarning, Token,
            fmt::format("\"{}\" and \"{}\" pull the control both ways: only one of them can apply", spelling,
                        Token.Text));
    }
    // Recorded after the loop, so a token is never compared with itself.
    pulls_.emplace_back(lower, std::string(Token.Text));
  }

  std::vector<TClassFinding> findings_;
  std::set<std::string> accepted_;
  // From a setting to the first accepted class that decided it.
  std::map<std::string, std::string> settings_;
  // Lower-case form and original spelling of each accepted pull, in order.
  std::vector<std::pair<std::string, std::string>> pulls_;
  int exact_pulls_ = 0;
};

} // namespace

std::vector<TClassFinding> CheckClassString(std::string_view Classes) { return TChecker().Check(Classes); }

} // namespace corvane::host
