#pragma once

// Putting controls into a state before a form is pictured (--state Save=hovered), so that a
// hovered, pressed, focused, selected or disabled look can be seen from the command line.
// The states are applied in the order given, after the form has settled; a form has one
// focused control, so a later focus or press takes the focus from an earlier one.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace corvane {
class TForm;
}

namespace corvane::host {

// Adds --state (repeatable) to a command.
void AddControlStateOption(CLI::App& Command, std::vector<std::string>& States);

// Applies every --state argument. A malformed argument, an unknown component or state, or a
// state the control cannot take throws EMisuse naming the argument.
void ApplyControlStates(TForm& Form, const std::vector<std::string>& States);

} // namespace corvane::host
