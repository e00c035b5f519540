#include "ViewerScript.h"

#include "HostErrors.h"

#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace corvane::host {

namespace {

int ReadNumber(const std::string& Word, std::string_view Step) {
  int value = 0;
  const auto [end, error] = std::from_chars(Word.data(), Word.data() + Word.size(), value);
  if (Word.empty() || error != std::errc() || end != Word.data() + Word.size() || value < 0)
    throw EMisuse(fmt::format("script step \"{}\": \"{}\" is not a number", Step, Word));
  return value;
}

TScriptStep ReadStep(std::string_view Step) {
  std::istringstream words{std::string(Step)};
  std::string verb;
  std::string first;
  std::string second;
  words >> verb >> first >> second;
  verb = LowerCaseAscii(verb);
  if (verb == "resize") return {TScriptAction::saResize, ReadNumber(first, Step), ReadNumber(second, Step), {}};
  if (verb == "click") return {TScriptAction::saClick, ReadNumber(first, Step), ReadNumber(second, Step), {}};
  if (verb == "move") return {TScriptAction::saMove, ReadNumber(first, Step), ReadNumber(second, Step), {}};
  if (verb == "title") return {TScriptAction::saTitle, 0, 0, {}};
  if (verb == "wait") return {TScriptAction::saWait, ReadNumber(first, Step), 0, {}};
  if (verb == "dump") return {TScriptAction::saDump, 0, 0, {}};
  if (verb == "close") return {TScriptAction::saClose, 0, 0, {}};
  if (verb == "shot" && !first.empty()) return {TScriptAction::saShot, 0, 0, first};
  if (verb == "key" && !first.empty()) return {TScriptAction::saKey, 0, 0, UpperCaseAscii(first)};
  throw EMisuse(fmt::format("script step \"{}\" is not one of: resize W H, click X Y, move X Y, wait MS, dump, title, shot FILE, "
                            "key NAME, close",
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
