#pragma once

// The viewer's dialogs: message boxes, modal forms and the open-file prompt appear in the
// viewer's window over the form, which dims beneath them. Each runs the viewer's event loop
// until it closes, so timers, scripts and the window's own events go on meanwhile; input
// goes to the topmost dialog. Message boxes are also printed ("message: TEXT") so that a
// script's output shows them.

#include <corvane/platform/Dialogs.h>
#include <corvane/platform/Geometry.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
class TCanvas;
class TForm;
} // namespace corvane

namespace corvane::host {

// Height of the caption bar drawn above a dialog's client area.
inline constexpr float DialogCaptionHeight = 28;

class TViewerDialogs final : public TDialogService {
public:
  // RunTurn runs one turn of the viewer's event loop and answers False once the window is
  // closing; every open dialog then closes with mrCancel.
  explicit TViewerDialogs(std::function<bool()> RunTurn);

  TModalResult MessageDialog(const std::string& Text, TMsgDlgType Type) override;
  TModalResult ShowModal(TForm& Form) override;
  // A prompt for the file's path; the filter's patterns are shown beside it.
  std::optional<std::string> OpenFile(const std::string& Title, const std::string& Filter) override;

  // Runs once on the next form shown modally, after it is placed and focused and before
  // its loop starts (a script fills in and presses the form's controls this way).
  void AnswerNextModal(std::function<void(TForm&)> Actions) { next_answer_ = std::move(Actions); }

  // The open dialogs, the topmost last.
  [[nodiscard]] const std::vector<TForm*>& Open() const { return open_; }
  [[nodiscard]] TForm* Topmost() const { return open_.empty() ? nullptr : open_.back(); }

private:
  std::function<bool()> run_turn_;
  std::function<void(TForm&)> next_answer_;
  std::vector<TForm*> open_;
};

// The screen a dialog is placed on: the window, less a strip at the top for the caption.
void UseWindowAsScreen(int Width, int Height);

// Dims the window and paints each open dialog in a frame with its caption, the topmost last.
void PaintDialogs(TCanvas& Canvas, const std::vector<TForm*>& Dialogs, TSizeF Window);

} // namespace corvane::host
