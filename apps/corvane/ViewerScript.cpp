#include "ViewerScript.h"

#include "HostErrors.h"

#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <utility>

namespace corvane::host {

namespace {

int ReadNumber(const std::string& Word, std::string_view Step) {
  int value = 0;
  const auto [end, error] = std::from_chars(Word.data(), Word.data() + Word.size(), value);
  if (Word.empty() || error != std::errc() || end != Word.data() + Word.size() || value < 0)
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

// edit NAME or edit NAME "CLASSES": the classes may hold blanks, so they are quoted.
TScriptStep ReadEditStep(std::string_view Step, std::string_view Arguments) {
  Arguments = TrimView(Arguments);
  const std::size_t blank = Arguments.find(' ');
  TScriptStep step = MakeStep(TScriptAction::saEdit, 0, 0, std::string(Arguments.substr(0, blank)));
  if (step.Text.empty()) throw EMisuse(fmt::format("script step \"{}\" names no control: edit NAME [\"CLASSES\"]", Step));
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
  if (verb == "shot" && !first.empty()) return MakeStep(TScriptAction::saShot, 0, 0, first);
  if (verb == "key" && !first.empty()) return MakeStep(TScriptAction::saKey, 0, 0, UpperCaseAscii(first));
  if (verb == "edit") return ReadEditStep(Step, Step.substr(verb.size()));
  throw EMisuse(fmt::format("script step \"{}\" is not one of: resize W H, click X Y, rclick X Y, move X Y, wait MS, dump, title, shot FILE, "
                            "key NAME, edit NAME [\"CLASSES\"], close",
                            Step));
}

} // namespace

std::vector<TScriptStep> ParseViewerScript(std::string_view Script) {
  std::vector<TScriptStep> steps;
  while (!Script.empty()) {
    const std::size_t end = Script.find(';');
    const std::string_view step = TrimView(Script.substr(0, end));
    if (!step.empty()) steps.push_back(ReadStep(step));
    Script.remove_prefix(end == std::string_view::npos ? Script.size() : end + 1);
  }
  return steps;
}

} // namespace corvane::host
