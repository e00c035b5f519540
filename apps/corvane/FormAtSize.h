#pragma once

// What render, dump and explain share: a form file laid out at one window size.

#include "FormAdjustments.h"
#include "FormSession.h"

#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace corvane::host {

struct TFormAtSizeOptions {
  std::string Form;
  int Width = 0;
  int Height = 0; // 0: the form's own
  bool Design = false;
  TFormAdjustments Adjustments;
  TInputLimits Limits;
};

// Adds FORM, --width (required), --height, --design, --set and the input limits to a command.
void AddFormAtSizeOptions(CLI::App& Command, TFormAtSizeOptions& Options);

// Design mode when asked for, or when the adjustments need a designer's surface.
TFormMode ChosenFormMode(bool Design, const TFormAdjustments& Adjustments);

// Loads the form in the chosen mode, applies the adjustments and lets its layout settle at
// the chosen size.
std::unique_ptr<TFormSession> OpenSettled(const TFormAtSizeOptions& Options);

} // namespace corvane::host
