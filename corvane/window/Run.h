#pragma once

// Running a program's main form in a window:
//
//   int main() {
//     corvane::TForm form(nullptr);
//     ...
//     return corvane::Run(form);
//   }

#include <corvane/window/FormWindow.h>

#include <filesystem>

namespace corvane {

class TForm;

// Shows Form in a resizable window of the form's size and runs until the window closes
// (its close button or the form's Close); installs the Cairo and Pango render backend
// first. Returns the program's exit status: 0, or 1 (with the reason on standard error)
// when no window can be opened.
int Run(TForm& Form, const TWindowOptions& Options = {});

// Reads the form file and runs it as Run(TForm&) does; a file that cannot be read gives
// status 1 and its error (file, line, column, reason) on standard error. The handlers its
// events name must be registered in Application().EventHandlers() before.
int Run(const std::filesystem::path& FormFile, const TWindowOptions& Options = {});

} // namespace corvane
