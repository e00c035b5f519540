#include "CorvaneCli.h"

#include "Commands.h"
#include "FormSession.h"
#include "HostErrors.h"

#include <corvane/render/RenderBackend.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <exception>

namespace corvane::host {

namespace {

void BuildCommands(CLI::App& App, TCommandRun& Run) {
  App.require_subcommand(1);
  App.fallthrough(false);
  AddRenderCommand(App, Run);
  AddSheetCommand(App, Run);
  AddDumpCommand(App, Run);
  AddLintCommand(App, Run);
  AddExplainCommand(App, Run);
  AddViewCommand(App, Run);
  AddFormatCommand(App, Run);
}

// Help exits 0; every other parse error is misuse.
int ReportParseError(CLI::App& App, const CLI::ParseError& Error) {
  const int status = App.exit(Error);
  return status == 0 ? ExitSuccess : ExitMisuse;
}

} // namespace

int RunCorvane(int argc, char** argv) {
  CLI::App app{"corvane: see, check and debug responsive forms"};
  app.name("corvane");
  TCommandRun run;
  BuildCommands(app, run);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ReportParseError(app, error);
  }
  if (!run) return ExitMisuse;
  // Text is measured and drawn with the fonts of the machine, so that every command sees
  // the geometry that a rendered picture shows.
  UseRenderBackend();
  // An application's forms name its handlers, which this program has not; only the viewer,
  // where the user makes them fire, reports them.
  KeepApplicationHandlerNames(app.got_subcommand("view") ? THandlerReports::OnStandardOutput : THandlerReports::Quiet);
  try {
    return run();
  } catch (const EInputProblem& problem) {
    fmt::print(stderr, "corvane: {}\n", problem.what());
    return ExitInputProblem;
  } catch (const EMisuse& misuse) {
    fmt::print(stderr, "corvane: {}\n", misuse.what());
    return ExitMisuse;
  }
}

} // namespace corvane::host
