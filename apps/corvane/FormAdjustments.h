#pragma once

// Changes a command makes to a form after loading it and before laying it out at its size:
// published properties set from the command line (--set Page.EvenRowColour=xFFF0F0F0), and
// the designer's layout index badges switched on (--show-indices).

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace corvane {
class TForm;
}

namespace corvane::host {

// One --set argument taken apart: Component.Path=Value, where Path may be dotted
// (CorvaneCSS.CSSClasses) and Value is written as in a form file (12, True, xFF0000FF,
// alTop, 'text'; a string may also be given without quotes).
struct TPropertySetting {
  std::string Argument; // as given, for messages
  std::string Component;
  std::string Path;
  std::string Value;
};

// Takes an argument apart; a malformed one throws EMisuse.
TPropertySetting ParsePropertySetting(const std::string& Argument);

// Sets the property through the form's property tables. An unknown component or property,
// a read-only or sub-object property, or a value that does not fit throws EMisuse naming
// the argument.
void ApplyPropertySetting(TForm& Form, const TPropertySetting& Setting);

struct TFormAdjustments {
  std::vector<std::string> Settings; // --set arguments, applied in order
  bool ShowIndices = false;          // implies loading the form as on a designer's surface
  [[nodiscard]] bool Any() const { return ShowIndices || !Settings.empty(); }
};

// Adds --set (repeatable) to a command.
void AddPropertySettingOption(CLI::App& Command, TFormAdjustments& Adjustments);
// Adds --show-indices to a command.
void AddShowIndicesOption(CLI::App& Command, TFormAdjustments& Adjustments);

// Switches the index badges on, applies the settings, then has every layout container lay
// out again so that what the settings change shows.
void ApplyFormAdjustments(TForm& Form, const TFormAdjustments& Adjustments);

} // namespace corvane::host
