// corvane explain FORM --width W --control NAME [--height H] [--design]

#include "Commands.h"
#include "Explanation.h"
#include "FormSession.h"
#include "HostErrors.h"
#include "LayoutFacts.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <memory>

namespace corvane::host {

namespace {

struct TExplainOptions {
  std::string Form;
  int Width = 0;
  int Height = 0;
  std::string Control;
  bool Design = false;
};

int RunExplain(const TExplainOptions& Options) {
  TFormSession session(Options.Form, Options.Design ? TFormMode::fmDesign : TFormMode::fmRunTime);
  session.Settle(Options.Width, Options.Height);
  TControl* control = FindControlByName(session.Form(), Options.Control);
  if (control == nullptr)
    throw EMisuse(fmt::format("{} has no control named \"{}\"", Options.Form, Options.Control));
  for (const std::string& line : ExplainControl(*control)) fmt::print("{}\n", line);
  return ExitSuccess;
}

} // namespace

void AddExplainCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TExplainOptions>();
  CLI::App* command = App.add_subcommand("explain", "Say why a control is where it is at a width");
  command->add_option("FORM", options->Form, "The form file")->required();
  command->add_option("--width", options->Width, "Width of the form's window in pixels")
      ->required()
      ->check(CLI::Range(1, 16384));
  command->add_option("--height", options->Height, "Height in pixels (default: the form's own)")
      ->check(CLI::Range(1, 16384));
  command->add_option("--control", options->Control, "Name of the control")->required();
  command->add_flag("--design", options->Design, "Load the form as on a designer's surface");
  command->callback([options, &Run] { Run = [options] { return RunExplain(*options); }; });
}

} // namespace corvane::host
