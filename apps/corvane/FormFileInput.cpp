/*
 * Reads a form file within a byte limit and turns a refusal into an EInputProblem that starts with
 * the path. It also declares the options that set the file and string limits.
 */
#include "FormFileInput.h"

#include "HostErrors.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <corvane/platform/RegularFile.h>

#include <cerrno>
#include <cstring>

namespace corvane::host {

namespace {

// The program's words for a file it will not read, which scripts may match: the reader's
// own are made for messages about pictures a form names.
std::string Describe(const TFileProblem& Problem, std::uintmax_t MaxBytes) {
  switch (Problem.Kind) {
  case TFileProblem::TKind::Unreadable:
    // A missing file gets fixed words; other read errors use the system's text for the error
    // number.
    if (Problem.Error == ENOENT) return "no such file";
    return fmt::format("cannot read the file ({})", std::strerror(Problem.Error));
  case TFileProblem::TKind::Directory: return "is a directory, not a form file";
  case TFileProblem::TKind::OtherKind: return "not a regular file";
  case TFileProblem::TKind::TooLarge:
    return fmt::format("the file is {} bytes, more than the limit of {} (--max-file-size)", Problem.Size, MaxBytes);
  }
  // Reached only by a kind that no case names.
  return "cannot read the file";
}

} // namespace

void AddInputLimitOptions(CLI::App& Command, TInputLimits& Limits) {
  Command
      .add_option("--max-file-size", Limits.MaxFileBytes,
                  fmt::format("Refuse form files larger than this (default {} bytes; units such as 64MiB allowed)",
                              DefaultMaxFormFileBytes))
      ->transform(CLI::AsSizeValue(false));
  Command
      .add_option("--max-string-size", Limits.MaxStringBytes,
                  fmt::format("Refuse a string value longer than this (default {} bytes; units allowed)",
                              DefaultMaxFormStringBytes))
      ->transform(CLI::AsSizeValue(false));
}

std::string ReadFormText(const std::filesystem::path& Path, const TInputLimits& Limits) {
  TFileRead read = TryReadRegularFile(Path.string(), Limits.MaxFileBytes);
  // The problem is tested before the bytes are used, and the limit is passed along because the
  // size message quotes it.
  if (read.Problem) throw EInputProblem(fmt::format("{}: {}", Path.string(), Describe(*read.Problem, Limits.MaxFileBytes)));
  // Copies the bytes unchanged; an empty file gives an empty text here, not an error.
  return {read.Bytes.begin(), read.Bytes.end()};
}

} // namespace corvane::host
