/*
 * Declares the options for showing a form at one window size and turns them into a session that is
 * loaded, adjusted and settled, in that order.
 */
#include "FormAtSize.h"

#include <CLI/CLI.hpp>

namespace corvane::host {

void AddFormAtSizeOptions(CLI::App& Command, TFormAtSizeOptions& Options) {
  Command.add_option("FORM", Options.Form, "The form file")->required();
  Command.add_option("--width", Options.Width, "Width of the form's window in pixels")
      ->required()
      ->check(CLI::Range(1, 16384));
  Command.add_option("--height", Options.Height, "Height in pixels (default: the form's own, grown to show content that reaches lower)")
      ->check(CLI::Range(1, 16384));
  Command.add_flag("--design", Options.Design, "Load the form as on a designer's surface");
  AddPropertySettingOption(Command, Options.Adjustments);
  AddInputLimitOptions(Command, Options.Limits);
}

TFormMode ChosenFormMode(bool Design, const TFormAdjustments& Adjustments) {
  return Design || Adjustments.ShowIndices ? TFormMode::fmDesign : TFormMode::fmRunTime;
}

std::unique_ptr<TFormSession> OpenSettled(const TFormAtSizeOptions& Options) {
  // The mode goes into the constructor because the form is loaded there; the adjustments can only
  // follow.
  auto session = std::make_unique<TFormSession>(Options.Form, ChosenFormMode(Options.Design, Options.Adjustments),
                                                Options.Limits);
  ApplyFormAdjustments(session->Form(), Options.Adjustments);
  // Height is still 0 when --height was not given, since the option's range starts at 1; Settle
  // then begins with the form's own height.
  session->Settle(Options.Width, Options.Height);
  return session;
}

} // namespace corvane::host
