#pragma once

// One function per sub-command; each adds its options to the program's parser and, when it
// is the command given, hands the runner the work to do once parsing has finished.

#include <functional>

namespace CLI {
class App;
}

namespace corvane::host {

// What the chosen command will do; returns the exit status. Problems are thrown as
// EInputProblem or EMisuse (HostErrors.h).
using TCommandRun = std::function<int()>;

void AddRenderCommand(CLI::App& App, TCommandRun& Run);
void AddSheetCommand(CLI::App& App, TCommandRun& Run);
void AddDumpCommand(CLI::App& App, TCommandRun& Run);
void AddLintCommand(CLI::App& App, TCommandRun& Run);
void AddExplainCommand(CLI::App& App, TCommandRun& Run);
void AddViewCommand(CLI::App& App, TCommandRun& Run);
void AddFormatCommand(CLI::App& App, TCommandRun& Run);

} // namespace corvane::host
