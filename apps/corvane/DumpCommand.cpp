// corvane dump FORM --width W [--height H] [--format json|text] [--design]

#include "Commands.h"
#include "DumpFormat.h"
#include "FormSession.h"
#include "HostErrors.h"
#include "LayoutFacts.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <memory>

namespace corvane::host {

namespace {

struct TDumpOptions {
  std::string Form;
  int Width = 0;
  int Height = 0;
  std::string Format = "json";
  bool Design = false;
};

int RunDump(const TDumpOptions& Options) {
  TFormSession session(Options.Form, Options.Design ? TFormMode::fmDesign : TFormMode::fmRunTime);
  session.Settle(Options.Width, Options.Height);
  const TForm& form = session.Form();
  const TDumpHeader header{session.Path().filename().string(), form.Width(), form.Height()};
  const std::vector<TControlFacts> controls = CollectControlFacts(form);
  if (Options.Format == "text") fmt::print("{}", DumpToText(header, controls));
  else fmt::print("{}\n", DumpToJson(header, controls).dump(2));
  return ExitSuccess;
}

} // namespace

void AddDumpCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TDumpOptions>();
  CLI::App* command = App.add_subcommand(
      "dump", "Print every control's class, name, classes, breakpoint, span, rectangle, margins and padding");
  command->add_option("FORM", options->Form, "The form file")->required();
  command->add_option("--width", options->Width, "Width of the form's window in pixels")
      ->required()
      ->check(CLI::Range(1, 16384));
  command->add_option("--height", options->Height, "Height in pixels (default: the form's own)")
      ->check(CLI::Range(1, 16384));
  command->add_option("--format", options->Format, "json (for tools) or text (for people)")
      ->check(CLI::IsMember({"json", "text"}));
  command->add_flag("--design", options->Design, "Load the form as on a designer's surface");
  command->callback([options, &Run] { Run = [options] { return RunDump(*options); }; });
}

} // namespace corvane::host
