// Sections: opening and closing, the loop, events, painting.

#include <corvane/window/FormWindow.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Menu.h>
#include <corvane/render/Scene.h>
#include <corvane/window/SdlClipboard.h>
#include <corvane/window/SdlWindow.h>
#include <corvane/window/WindowDialogs.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace corvane {

// ---- Opening and closing ----

// What the window lends the application while it is open, and what it gives back.
struct TFormWindow::TServices {
  std::unique_ptr<TDialogService> PreviousDialogs;
  std::unique_ptr<TClipboardService> PreviousClipboard;
  TForm* PreviousMainForm = nullptr;
  TMessageManager::TSubscriptionId MenuSubscription = 0;
  TPopupMenu* PoppedUpMenu = nullptr; // shown at the end of the event that popped it up
};

TFormWindow::TFormWindow(TForm& Form, const TWindowOptions& Options, TFormWindowHooks Hooks)
    : form_(&Form), options_(Options), hooks_(std::move(Hooks)),
      window_(std::make_unique<TSdlWindow>(Options.Title.empty() ? Form.Caption() : Options.Title,
                                           Options.Width > 0 ? Options.Width : Form.Width(),
                                           Options.Height > 0 ? Options.Height : Form.Height())),
      services_(std::make_unique<TServices>()) {
  form_->Show();
  FitFormToWindow();
  // Last, so that a failing constructor leaves no service behind that points to it.
  auto dialogs = std::make_unique<TWindowDialogs>([this] { return RunTurn(); });
  dialogs_ = dialogs.get();
  services_->PreviousDialogs = Application().SetDialogs(std::move(dialogs));
  services_->PreviousClipboard = Application().SetClipboard(std::make_unique<TSdlClipboard>());
  services_->PreviousMainForm = Application().MainForm();
  Application().SetMainForm(form_);
  services_->MenuSubscription = Application().Messages().SubscribeToMessage<TPopupMenuMessage>(
      [this](TObject*, const TPopupMenuMessage& Message) { services_->PoppedUpMenu = &Message.Menu(); });
}

TFormWindow::~TFormWindow() {
  Application().Messages().Unsubscribe(services_->MenuSubscription);
  if (Application().MainForm() == form_) Application().SetMainForm(services_->PreviousMainForm);
  Application().SetClipboard(std::move(services_->PreviousClipboard));
  Application().SetDialogs(std::move(services_->PreviousDialogs));
}

void TFormWindow::SetForm(TForm& Form) {
  if (Application().MainForm() == form_) Application().SetMainForm(&Form);
  form_ = &Form;
  form_->Show();
  FitFormToWindow();
  dirty_ = true;
}

// ---- The loop ----

int TFormWindow::Run() {
  while (RunTurn()) {
  }
  return 0;
}

bool TFormWindow::RunTurn() {
  // A dialog opened once the window is closing (a handler of OnClose asking something)
  // is cancelled at once.
  if (!running_) return false;
  // A menu popped up by an event a host delivered between turns.
  ShowPoppedUpMenu();
  for (const TWindowEvent& event : window_->WaitEvents(WaitBudget())) {
    Handle(event);
    ShowPoppedUpMenu();
  }
  if (Application().NextDueTime() <= Application().Clock().Now()) {
    Application().ProcessMessages();
    dirty_ = true;
  }
  // The form's Close ends the loop as the window's close button does.
  if (!form_->Visible()) running_ = false;
  // Before painting what changed, the idle step brings controls up to date with their
  // actions (a tab switched by a click disables the button for that tab).
  if (dirty_ && running_) {
    Application().Idle();
    PaintNow();
  }
  if (hooks_.Turn) hooks_.Turn();
  return running_;
}

// Milliseconds to sleep for: until the next timer or animation frame, or the host's next
// piece of work; -1 (until an event) when nothing is scheduled.
int TFormWindow::WaitBudget() const {
  if (dirty_) return 0;
  TMilliseconds due = Application().NextDueTime();
  if (hooks_.NextDueTime) due = std::min(due, hooks_.NextDueTime());
  if (due == TApplication::Never) return -1;
  const TMilliseconds wait = std::ceil(due - Application().Clock().Now());
  return static_cast<int>(std::clamp(wait, 0.0, static_cast<double>(INT_MAX)));
}

void TFormWindow::FitFormToWindow() {
  form_->SetSize(window_->Width(), window_->Height());
  UseWindowAsScreen(window_->Width(), window_->Height());
}

void TFormWindow::FollowCaption() {
  if (!options_.Title.empty() || form_->Caption() == window_->Title()) return;
  window_->SetTitle(form_->Caption());
}

// ---- Events ----

void TFormWindow::Handle(const TWindowEvent& Event) {
  dirty_ = true;
  switch (Event.Kind) {
    case TWindowEventKind::weResized: FitFormToWindow(); return;
    case TWindowEventKind::weClose:
      running_ = false;
      form_->Close();
      return;
    case TWindowEventKind::weExposed:
    case TWindowEventKind::weNone: return;
    default: break;
  }
  if (TForm* dialog = dialogs_->Topmost()) HandleInDialog(*dialog, Event);
  else HandleOnForm(Event);
}

void TFormWindow::HandleOnForm(const TWindowEvent& Event) {
  std::uint16_t key = Event.Key;
  char32_t keyChar = Event.KeyChar;
  switch (Event.Kind) {
    case TWindowEventKind::weMouseDown: form_->MouseDown(Event.Button, Event.Shift, Event.X, Event.Y); break;
    case TWindowEventKind::weMouseUp: form_->MouseUp(Event.Button, Event.Shift, Event.X, Event.Y); break;
    case TWindowEventKind::weMouseMove:
      form_->MouseMove(Event.Shift, Event.X, Event.Y);
      if (hooks_.PointerMoved) hooks_.PointerMoved();
      break;
    case TWindowEventKind::weMouseLeave:
      form_->MouseLeave();
      if (hooks_.PointerMoved) hooks_.PointerMoved();
      break;
    case TWindowEventKind::weWheel: form_->MouseWheel(Event.Shift, Event.WheelDelta, Event.X, Event.Y); break;
    case TWindowEventKind::weKeyDown:
      if (hooks_.KeyPreview && hooks_.KeyPreview(Event)) break;
      form_->KeyDown(key, keyChar, Event.Shift);
      break;
    case TWindowEventKind::weKeyUp: form_->KeyUp(key, keyChar, Event.Shift); break;
    default: break;
  }
}

// A dialog takes the pointer and the keys, in its own coordinates; Escape cancels it, and
// so does a press outside a menu.
void TFormWindow::HandleInDialog(TForm& Dialog, const TWindowEvent& Event) {
  const float x = Event.X - static_cast<float>(Dialog.Left());
  const float y = Event.Y - static_cast<float>(Dialog.Top());
  if (Event.Kind == TWindowEventKind::weMouseDown && dialogs_->IsMenu(Dialog) && !Dialog.ClientRect().Contains({x, y})) {
    Dialog.Close();
    return;
  }
  std::uint16_t key = Event.Key;
  char32_t keyChar = Event.KeyChar;
  switch (Event.Kind) {
    case TWindowEventKind::weMouseDown: Dialog.MouseDown(Event.Button, Event.Shift, x, y); break;
    case TWindowEventKind::weMouseUp: Dialog.MouseUp(Event.Button, Event.Shift, x, y); break;
    case TWindowEventKind::weMouseMove: Dialog.MouseMove(Event.Shift, x, y); break;
    case TWindowEventKind::weMouseLeave: Dialog.MouseLeave(); break;
    case TWindowEventKind::weWheel: Dialog.MouseWheel(Event.Shift, Event.WheelDelta, x, y); break;
    case TWindowEventKind::weKeyDown:
      Dialog.KeyDown(key, keyChar, Event.Shift);
      if (key == vk::Escape) Dialog.Close();
      break;
    case TWindowEventKind::weKeyUp: Dialog.KeyUp(key, keyChar, Event.Shift); break;
    default: break;
  }
}

// A menu pops up while its control handles an event; it is shown once that is done, so
// that the control's press has ended.
void TFormWindow::ShowPoppedUpMenu() {
  if (TPopupMenu* menu = std::exchange(services_->PoppedUpMenu, nullptr)) dialogs_->ShowMenu(*menu);
}

// ---- Painting ----

void TFormWindow::PaintNow() {
  FollowCaption();
  window_->Present(
      [this](TCanvas& Canvas) {
        PaintForm(Canvas, *form_);
        if (hooks_.PaintOver) hooks_.PaintOver(Canvas);
        PaintDialogs(Canvas, *dialogs_,
                     {static_cast<float>(window_->Width()), static_cast<float>(window_->Height())});
      },
      window_->PixelRatio());
  dirty_ = false;
}

} // namespace corvane
