/*
 * Turns each <Control>=<State> argument into calls on the named control. The argument is split,
 * the component is looked up in the form, and a table maps the state to the function that applies
 * it. Everything that goes wrong ends in Fail, which quotes the whole argument. Arguments take
 * effect one by one, so those before a bad one have already changed the form when the exception
 * leaves.
 */
#include "ControlStates.h"

#include "HostErrors.h"

#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <string_view>

namespace corvane::host {

namespace {

// Being noreturn, it lets callers use a pointer right after the check that calls Fail.
[[noreturn]] void Fail(std::string_view Argument, std::string_view Problem) {
  throw EMisuse(fmt::format("--state {}: {}", Argument, Problem));
}

// The pointer rests on the middle of the control, as the window system reports it.
void Hover(TControl& Control) { Control.DoMouseEnter(); }

void Press(TControl& Control) {
  Control.DoMouseEnter();
  // The point is relative to the control: 80 by 30 is pressed at (40, 15).
  Control.MouseDown(TMouseButton::mbLeft, {}, Control.Width() / 2, Control.Height() / 2);
}

void Focus(TControl& Control, std::string_view Argument) {
  Control.SetFocus();
  // Asks afterwards whether the focus arrived, since SetFocus gives no result here.
  if (!Control.IsFocused())
    Fail(Argument, fmt::format("{} cannot take the focus (it is disabled, hidden or not focusable)", Control.Name()));
}

// Through the published IsSelected, so that a control selects itself as it would in code.
void Select(TControl& Control, std::string_view Argument) {
  const TPropertyInfo* property = Control.ClassInfo().FindProperty("IsSelected");
  // The kind and read-only tests come before Set, so only a writable Boolean is ever assigned.
  if (property == nullptr || property->Kind != TPropertyKind::Boolean || property->IsReadOnly())
    Fail(Argument, fmt::format("{} is a {}, which has no selected state", Control.Name(), Control.ClassName()));
  property->Set(Control, true);
}

void Disable(TControl& Control) { Control.SetEnabled(false); }

struct TStateName {
  std::string_view Name;
  // A plain function pointer. The lambdas below capture nothing, so they convert to it; they drop
  // the argument that only Focus and Select need for their messages.
  void (*Apply)(TControl& Control, std::string_view Argument);
};

constexpr TStateName StateNames[] = {
    {"hovered", [](TControl& c, std::string_view) { Hover(c); }},
    {"pressed", [](TControl& c, std::string_view) { Press(c); }},
    {"focused", Focus},
    {"selected", Select},
    {"disabled", [](TControl& c, std::string_view) { Disable(c); }},
};

// Used in the help and in the messages; it has to be kept in step with StateNames by hand.
constexpr std::string_view StateList = "hovered, pressed, focused, selected or disabled";

void ApplyControlState(TForm& Form, const std::string& Argument) {
  const auto equals = Argument.find('=');
  // An empty name is refused here. An empty state, as in "Save=", passes and ends as an unknown
  // state below.
  if (equals == std::string::npos || equals == 0) Fail(Argument, fmt::format("expected <Control>=<State>, the state one of {}", StateList));
  const std::string name = Argument.substr(0, equals);
  // State names ignore case: "Save=Hovered" gives the name "Save" and the state "hovered". The
  // component name is passed on as typed.
  const std::string state = LowerCaseAscii(Argument.substr(equals + 1));
  TComponent* component = Form.FindComponent(name);
  if (component == nullptr) Fail(Argument, fmt::format("the form has no component named {}", name));
  auto* control = dynamic_cast<TControl*>(component);
  if (control == nullptr) Fail(Argument, fmt::format("{} is a {}, not a control", name, component->ClassName()));
  for (const TStateName& known : StateNames)
    if (known.Name == state) return known.Apply(*control, Argument);
  Fail(Argument, fmt::format("unknown state {} (expected {})", Argument.substr(equals + 1), StateList));
}

} // namespace

void AddControlStateOption(CLI::App& Command, std::vector<std::string>& States) {
  // take_all keeps every repetition, and allow_extra_args(false) limits each --state to one value,
  // so it does not swallow a form path that follows.
  Command.add_option("--state", States,
                     fmt::format("Show a control in a state: <Control>=<State>, the state one of {} "
                                 "(repeatable, applied in order)",
                                 StateList))
      ->take_all()
      ->allow_extra_args(false);
}

void ApplyControlStates(TForm& Form, const std::vector<std::string>& States) {
  for (const std::string& argument : States) ApplyControlState(Form, argument);
}

} // namespace corvane::host
