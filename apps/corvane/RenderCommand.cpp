// corvane render FORM --width W [--height H] [--scale S] [--design] [--show-indices]
//                [--set C.P=V ...] [--state NAME=STATE ...] -o OUT.png

#include "Commands.h"
#include "ControlStates.h"
#include "FormAtSize.h"
#include "HostErrors.h"
#include "PictureWarnings.h"

#include <corvane/platform/Exception.h>
#include <corvane/render/RenderToFile.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <memory>

namespace corvane::host {

namespace {

struct TRenderOptions : TFormAtSizeOptions {
  float Scale = 1;
  std::vector<std::string> States;
  std::string Output;
};

int RunRender(const TRenderOptions& Options) {
  // The session owns the form and its clock, so it has to stay alive until the picture is written.
  const auto session = OpenSettled(Options);
  TForm& form = session->Form();
  // The returned count is ignored: a missing picture does not change the exit status.
  WarnAboutUnloadedPictures(form, Options.Form);
  ApplyControlStates(form, Options.States);
  try {
    // The size is read from the settled form rather than from the options.
    RenderFormToPng(form, Options.Output, form.Width(), form.Height(), Options.Scale);
  } catch (const Exception& error) {
    // Rethrown as an input problem, so that a failed rendering is reported like a form that cannot
    // be read.
    throw EInputProblem(error.what());
  }
  return ExitSuccess;
}

} // namespace

void AddRenderCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TRenderOptions>();
  CLI::App* command = App.add_subcommand("render", "Lay out a form at a size and write its picture as PNG");
  AddFormAtSizeOptions(*command, *options);
  AddShowIndicesOption(*command, options->Adjustments);
  command->add_option("--scale", options->Scale, "Device pixels per pixel, 1 or 2 for example")
      ->check(CLI::Range(0.25F, 4.0F));
  AddControlStateOption(*command, options->States);
  command->add_option("-o,--output", options->Output, "The PNG file to write")->required();
  // Parsing fills the options after this function has returned, so the lambdas share ownership of
  // them. The callback only stores the command in Run, which must outlive the parsing.
  command->callback([options, &Run] { Run = [options] { return RunRender(*options); }; });
}

} // namespace corvane::host
