// corvane dump FORM --width W [--height H] [--format json|text] [--design]

#include "Commands.h"
#include "DumpFormat.h"
#include "FormAtSize.h"
#include "HostErrors.h"
#include "LayoutFacts.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <memory>

namespace corvane::host {

namespace {

struct TDumpOptions : TFormAtSizeOptions {
  std::string Format = "json";
};

int RunDump(const TDumpOptions& Options) {
  const auto session = OpenSettled(Options);
  const TForm& form = session->Form();
  const TDumpHeader header{session->Path().filename().string(), form.Width(), form.Height()};
  const std::vector<TControlFacts> controls = CollectControlFacts(form);
  // The text form ends each of its lines itself, while the JSON text has no final line break and
  // gets one here. Both go through "{}", so braces in the output are not read as format fields.
  if (Options.Format == "text") fmt::print("{}", DumpToText(header, controls));
  else fmt::print("{}\n", DumpToJsonText(header, controls));
  return ExitSuccess;
}

} // namespace

void AddDumpCommand(CLI::App& App, TCommandRun& Run) {
  // Shared, because the parser writes into the options and the command reads them after this
  // function has returned; the copies held by the lambdas keep them alive.
  auto options = std::make_shared<TDumpOptions>();
  CLI::App* command = App.add_subcommand(
      "dump", "Print every control's class, name, classes, breakpoint, span, rectangle, margins and padding");
  AddFormAtSizeOptions(*command, *options);
  command->add_option("--format", options->Format, "json (for tools) or text (for people)")
      ->check(CLI::IsMember({"json", "text"}));
  // Parsing only stores the work. Run is captured by reference and must outlive the parse.
  command->callback([options, &Run] { Run = [options] { return RunDump(*options); }; });
}

} // namespace corvane::host
