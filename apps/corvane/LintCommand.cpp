// corvane lint FORM...
//
// Reports every problem with the class strings of the files as "file:line:col: error: ..."
// or "file:line:col: warning: ...", then any other problem that stops the form from loading,
// and as warnings the pictures it names but cannot load; exits 1 when an error was found.

#include "ClassStringCheck.h"
#include "Commands.h"
#include "FormClassStrings.h"
#include "FormFileInput.h"
#include "HostErrors.h"
#include "PictureWarnings.h"

#include <corvane/platform/Component.h>
#include <corvane/platform/FormReader.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace corvane::host {

namespace {

struct TLintTally {
  int Errors = 0;
  int Warnings = 0;
};

void Report(TLintTally& Tally, std::string_view File, TFormPosition At, TSeverity Severity, std::string_view Message) {
  const bool error = Severity == TSeverity::svError;
  (error ? Tally.Errors : Tally.Warnings) += 1;
  fmt::print("{}:{}:{}: {}: {}\n", File, At.Line, At.Column, error ? "error" : "warning", Message);
}

// Where "object Name" stands in the text, or the top of the file.
TFormPosition ObjectPosition(const std::string& Text, const std::string& Name) {
  const std::size_t at = Name.empty() ? std::string::npos : Text.find(fmt::format("object {}:", Name));
  if (at == std::string::npos) return {1, 1};
  const std::size_t lineStart = Text.rfind('\n', at);
  const auto line = 1 + std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  const std::size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
  return {static_cast<int>(line), static_cast<int>(column)};
}

// Loading finds what the class check cannot: unknown classes and properties, bad values,
// and pictures the form names but cannot load (which do not stop it).
void CheckLoads(TLintTally& Tally, const std::string& Text, const std::string& File, const TInputLimits& Limits) {
  TFormReadOptions options;
  options.MaxStringBytes = Limits.MaxStringBytes;
  try {
    const std::unique_ptr<TComponent> root = ReadForm(Text, File, options);
    for (const TPictureProblem& problem : FindUnloadedPictures(*root))
      Report(Tally, File, ObjectPosition(Text, problem.ControlName), TSeverity::svWarning,
             DescribePictureProblem(problem));
  } catch (const EFormError& error) {
    Report(Tally, File, {error.Line(), error.Column()}, TSeverity::svError, error.Message());
  } catch (const Exception& error) {
    Report(Tally, File, {1, 1}, TSeverity::svError, error.what());
  }
}

void LintFile(TLintTally& Tally, const std::string& File, const TInputLimits& Limits) {
  std::string text;
  try {
    text = ReadFormText(File, Limits);
  } catch (const EInputProblem& problem) {
    ++Tally.Errors;
    fmt::print(stderr, "corvane: {}\n", problem.what());
    return;
  }
  std::vector<TClassStringSite> sites;
  try {
    sites = FindClassStrings(text, File, Limits.MaxStringBytes);
  } catch (const EFormError& error) {
    Report(Tally, File, {error.Line(), error.Column()}, TSeverity::svError, error.Message());
    return;
  }
  const int errorsBefore = Tally.Errors;
  for (const TClassStringSite& site : sites)
    for (const TClassFinding& finding : CheckClassString(site.Value))
      Report(Tally, File, site.PositionOf(finding.Offset), finding.Severity, finding.Message);
  // A refused class string stops the load at its first problem, already reported above.
  if (Tally.Errors == errorsBefore) CheckLoads(Tally, text, File, Limits);
}

struct TLintOptions {
  std::vector<std::string> Files;
  TInputLimits Limits;
};

int RunLint(const TLintOptions& Options) {
  TLintTally tally;
  for (const std::string& file : Options.Files) LintFile(tally, file, Options.Limits);
  if (tally.Errors > 0 || tally.Warnings > 0)
    fmt::print(stderr, "corvane lint: {} error(s), {} warning(s) in {} file(s)\n", tally.Errors, tally.Warnings,
               Options.Files.size());
  return tally.Errors > 0 ? ExitInputProblem : ExitSuccess;
}

} // namespace

void AddLintCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TLintOptions>();
  CLI::App* command = App.add_subcommand("lint", "Check the class strings of form files and that the forms load");
  command->add_option("FORM", options->Files, "The form files")->required();
  AddInputLimitOptions(*command, options->Limits);
  command->callback([options, &Run] { Run = [options] { return RunLint(*options); }; });
}

} // namespace corvane::host
