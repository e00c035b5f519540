#pragma once

// TFormWindow: a form shown in a desktop window and the event loop that runs it. The form
// is laid out at the window's size and again on every resize; pointer, wheel and keys go to
// its controls (or to the topmost dialog); timers, animations and action updates run on
// the application's clock; the window repaints only after something happened and sleeps
// until the next event or due timer. While it is open the application's dialogs (modal
// forms, message boxes, the open-file prompt, pop-up menus) show in the window and the
// clipboard is the system's.
//
// corvane::Run (Run.h) is all most programs need; a host that adds to the window (the
// corvane viewer's overlays, keys and scripts) uses this class with its hooks.

#include <corvane/platform/Clock.h>
#include <corvane/window/WindowEvent.h>

#include <functional>
#include <memory>
#include <string>

namespace corvane {

class TCanvas;
class TForm;
class TSdlWindow;
class TWindowDialogs;

struct TWindowOptions {
  std::string Title; // empty: the form's caption, followed as it changes
  int Width = 0;     // in points; 0: the form's own
  int Height = 0;
};

// What a host adds to the window; every hook may be left empty.
struct TFormWindowHooks {
  // Offered every key press meant for the form (not for a dialog) first; true takes it.
  std::function<bool(const TWindowEvent&)> KeyPreview;
  // Paints over the form, beneath the dialogs.
  std::function<void(TCanvas&)> PaintOver;
  // After the pointer moved over the form or left the window.
  std::function<void()> PointerMoved;
  // At the end of every turn of the loop.
  std::function<void()> Turn;
  // The earliest time on the application's clock at which Turn has work although nothing
  // happened; the loop wakes by then.
  std::function<TMilliseconds()> NextDueTime;
};

class TFormWindow {
public:
  // Opens the window and shows Form in it; throws corvane::Exception when no window can be
  // opened (no display).
  explicit TFormWindow(TForm& Form, const TWindowOptions& Options = {}, TFormWindowHooks Hooks = {});
  ~TFormWindow();
  TFormWindow(const TFormWindow&) = delete;
  TFormWindow& operator=(const TFormWindow&) = delete;

  // Runs the loop until the window closes (its close button, RequestClose, or the form's
  // Close); returns the program's exit status, 0.
  int Run();
  // One turn: waits for events (or the next due time), handles them, runs due timers and
  // paints when something changed. False once the window is closing; an open dialog then
  // closes with mrCancel.
  bool RunTurn();

  // Delivers an event as if the window system had sent it (a host's script does this).
  void Handle(const TWindowEvent& Event);
  // Shows another form in the window instead (a host that reloads its form).
  void SetForm(TForm& Form);
  [[nodiscard]] TForm& Form() const { return *form_; }
  [[nodiscard]] TSdlWindow& Window() const { return *window_; }
  [[nodiscard]] TWindowDialogs& Dialogs() const { return *dialogs_; }

  // Paints on the next turn; PaintNow paints at once.
  void Invalidate() { dirty_ = true; }
  void PaintNow();

private:
  struct TServices;

  int WaitBudget() const;
  void FitFormToWindow();
  void FollowCaption();
  void HandleOnForm(const TWindowEvent& Event);
  void HandleInDialog(TForm& Dialog, const TWindowEvent& Event);
  void ShowPoppedUpMenu();

  TForm* form_;
  TWindowOptions options_;
  TFormWindowHooks hooks_;
  std::unique_ptr<TSdlWindow> window_;
  TWindowDialogs* dialogs_ = nullptr; // installed on the application while the window is open
  std::unique_ptr<TServices> services_;
  bool running_ = true;
  bool dirty_ = true;
};

} // namespace corvane
