#pragma once

// The dialogs of a window: message boxes, modal forms, the open-file prompt and pop-up menus
// appear in the window over its form, which dims beneath a dialog. Each runs the window's
// event loop until it closes, so timers and the window's own events go on meanwhile; input
// goes to the topmost dialog.

#include <corvane/platform/Dialogs.h>
#include <corvane/platform/Geometry.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
class TCanvas;
class TForm;
class TPopupMenu;
} // namespace corvane

namespace corvane {

// Height of the caption bar drawn above a dialog's client area.
inline constexpr float DialogCaptionHeight = 28;

class TWindowDialogs final : public TDialogService {
public:
  // RunTurn runs one turn of the window's event loop and answers False once the window is
  // closing; every open dialog then closes with mrCancel.
  explicit TWindowDialogs(std::function<bool()> RunTurn);

  TModalResult MessageDialog(const std::string& Text, TMsgDlgType Type) override;
  TModalResult ShowModal(TForm& Form) override;
  // A prompt for the file's path; the filter's patterns are shown beside it.
  std::optional<std::string> OpenFile(const std::string& Title, const std::string& Filter) override;

  // Shows Menu at its popup point until an item is chosen or the menu is dismissed (Escape,
  // a press outside it); then runs the chosen item's Click and closes the menu.
  void ShowMenu(TPopupMenu& Menu);
  // Whether Form is an open menu: it has no caption bar, and a press outside closes it.
  [[nodiscard]] bool IsMenu(const TForm& Form) const { return &Form == open_menu_; }

  // Called with the text of every message box as it opens (a host that logs them).
  void SetOnMessage(std::function<void(const std::string&)> Handler) { on_message_ = std::move(Handler); }

  // Runs once on the next form shown modally, after it is placed and focused and before
  // its loop starts (a script fills in and presses the form's controls this way).
  void AnswerNextModal(std::function<void(TForm&)> Actions) { next_answer_ = std::move(Actions); }

  // The open dialogs, the topmost last.
  [[nodiscard]] const std::vector<TForm*>& Open() const { return open_; }
  [[nodiscard]] TForm* Topmost() const { return open_.empty() ? nullptr : open_.back(); }

private:
  std::function<bool()> run_turn_;
  std::function<void(TForm&)> next_answer_;
  std::function<void(const std::string&)> on_message_;
  std::vector<TForm*> open_;
  const TForm* open_menu_ = nullptr;
};

// The screen a dialog is placed on: the window, less a strip at the top for the caption.
void UseWindowAsScreen(int Width, int Height);

// Paints the open dialogs, the topmost last: the window dims beneath each dialog, which has a
// frame and a caption bar; a menu has a frame only.
void PaintDialogs(TCanvas& Canvas, const TWindowDialogs& Dialogs, TSizeF Window);

} // namespace corvane
