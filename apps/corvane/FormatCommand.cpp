// corvane format FORM [-o OUT] [--check]
//
// Reads a form and writes it back through the form writer: properties in published order,
// two spaces per level, values equal to a fresh control's left out. Without -o the result
// goes to standard output; with --check nothing is written and the status says whether the
// file is already in that shape.

#include "Commands.h"
#include "FormFileInput.h"
#include "HostErrors.h"

#include <corvane/platform/Component.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace corvane::host {

namespace {

struct TFormatOptions {
  std::string Form;
  std::string Output;
  bool Check = false;
  TInputLimits Limits;
};

// The form's text as the writer writes it.
std::string Reformat(const std::string& Text, const std::string& File, const TInputLimits& Limits) {
  TFormReadOptions options;
  options.MaxStringBytes = Limits.MaxStringBytes;
  try {
    const std::unique_ptr<TComponent> root = ReadForm(Text, File, options);
    return WriteForm(*root);
  } catch (const EFormError& error) {
    throw EInputProblem(error.what());
  } catch (const Exception& error) {
    throw EInputProblem(fmt::format("{}: {}", File, error.what()));
  }
}

void WriteOutput(const std::string& Path, const std::string& Text) {
  std::ofstream file(Path, std::ios::binary);
  file << Text;
  file.close();
  if (!file) throw EInputProblem(fmt::format("{}: cannot write the file", Path));
}

int RunFormat(const TFormatOptions& Options) {
  const std::string text = ReadFormText(Options.Form, Options.Limits);
  const std::string formatted = Reformat(text, Options.Form, Options.Limits);
  if (Options.Check) {
    if (formatted == text) return ExitSuccess;
    fmt::print(stderr, "corvane: {}: not formatted\n", Options.Form);
    return ExitInputProblem;
  }
  if (Options.Output.empty()) fmt::print("{}", formatted);
  else WriteOutput(Options.Output, formatted);
  return ExitSuccess;
}

} // namespace

void AddFormatCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TFormatOptions>();
  CLI::App* command =
      App.add_subcommand("format", "Write a form back in the form writer's layout, leaving out default values");
  command->add_option("FORM", options->Form, "The form file")->required();
  command->add_option("-o,--output", options->Output, "The file to write (default: standard output)");
  command->add_flag("--check", options->Check, "Write nothing; exit 1 when the file would change")
      ->excludes("--output");
  AddInputLimitOptions(*command, options->Limits);
  command->callback([options, &Run] { Run = [options] { return RunFormat(*options); }; });
}

} // namespace corvane::host
