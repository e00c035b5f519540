/*
 * Runs modal forms, message boxes, a file prompt and pop-up menus inside one window by nesting its
 * event loop. Boxes and menus are ordinary forms built for one call; their buttons carry modal
 * results, and the loop turns until the form has one. The open forms are kept as a stack, which
 * PaintDialogs draws from the bottom up. Placement depends on the screen's work area, so
 * UseWindowAsScreen has to run before a dialog is fitted and again when the window's size changes.
 */
#include <corvane/window/WindowDialogs.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Button.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Menu.h>
#include <corvane/platform/Screen.h>
#include <corvane/platform/Text.h>
#include <corvane/render/Scene.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace corvane {

namespace {

constexpr float DialogGap = 8;              // kept free between a dialog and the window's edges
constexpr int BoxWidth = 420;               // message boxes and the open-file prompt
constexpr float BoxInset = 16;
constexpr float BoxButtonWidth = 80;
constexpr float BoxButtonHeight = 30;
constexpr TAlphaColor DimColor = 0x66000000;
constexpr TAlphaColor CaptionColor = 0xFF2B579A;
constexpr TAlphaColor CaptionTextColor = 0xFFFFFFFF;
constexpr TAlphaColor FrameColor = 0xFF1E3F70;
constexpr TAlphaColor ShadowColor = 0x40000000;
constexpr int MenuWidth = 220;
constexpr float MenuItemHeight = 26;

std::string CaptionOf(TMsgDlgType Type) {
  switch (Type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
  }
  // A custom message is the application's own: it bears the main window's caption.
  const TForm* main = Application().MainForm();
  return main != nullptr && !main->Caption().empty() ? main->Caption() : "Message";
}

// Shrinks a form that does not fit the screen's work area (its anchored controls follow),
// puts it where its Position says and keeps it inside the work area.
void FitOnScreen(TForm& Form) {
  const TRectF area = Screen().WorkAreaRect();
  // In a work area 400 wide, a box of 420 shrinks to 400 - 2 * 8 = 384. In height the gap is taken
  // off once.
  const int width = std::min(Form.Width(), static_cast<int>(area.Width() - 2 * DialogGap));
  const int height = std::min(Form.Height(), static_cast<int>(area.Height() - DialogGap));
  // A very small window makes the differences above zero or negative, hence the floor of 1.
  Form.SetSize(std::max(width, 1), std::max(height, 1));
  Form.ApplyPosition();
  // std::clamp needs its bounds in order, so the upper one is raised to Low when the form is
  // larger than the area; the form then starts at the left or top edge.
  const auto within = [](int At, int Size, float Low, float High) {
    return static_cast<int>(std::clamp(static_cast<float>(At), Low, std::max(Low, High - static_cast<float>(Size))));
  };
  Form.SetLeft(within(Form.Left(), Form.Width(), area.Left, area.Right));
  Form.SetTop(within(Form.Top(), Form.Height(), area.Top, area.Bottom));
}

TButton* AddBoxButton(TForm& Box, const char* Text, float Right, TModalResult Result) {
  auto* button = new TButton(&Box);
  button->SetParent(&Box);
  button->SetText(Text);
  // Right is the button's right edge. The top is worked out from the box's present height, so the
  // box needs its final size before buttons are added.
  button->SetBounds(Right - BoxButtonWidth, static_cast<float>(Box.Height()) - BoxInset - BoxButtonHeight,
                    BoxButtonWidth, BoxButtonHeight);
  button->SetModalResult(Result);
  return button;
}

// A form with a wrapped text at the top; its height follows the text.
std::unique_ptr<TForm> MakeTextBox(const std::string& Caption, const std::string& Text, float Below) {
  auto box = std::make_unique<TForm>(nullptr);
  box->SetCaption(Caption);
  box->SetPosition(TFormScreenPosition::ScreenCenter);
  auto* label = new TLabel(box.get());
  label->SetParent(box.get());
  label->SetWordWrap(true);
  label->SetBounds(BoxInset, BoxInset, BoxWidth - 2 * BoxInset, 20);
  label->SetText(Text);
  label->SetAutoSize(true);
  // The label's height is read only after its width, wrapping, text and auto-size are set, because
  // it decides the height of the box. Below is the room the caller needs under the text.
  box->SetSize(BoxWidth, static_cast<int>(label->Position().Y() + label->Height() + Below));
  return box;
}

} // namespace

TWindowDialogs::TWindowDialogs(std::function<bool()> RunTurn) : run_turn_(std::move(RunTurn)) {}

TModalResult TWindowDialogs::MessageDialog(const std::string& Text, TMsgDlgType Type) {
  if (on_message_) on_message_(Text);
  // Under the text come a gap of 16, the button's 30 and a margin of 16: 62 in all.
  std::unique_ptr<TForm> box = MakeTextBox(CaptionOf(Type), Text, 2 * BoxInset + BoxButtonHeight);
  AddBoxButton(*box, "OK", BoxWidth - BoxInset, mrOk)->SetFocus();
  return box->ShowModal();
}

std::optional<std::string> TWindowDialogs::OpenFile(const std::string& Title, const std::string& Filter) {
  // The filter alternates names and patterns; the first pattern list is shown.
  const std::size_t bar = Filter.find('|');
  // For "Text|*.txt|All|*.*" the bars are at 4 and 10, so 5 characters from position 5 are taken:
  // "*.txt". Without a second bar the count becomes huge and substr stops at the end of the
  // string.
  const std::string patterns = bar == std::string::npos ? std::string() : Filter.substr(bar + 1, Filter.find('|', bar + 1) - bar - 1);
  const std::string prompt = patterns.empty() ? "File name:" : fmt::format("File name ({}):", patterns);
  std::unique_ptr<TForm> box =
      MakeTextBox(Title.empty() ? "Open" : Title, prompt, 24 + 3 * BoxInset + BoxButtonHeight);
  auto* name = new TEdit(box.get());
  name->SetParent(box.get());
  name->SetBounds(BoxInset, static_cast<float>(box->Height()) - 2 * BoxInset - BoxButtonHeight - 24,
                  BoxWidth - 2 * BoxInset, 24);
  AddBoxButton(*box, "Cancel", BoxWidth - BoxInset, mrCancel);
  AddBoxButton(*box, "OK", BoxWidth - 2 * BoxInset - BoxButtonWidth, mrOk);
  name->SetFocus();
  if (box->ShowModal() != mrOk) return std::nullopt;
  // A blank path answers nothing, as Cancel does. Whether the file exists or fits the patterns is
  // not checked.
  const std::string typed = Trim(name->Text());
  if (typed.empty()) return std::nullopt;
  return typed;
}

TModalResult TWindowDialogs::ShowModal(TForm& Form) {
  FitOnScreen(Form);
  // A form that already has a focused control keeps it, as the boxes above do with their OK button
  // or edit.
  if (Form.Focused() == nullptr) Form.SelectNextControl();
  open_.push_back(&Form);
  // Whatever ends the loop, a script's exception included, the dialog is no longer open.
  struct TCloseOnExit {
    std::vector<TForm*>& Open;
    // Removing the last entry is enough: a dialog opened during a turn of this loop returns first
    // and takes its own entry away.
    ~TCloseOnExit() { Open.pop_back(); }
  } closeOnExit{open_};
  // The actions are taken out of the member before they run, so a modal form they open does not
  // run them again, and actions they register for a later form are kept.
  if (next_answer_) std::exchange(next_answer_, nullptr)(Form);
  // If the actions already gave the form a result, no turn runs at all.
  while (Form.ModalResult() == mrNone) {
    if (!run_turn_()) Form.SetModalResult(mrCancel);
  }
  return Form.ModalResult();
}

void TWindowDialogs::ShowMenu(TPopupMenu& Menu) {
  TForm menuForm(nullptr);
  // Stays null when the menu is dismissed, and then no item runs.
  TMenuItem* chosen = nullptr;
  float y = 1;
  for (TMenuItem* item : Menu.Items()) {
    auto* entry = new TButton(&menuForm);
    entry->SetParent(&menuForm);
    entry->SetText(item->Text());
    entry->TextSettings().SetHorzAlign(TTextAlign::Leading);
    entry->SetEnabled(item->Enabled());
    entry->SetBounds(1, y, MenuWidth - 2, MenuItemHeight);
    entry->SetModalResult(mrOk);
    entry->SetOnClick([&chosen, item](TObject*) { chosen = item; });
    y += MenuItemHeight;
  }
  // The rows start at 1 and one unit is added beneath them: three items end at 1 + 3 * 26 = 79, so
  // the form is 80 high.
  menuForm.SetSize(MenuWidth, static_cast<int>(y + 1));
  menuForm.SetLeft(static_cast<int>(Menu.PopupPoint().X));
  menuForm.SetTop(static_cast<int>(Menu.PopupPoint().Y));
  // Set before the menu is shown, so that IsMenu already holds at its first painting; otherwise it
  // would be drawn with a caption bar over a dimmed window.
  const TForm* outerMenu = std::exchange(open_menu_, &menuForm);
  struct TRestoreOnExit {
    const TForm*& Menu;
    const TForm* Outer;
    ~TRestoreOnExit() { Menu = Outer; }
  } restoreOnExit{open_menu_, outerMenu};
  menuForm.ShowModal();
  Menu.CloseMenu();
  // The item runs once the menu is gone: it may open a dialog of its own.
  if (chosen != nullptr) chosen->Click();
}

void UseWindowAsScreen(int Width, int Height) {
  Screen().SetSize(Width, Height);
  // The caption bar is drawn above the client area, so a dialog at the highest place allowed, 28,
  // has its bar from 0 to 28.
  Screen().SetWorkAreaRect({0, DialogCaptionHeight, static_cast<float>(Width), static_cast<float>(Height)});
}

namespace {

void PaintCaption(TCanvas& Canvas, const TRectF& Caption, const std::string& Text) {
  Canvas.Fill().SetColor(CaptionColor);
  Canvas.FillRect(Caption, 1);
  Canvas.Font().SetSize(12);
  Canvas.Fill().SetColor(CaptionTextColor);
  Canvas.FillText(Caption.Inflate(-8, 0), Text, false, 1, TTextAlign::Leading, TTextAlign::Center);
}

} // namespace

void PaintDialogs(TCanvas& Canvas, const TWindowDialogs& Dialogs, TSizeF Window) {
  for (TForm* dialog : Dialogs.Open()) {
    // Without this the next dialog would be painted with the shift and clip that this one sets
    // below.
    TCanvasStateSaver saver(Canvas);
    Canvas.Fill().SetKind(TBrushKind::Solid);
    const bool menu = Dialogs.IsMenu(*dialog);
    if (!menu) {
      // Each dialog dims all that lies under it, lower dialogs included. Alpha 0x66 is 40 percent,
      // so one dialog leaves 60 percent of the window's brightness and two leave 36.
      Canvas.Fill().SetColor(DimColor);
      Canvas.FillRect(TRectF{0, 0, Window.Width, Window.Height}, 1);
    }
    const TRectF client = TRectF::FromSize(static_cast<float>(dialog->Left()), static_cast<float>(dialog->Top()),
                                           static_cast<float>(dialog->Width()), static_cast<float>(dialog->Height()));
    const float captionHeight = menu ? 0 : DialogCaptionHeight;
    const TRectF frame{client.Left - 1, client.Top - captionHeight - 1, client.Right + 1, client.Bottom + 1};
    Canvas.Fill().SetColor(ShadowColor);
    // Painted from back to front: the shadow, then the frame as a full rectangle one unit larger
    // on each side, then the caption and the form over it, which leave that unit showing as the
    // border.
    Canvas.FillRect(TRectF{frame.Left + 4, frame.Top + 4, frame.Right + 4, frame.Bottom + 4}, 1);
    Canvas.Fill().SetColor(FrameColor);
    Canvas.FillRect(frame, 1);
    if (!menu) PaintCaption(Canvas, TRectF{client.Left, frame.Top + 1, client.Right, client.Top}, dialog->Caption());
    // The form paints from its own origin, and the clip keeps controls that reach past its edges
    // off the frame.
    Canvas.Translate(client.Left, client.Top);
    Canvas.IntersectClipRect(TRectF{0, 0, client.Width(), client.Height()});
    PaintForm(Canvas, *dialog);
  }
}

} // namespace corvane
