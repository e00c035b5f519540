// corvane explain FORM --width W --control NAME [--height H] [--design]

#include "Commands.h"
#include "Explanation.h"
#include "FormAtSize.h"
#include "HostErrors.h"
#include "LayoutFacts.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <memory>

namespace corvane::host {

namespace {

struct TExplainOptions : TFormAtSizeOptions {
  std::string Control;
};

int RunExplain(const TExplainOptions& Options) {
  const auto session = OpenSettled(Options);
  // The control belongs to the form of session, which has to stay alive until the lines are
  // printed.
  TControl* control = FindControlByName(session->Form(), Options.Control);
  // The message repeats the form and the control as typed; the exception ends the command with the
  // misuse status.
  if (control == nullptr)
    throw EMisuse(fmt::format("{} has no control named \"{}\"", Options.Form, Options.Control));
  // Each line is passed as an argument, so braces in a control name print as they are.
  for (const std::string& line : ExplainControl(*control)) fmt::print("{}\n", line);
  return ExitSuccess;
}

} // namespace

void AddExplainCommand(CLI::App& App, TCommandRun& Run) {
  // Shared with the stored command, which reads the options only after parsing, when this function
  // has long returned.
  auto options = std::make_shared<TExplainOptions>();
  CLI::App* command = App.add_subcommand("explain", "Say why a control is where it is at a width");
  AddFormAtSizeOptions(*command, *options);
  command->add_option("--control", options->Control, "Name of the control")->required();
  command->callback([options, &Run] { Run = [options] { return RunExplain(*options); }; });
}

} // namespace corvane::host
