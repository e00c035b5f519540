/*
 * Turns a viewer script into a list of steps without running any of them. The text is cut at
 * semicolons, each piece is trimmed, and its first word selects how the rest is read: as numbers,
 * a key combination, quoted text or a control name with optional classes. Bad input throws EMisuse
 * quoting the step, so a script with a mistake anywhere yields no steps at all. The pieces are
 * views into the caller's text, while the finished steps hold their own strings.
 */
#include "ViewerScript.h"

#include "HostErrors.h"

#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace corvane::host {

namespace {

// sgPositive still lets zero through; only values below zero are refused.
enum class TSign : std::uint8_t { sgPositive, sgAny };

// The whole word must be a decimal int. "12px" fails because parsing stops before the end, "+5"
// because from_chars takes no plus sign, and a value too large for int because of the error code.
// A missing argument arrives as an empty word and fails here too, so callers need no check of
// their own.
int ReadNumber(const std::string& Word, std::string_view Step, TSign Sign = TSign::sgPositive) {
  int value = 0;
  const auto [end, error] = std::from_chars(Word.data(), Word.data() + Word.size(), value);
  if (Word.empty() || error != std::errc() || end != Word.data() + Word.size() || (value < 0 && Sign == TSign::sgPositive))
    throw EMisuse(fmt::format("script step \"{}\": \"{}\" is not a number", Step, Word));
  return value;
}

TScriptStep MakeStep(TScriptAction Action, int A = 0, int B = 0, std::string Text = {}) {
  TScriptStep step;
  step.Action = Action;
  step.A = A;
  step.B = B;
  step.Text = std::move(Text);
  return step;
}

struct TNamedKey {
  std::string_view Name;
  std::uint16_t Key;
};

// Several names may share one key code, such as ESC and ESCAPE. Names are compared exactly, so
// they must be in upper case.
constexpr TNamedKey NamedKeys[] = {
    {"BACK", vk::Back},     {"BACKSPACE", vk::Back}, {"TAB", vk::Tab},       {"RETURN", vk::Return},
    {"ENTER", vk::Return},  {"ESCAPE", vk::Escape},  {"ESC", vk::Escape},    {"SPACE", vk::Space},
    {"PAGEUP", vk::Prior},  {"PRIOR", vk::Prior},    {"PAGEDOWN", vk::Next}, {"NEXT", vk::Next},
    {"END", vk::End},       {"HOME", vk::Home},      {"LEFT", vk::Left},     {"UP", vk::Up},
    {"RIGHT", vk::Right},   {"DOWN", vk::Down},      {"INSERT", vk::Insert}, {"DELETE", vk::Delete},
    {"F1", vk::F1},         {"F2", vk::F2},          {"F3", vk::F3},         {"F4", vk::F4},
    {"F5", vk::F5},         {"F6", vk::F6},          {"F7", vk::F7},         {"F8", vk::F8},
    {"F9", vk::F9},         {"F10", vk::F10},        {"F11", vk::F11},       {"F12", vk::F12},
};

constexpr std::string_view KeyNamesHelp =
    "[SHIFT+][CTRL+][ALT+] and a letter, a digit, F1..F12, TAB, RETURN, ESCAPE, SPACE, BACK, DELETE, INSERT, "
    "HOME, END, PAGEUP, PAGEDOWN, LEFT, RIGHT, UP, DOWN";

// Returns 0 for an unknown name, which ReadKeyStep turns into an error. Lower-case letters don't
// match; ReadStep upper-cases the combination first.
std::uint16_t KeyNamed(std::string_view Name) {
  for (const TNamedKey& named : NamedKeys)
    if (named.Name == Name) return named.Key;
  const bool letterOrDigit = Name.size() == 1 && ((Name[0] >= 'A' && Name[0] <= 'Z') || (Name[0] >= '0' && Name[0] <= '9'));
  return letterOrDigit ? vk::Letter(Name[0]) : 0;
}

// key SHIFT+HOME: modifiers joined to the key's name by '+'.
TScriptStep ReadKeyStep(std::string_view Step, const std::string& Combination) {
  TScriptStep step = MakeStep(TScriptAction::saKey, 0, 0, Combination);
  std::string_view rest = Combination;
  // Each round takes one modifier off the front: SHIFT+HOME has its plus at 5, giving SHIFT and
  // leaving HOME. A plus at the very end stops the loop, so "SHIFT+" reaches KeyNamed whole and is
  // rejected as a key.
  for (std::size_t plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
    const std::string_view modifier = rest.substr(0, plus);
    if (modifier == "SHIFT") step.Shift.insert(TShiftStateFlag::ssShift);
    else if (modifier == "CTRL") step.Shift.insert(TShiftStateFlag::ssCtrl);
    else if (modifier == "ALT") step.Shift.insert(TShiftStateFlag::ssAlt);
    else throw EMisuse(fmt::format("script step \"{}\": \"{}\" is not SHIFT, CTRL or ALT", Step, modifier));
    rest.remove_prefix(plus + 1);
  }
  step.Key = KeyNamed(rest);
  if (step.Key == 0) throw EMisuse(fmt::format("script step \"{}\": the key is one of {}", Step, KeyNamesHelp));
  return step;
}

// The text of a quoted argument: "..." with \" and \\ for a quote and a backslash.
std::string ReadQuoted(std::string_view Step, std::string_view Argument) {
  Argument = TrimView(Argument);
  // The length test matters for a lone quote, which would otherwise count as both the opening and
  // the closing one.
  if (Argument.size() < 2 || Argument.front() != '"' || Argument.back() != '"')
    throw EMisuse(fmt::format("script step \"{}\": the text must be in double quotes", Step));
  std::string text;
  for (std::size_t i = 1; i + 1 < Argument.size(); ++i) {
    // A backslash is dropped and the character after it kept, whatever it is: "a\"b" gives a"b.
    // The bound keeps the closing quote from being taken as escaped, so a backslash right before
    // it stays in the text.
    if (Argument[i] == '\\' && i + 2 < Argument.size()) ++i;
    text += Argument[i];
  }
  return text;
}

// Splits the script at the semicolons outside double quotes.
std::vector<std::string_view> SplitSteps(std::string_view Script) {
  std::vector<std::string_view> steps;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < Script.size(); ++i) {
    // Skips the escaped character, so \" doesn't end the quoted part. Outside quotes a backslash
    // is an ordinary character.
    if (quoted && Script[i] == '\\') ++i;
    else if (Script[i] == '"') quoted = !quoted;
    else if (Script[i] == ';' && !quoted) {
      steps.push_back(Script.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece has no semicolon after it. For a script ending in one, start equals the size
  // and the piece is empty; after an unclosed quote it holds all that remains.
  steps.push_back(Script.substr(std::min(start, Script.size())));
  return steps;
}


// edit NAME or edit NAME "CLASSES": the classes may hold blanks, so they are quoted.
TScriptStep ReadEditStep(std::string_view Step, std::string_view Arguments) {
  Arguments = TrimView(Arguments);
  const std::size_t blank = Arguments.find(' ');
  // For edit FirstName "col-12 m-1" the first blank is at 9, so the name is FirstName and the
  // remainder is the quoted classes. With no blank, substr takes the whole argument.
  TScriptStep step = MakeStep(TScriptAction::saEdit, 0, 0, std::string(Arguments.substr(0, blank)));
  if (step.Text.empty()) throw EMisuse(fmt::format("script step \"{}\" names no control: edit NAME [\"CLASSES\"]", Step));
  // Classes is left unset here, which keeps a bare edit NAME distinct from edit NAME "", where the
  // classes are given but empty.
  if (blank == std::string_view::npos) return step;
  const std::string_view classes = TrimView(Arguments.substr(blank));
  if (classes.size() < 2 || classes.front() != '"' || classes.back() != '"')
    throw EMisuse(fmt::format("script step \"{}\": the classes must be in double quotes", Step));
  step.Classes = std::string(classes.substr(1, classes.size() - 2));
  return step;
}

TScriptStep ReadStep(std::string_view Step) {
  std::istringstream words{std::string(Step)};
  std::string verb;
  std::string first;
  std::string second;
  // Words that aren't there leave their strings empty. Only the verb is lower-cased, since file
  // and control names must keep their case.
  words >> verb >> first >> second;
  verb = LowerCaseAscii(verb);
  if (verb == "resize") return MakeStep(TScriptAction::saResize, ReadNumber(first, Step), ReadNumber(second, Step));
  if (verb == "click") return MakeStep(TScriptAction::saClick, ReadNumber(first, Step), ReadNumber(second, Step));
  if (verb == "rclick") return MakeStep(TScriptAction::saRightClick, ReadNumber(first, Step), ReadNumber(second, Step));
  if (verb == "move") return MakeStep(TScriptAction::saMove, ReadNumber(first, Step), ReadNumber(second, Step));
  if (verb == "title") return MakeStep(TScriptAction::saTitle);
  if (verb == "wait") return MakeStep(TScriptAction::saWait, ReadNumber(first, Step));
  if (verb == "dump") return MakeStep(TScriptAction::saDump);
  if (verb == "close") return MakeStep(TScriptAction::saClose);
  // Without a file name the step falls through to the error at the end, which lists the accepted
  // forms.
  if (verb == "shot" && !first.empty()) return MakeStep(TScriptAction::saShot, 0, 0, first);
  if (verb == "key" && !first.empty()) return ReadKeyStep(Step, UpperCaseAscii(first));
  // Reads from the raw step, because the stream would split the text at its blanks. Cutting off
  // verb.size() characters is right only because ParseViewerScript has trimmed the step, so the
  // verb starts at 0.
  if (verb == "type") return MakeStep(TScriptAction::saType, 0, 0, ReadQuoted(Step, Step.substr(verb.size())));
  if (verb == "wheel") {
    std::string notches;
    words >> notches;
    TScriptStep step = MakeStep(TScriptAction::saWheel, ReadNumber(first, Step), ReadNumber(second, Step));
    // The one number that may be negative, so that the wheel can turn either way.
    step.Notches = ReadNumber(notches, Step, TSign::sgAny);
    return step;
  }
  if (verb == "edit") return ReadEditStep(Step, Step.substr(verb.size()));
  throw EMisuse(fmt::format("script step \"{}\" is not one of: resize W H, click X Y, rclick X Y, move X Y, wait MS, dump, title, shot FILE, "
                            "key [SHIFT+][CTRL+][ALT+]NAME, type \"TEXT\", wheel X Y NOTCHES, edit NAME [\"CLASSES\"], close",
                            Step));
}

} // namespace

std::vector<TScriptStep> ParseViewerScript(std::string_view Script) {
  std::vector<TScriptStep> steps;
  for (std::string_view step : SplitSteps(Script)) {
    step = TrimView(step);
    // Empty pieces are skipped, so a trailing semicolon or two in a row do no harm.
    if (!step.empty()) steps.push_back(ReadStep(step));
  }
  return steps;
}

} // namespace corvane::host
