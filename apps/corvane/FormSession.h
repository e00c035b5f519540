#pragma once

// Loading a form file for a command, and letting its layout settle at a given size.
//
// A command that inspects or pictures a form runs the form's timers on a virtual clock:
// after a resize, layout containers may owe passes that their timers run later, and the
// answer must not depend on how fast the machine is.

#include "FormFileInput.h"

#include <corvane/platform/Form.h>
#include <corvane/testing/VirtualClock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace corvane::host {

enum class TFormMode : std::uint8_t {
  fmRunTime, // as a running program shows it
  fmDesign,  // as on a designer's surface (csDesigning on every component)
};

// Where a fired placeholder handler is reported.
enum class THandlerReports : std::uint8_t {
  Quiet,            // commands whose standard output is their result (dump, format) or
                    // that only picture the form: resizes and timers fire handlers there too
  OnStandardOutput, // the viewer: "handler BookClick on Book", a line each time
};

// The host has none of an application's event handlers. From this call on, a form that names
// one reads all the same: the event gets a placeholder that keeps the name (so writing the
// form back keeps it) and reports as Reports says when it fires. A malformed event value is
// still an error.
void KeepApplicationHandlerNames(THandlerReports Reports);
// Also hands each report line ("handler BookClick on Book") to Listener, whatever Reports
// says: the viewer shows it in its title. Empty: nobody else.
void SetHandlerFiredListener(std::function<void(const std::string& Report)> Listener);

// Reads and loads a form file. Every problem (missing, unreadable, not a regular file, too
// large, malformed, not a form) throws EInputProblem with one line that names the file.
std::unique_ptr<TForm> LoadFormFile(const std::filesystem::path& Path, TFormMode Mode, const TInputLimits& Limits);

// A loaded form whose timers run on a virtual clock for the lifetime of the session.
class TFormSession {
public:
  TFormSession(const std::filesystem::path& Path, TFormMode Mode, const TInputLimits& Limits);
  ~TFormSession();
  TFormSession(const TFormSession&) = delete;
  TFormSession& operator=(const TFormSession&) = delete;

  [[nodiscard]] TForm& Form() const { return *form_; }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  // Gives the form this size and runs its timers until no layout container owes a pass. A
  // height of 0 keeps the form's own, grown to the bottom of its content when that reaches
  // lower.
  void Settle(int Width, int Height = 0);

private:
  void RunTimersUntilSettled();

  std::filesystem::path path_;
  // Declared before the form: the form's timers unregister before the clock goes back.
  testing::TScopedVirtualClock clock_;
  std::unique_ptr<TForm> form_;
};

} // namespace corvane::host
