// corvane view FORM [--design] [--watch] [--width W --height H] [--script STEPS]
//
// A window that shows the form at the window's size, lays it out again while the window is
// resized, delivers mouse and keys to the controls, and runs timers and animations on the
// real clock. Keys of the viewer itself: F2 overlay, F3 edit the classes of the control under
// the pointer, F5 reload, F12 dump the layout as text. Dialogs (the class editor, message
// boxes) open in the window over the form, which goes on running beneath them; what a class
// edit changed, and the breakpoint of the form's layout, show in the title.
// Over a control that asks for a pointer shape (a link in a rich-text label) the window shows
// it, and a link's target appears in the title and on a line at the bottom; a clicked link
// is printed on standard output.

#include "Commands.h"
#include "DumpFormat.h"
#include "FormSession.h"
#include "HostErrors.h"
#include "LayoutFacts.h"
#include "ViewerClassEdits.h"
#include "ViewerDialogs.h"
#include "ViewerOverlay.h"
#include "ViewerScript.h"

#include <corvane/controls/Toast.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ComponentLink.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Menu.h>
#include <corvane/render/Scene.h>
#include <corvane/render/SdlWindow.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace corvane::host {

namespace {

constexpr TMilliseconds WatchInterval = 500;
constexpr TMilliseconds StepGap = 150;          // between script steps
constexpr TMilliseconds ResizeTimeout = 3000;   // for the window system to grant a size
constexpr int FrameMs = 16;

struct TViewOptions {
  std::string Form;
  TInputLimits Limits;
  bool Design = false;
  bool Watch = false;
  int Width = 0;
  int Height = 0;
  std::string Script;
};

TMilliseconds Now() { return Application().Clock().Now(); }

std::optional<std::filesystem::file_time_type> StampOf(const std::string& Path) {
  std::error_code error;
  const auto stamp = std::filesystem::last_write_time(Path, error);
  if (error) return std::nullopt;
  return stamp;
}

class TViewer {
public:
  explicit TViewer(const TViewOptions& Options)
      : options_(Options), mode_(Options.Design ? TFormMode::fmDesign : TFormMode::fmRunTime),
        form_(LoadFormFile(Options.Form, mode_, Options.Limits)), script_(ParseViewerScript(Options.Script)),
        window_(OpenWindow()) {
    stamp_ = StampOf(options_.Form);
    ReportLinkClicks(*form_);
    FitFormToWindow();
    // Last, so that a failing constructor leaves no service behind that points to it.
    auto dialogs = std::make_unique<TViewerDialogs>([this] { return RunTurn(); });
    dialogs_ = dialogs.get();
    previous_dialogs_ = Application().SetDialogs(std::move(dialogs));
    menu_subscription_ = Application().Messages().SubscribeToMessage<TPopupMenuMessage>(
        [this](TObject*, const TPopupMenuMessage& Message) { popped_up_menu_ = &Message.Menu(); });
  }
  ~TViewer() {
    Application().Messages().Unsubscribe(menu_subscription_);
    Application().SetDialogs(std::move(previous_dialogs_));
  }
  TViewer(const TViewer&) = delete;
  TViewer& operator=(const TViewer&) = delete;

  int Run() {
    while (RunTurn()) {
    }
    return ExitSuccess;
  }

private:
  std::unique_ptr<TSdlWindow> OpenWindow() {
    const int width = options_.Width > 0 ? options_.Width : form_->Width();
    const int height = options_.Height > 0 ? options_.Height : form_->Height();
    try {
      return std::make_unique<TSdlWindow>("corvane view", width, height);
    } catch (const Exception& error) {
      throw EInputProblem(error.what());
    }
  }

  // One turn of the event loop; an open dialog runs turns until it closes. False once the
  // window is closing.
  bool RunTurn() {
    const TWindowEvent event = window_->WaitEvent(WaitBudget());
    if (event.Kind != TWindowEventKind::weNone) Handle(event);
    ShowPoppedUpMenu();
    if (Application().NextDueTime() <= Now()) {
      Application().ProcessMessages();
      dirty_ = true;
    }
    if (options_.Watch && dialogs_->Open().empty()) CheckWatchedFile();
    ReportSettledEdit();
    // A step sees the form as painted: link areas, for one, are known once painted.
    // Before painting what changed, the idle step brings controls up to date with their
    // actions (a tab switched by a click disables the button for that tab).
    if (dirty_ && running_) {
      Application().Idle();
      Paint();
    }
    RunDueScriptStep();
    return running_;
  }

  int WaitBudget() const {
    const TMilliseconds due = Application().NextDueTime() - Now();
    return static_cast<int>(std::clamp(due, 0.0, static_cast<double>(FrameMs)));
  }

  void FitFormToWindow() {
    form_->SetSize(window_->Width(), window_->Height());
    UseWindowAsScreen(window_->Width(), window_->Height());
    UpdateTitle();
  }

  // The file, the size, the breakpoint of the form's first layout container, the link under
  // the pointer and the outcome of the last class edit. Set only when it changed: the
  // breakpoint may change with any pass.
  void UpdateTitle() {
    std::string title = fmt::format("corvane view - {} - {}x{}", options_.Form, form_->Width(), form_->Height());
    if (const TCorvaneLayout* layout = FirstLayout(*form_)) title += " - " + layout->GetCurrentBreakpoint();
    if (!link_target_.empty()) title += " - " + link_target_;
    if (!edit_outcome_.empty()) title += " - " + edit_outcome_;
    if (title != window_->Title()) window_->SetTitle(title);
  }

  static const TCorvaneLayout* FirstLayout(const TFmxObject& Parent) {
    for (const TFmxObject* child : Parent.Children()) {
      if (const auto* layout = dynamic_cast<const TCorvaneLayout*>(child)) return layout;
      if (const TCorvaneLayout* inner = FirstLayout(*child)) return inner;
    }
    return nullptr;
  }

  // ---- Links ----

  // The form file cannot name a handler, so the viewer reports each label's link clicks.
  static void ReportLinkClicks(TComponent& Owner) {
    for (TComponent* component : Owner.Components()) {
      if (auto* label = dynamic_cast<TCorvaneAdvancedHTMLLabel*>(component); label != nullptr && !label->OnLinkClick()) {
        label->SetOnLinkClick([](TObject*, const std::string& Href) {
          fmt::print("corvane: link clicked: {}\n", Href);
          std::fflush(stdout);
        });
      }
      ReportLinkClicks(*component);
    }
  }

  // Shows the pointer shape the control under the pointer asks for (or its nearest parent
  // that asks for one) and, over a link, the link's target.
  void FollowPointer() {
    TControl* asking = form_->Hovered();
    while (asking != nullptr && asking->Cursor() == TCursor::crDefault) asking = asking->ParentControl();
    const TCursor cursor = asking != nullptr ? asking->Cursor() : TCursor::crDefault;
    window_->SetCursor(cursor);
    std::string target = cursor == TCursor::crHandPoint ? asking->Hint() : std::string();
    if (target == link_target_) return;
    link_target_ = std::move(target);
    UpdateTitle();
  }

  // ---- Events ----

  void Handle(const TWindowEvent& Event) {
    dirty_ = true;
    if (TForm* dialog = dialogs_->Topmost(); dialog != nullptr && Event.Kind != TWindowEventKind::weResized &&
                                             Event.Kind != TWindowEventKind::weClose) {
      HandleInDialog(*dialog, Event);
      return;
    }
    switch (Event.Kind) {
      case TWindowEventKind::weResized: FitFormToWindow(); break;
      case TWindowEventKind::weMouseDown: form_->MouseDown(Event.Button, Event.Shift, Event.X, Event.Y); break;
      case TWindowEventKind::weMouseUp: form_->MouseUp(Event.Button, Event.Shift, Event.X, Event.Y); break;
      case TWindowEventKind::weMouseMove:
        form_->MouseMove(Event.Shift, Event.X, Event.Y);
        FollowPointer();
        break;
      case TWindowEventKind::weMouseLeave:
        form_->MouseLeave();
        FollowPointer();
        break;
      case TWindowEventKind::weKeyDown: HandleKey(Event); break;
      case TWindowEventKind::weClose: running_ = false; break;
      case TWindowEventKind::weNone: break;
    }
  }

  // A dialog takes the pointer and the keys, in its own coordinates; Escape cancels it, and
  // so does a press outside a menu.
  void HandleInDialog(TForm& Dialog, const TWindowEvent& Event) {
    const float x = Event.X - static_cast<float>(Dialog.Left());
    const float y = Event.Y - static_cast<float>(Dialog.Top());
    if (Event.Kind == TWindowEventKind::weMouseDown && dialogs_->IsMenu(Dialog) && !Dialog.ClientRect().Contains({x, y})) {
      Dialog.Close();
      return;
    }
    switch (Event.Kind) {
      case TWindowEventKind::weMouseDown: Dialog.MouseDown(Event.Button, Event.Shift, x, y); break;
      case TWindowEventKind::weMouseUp: Dialog.MouseUp(Event.Button, Event.Shift, x, y); break;
      case TWindowEventKind::weMouseMove: Dialog.MouseMove(Event.Shift, x, y); break;
      case TWindowEventKind::weMouseLeave: Dialog.MouseLeave(); break;
      case TWindowEventKind::weKeyDown: {
        std::uint16_t key = Event.Key;
        char32_t keyChar = Event.KeyChar;
        Dialog.KeyDown(key, keyChar, Event.Shift);
        if (key == vk::Escape) Dialog.Close();
        break;
      }
      default: break;
    }
  }

  void HandleKey(const TWindowEvent& Event) {
    switch (Event.Key) {
      case vk::F2: overlay_ = !overlay_; return;
      case vk::F3: EditControlUnderPointer(); return;
      case vk::F5: Reload(); return;
      case vk::F12: DumpLayout(); return;
      default: break;
    }
    std::uint16_t key = Event.Key;
    char32_t keyChar = Event.KeyChar;
    form_->KeyDown(key, keyChar, Event.Shift);
  }

  // ---- Menus ----

  // A menu pops up while its control handles an event; it is shown once that is done, so
  // that the control's press has ended.
  void ShowPoppedUpMenu() {
    if (TPopupMenu* menu = std::exchange(popped_up_menu_, nullptr)) dialogs_->ShowMenu(*menu);
  }

  // ---- Class edits ----

  void EditControlUnderPointer() {
    if (TControl* target = TViewerClassEdits::TargetUnder(form_->Hovered())) class_edits_.Edit(*target, std::nullopt, *dialogs_);
    else ShowEditOutcome("F3: no control under the pointer");
  }

  void ReportSettledEdit() {
    if (const std::optional<std::string> outcome = class_edits_.TakeSettledOutcome(*form_)) ShowEditOutcome(*outcome);
  }

  // Where the outcome of a class edit is shown: a toast over the form, the window's title,
  // and standard output for scripts. Only the latest toast stays, so that edits in a row do
  // not pile toasts up in the form.
  void ShowEditOutcome(const std::string& Text) {
    fmt::print("edited: {}\n", Text);
    std::fflush(stdout);
    edit_outcome_ = Text;
    UpdateTitle();
    delete edit_toast_.Get();
    edit_toast_.Set(TCorvaneToast::ShowToast(form_.get(), "Class editor", Text, TToastPosition::tpBottomRight,
                                             TToastStyle::tsInfo));
  }

  void DumpLayout() const {
    const TDumpHeader header{std::filesystem::path(options_.Form).filename().string(), form_->Width(), form_->Height()};
    fmt::print("{}", DumpToText(header, CollectControlFacts(*form_)));
    std::fflush(stdout);
  }

  // ---- Reloading ----

  void Reload() {
    try {
      std::unique_ptr<TForm> fresh = LoadFormFile(options_.Form, mode_, options_.Limits);
      fresh->SetSize(window_->Width(), window_->Height());
      ReportLinkClicks(*fresh);
      class_edits_.Forget();
      edit_outcome_.clear();
      form_ = std::move(fresh);
      FollowPointer();
      fmt::print(stderr, "corvane: reloaded {}\n", options_.Form);
    } catch (const EInputProblem& problem) {
      // The old form stays on screen until the file loads again.
      fmt::print(stderr, "corvane: {}\n", problem.what());
    }
    dirty_ = true;
  }

  void CheckWatchedFile() {
    if (Now() < next_watch_) return;
    next_watch_ = Now() + WatchInterval;
    const auto stamp = StampOf(options_.Form);
    if (!stamp || stamp == stamp_) return;
    stamp_ = stamp;
    Reload();
  }

  // ---- Script ----

  bool ReadyForStep() const {
    if (Now() < step_after_ || IsLayoutOwed(*form_)) return false;
    if (!awaited_size_) return true;
    const bool granted = window_->Width() == awaited_size_->first && window_->Height() == awaited_size_->second &&
                         form_->Width() == awaited_size_->first && form_->Height() == awaited_size_->second;
    return granted || Now() >= awaited_until_;
  }

  void RunDueScriptStep() {
    if (next_step_ >= script_.size() || !ReadyForStep()) return;
    awaited_size_.reset();
    const TScriptStep& step = script_[next_step_++];
    step_after_ = Now() + StepGap;
    switch (step.Action) {
      case TScriptAction::saResize:
        window_->RequestSize(step.A, step.B);
        awaited_size_ = std::make_pair(step.A, step.B);
        awaited_until_ = Now() + ResizeTimeout;
        break;
      case TScriptAction::saDump: DumpLayout(); break;
      case TScriptAction::saShot: Shoot(step.Text); break;
      case TScriptAction::saKey: PressScriptKey(step.Text); break;
      case TScriptAction::saClick: Click(static_cast<float>(step.A), static_cast<float>(step.B), TMouseButton::mbLeft); break;
      case TScriptAction::saRightClick:
        Click(static_cast<float>(step.A), static_cast<float>(step.B), TMouseButton::mbRight);
        break;
      case TScriptAction::saMove: MovePointer(static_cast<float>(step.A), static_cast<float>(step.B)); break;
      case TScriptAction::saTitle: PrintTitle(); break;
      case TScriptAction::saWait: step_after_ = Now() + step.A; break;
      case TScriptAction::saEdit: EditNamedControl(step); break;
      case TScriptAction::saClose: window_->RequestClose(); break;
    }
  }

  void EditNamedControl(const TScriptStep& Step) {
    TControl* target = FindControlByName(*form_, Step.Text);
    if (target == nullptr) throw EMisuse(fmt::format("script step edit: the form has no control named \"{}\"", Step.Text));
    class_edits_.Edit(*target, Step.Classes, *dialogs_);
  }

  void Shoot(const std::string& File) {
    Paint();
    try {
      window_->SaveScreenshot(File);
    } catch (const Exception& error) {
      throw EInputProblem(error.what());
    }
  }

  void PressScriptKey(const std::string& Name) {
    TWindowEvent event;
    event.Kind = TWindowEventKind::weKeyDown;
    if (Name == "F2") event.Key = vk::F2;
    else if (Name == "F5") event.Key = vk::F5;
    else if (Name == "F12") event.Key = vk::F12;
    else if (Name == "TAB") event.Key = vk::Tab;
    else if (Name == "F3") event.Key = vk::F3;
    else if (Name == "RETURN") event.Key = vk::Return;
    else if (Name == "ESCAPE") event.Key = vk::Escape;
    else throw EMisuse(fmt::format("script key \"{}\" is not one of F2, F3, F5, F12, TAB, RETURN, ESCAPE", Name));
    Handle(event);
  }

  void MovePointer(float X, float Y) {
    // The system's pointer goes there too, so that its own events do not move it back.
    window_->WarpPointer(X, Y);
    TWindowEvent event;
    event.Kind = TWindowEventKind::weMouseMove;
    event.X = X;
    event.Y = Y;
    Handle(event);
  }

  void PrintTitle() const {
    fmt::print("title: {}\n", window_->Title());
    std::fflush(stdout);
  }

  void Click(float X, float Y, TMouseButton Button) {
    MovePointer(X, Y);
    TWindowEvent event;
    event.X = X;
    event.Y = Y;
    event.Button = Button;
    event.Kind = TWindowEventKind::weMouseDown;
    event.Shift = {Button == TMouseButton::mbLeft ? TShiftStateFlag::ssLeft : TShiftStateFlag::ssRight};
    Handle(event);
    event.Kind = TWindowEventKind::weMouseUp;
    event.Shift = {};
    Handle(event);
  }

  // ---- Painting ----

  void Paint() {
    window_->Present([this](TCanvas& Canvas) {
      PaintForm(Canvas, *form_);
      if (overlay_) PaintLayoutOverlay(Canvas, *form_);
      const TSizeF window{static_cast<float>(window_->Width()), static_cast<float>(window_->Height())};
      if (!link_target_.empty()) PaintPointerTarget(Canvas, link_target_, window);
      PaintDialogs(Canvas, *dialogs_, window);
    });
    dirty_ = false;
    UpdateTitle();
  }

  TViewOptions options_;
  TFormMode mode_;
  std::unique_ptr<TForm> form_;
  TComponentLink edit_toast_;
  std::vector<TScriptStep> script_;
  std::unique_ptr<TSdlWindow> window_;
  std::size_t next_step_ = 0;
  TMilliseconds step_after_ = 0;
  std::optional<std::pair<int, int>> awaited_size_;
  TMilliseconds awaited_until_ = 0;
  std::optional<std::filesystem::file_time_type> stamp_;
  TMilliseconds next_watch_ = 0;
  std::string link_target_; // the target of the link under the pointer, if any
  std::string edit_outcome_; // what the last class edit changed
  TViewerClassEdits class_edits_;
  TViewerDialogs* dialogs_ = nullptr; // installed on the application while the viewer runs
  std::unique_ptr<TDialogService> previous_dialogs_;
  TMessageManager::TSubscriptionId menu_subscription_ = 0;
  TPopupMenu* popped_up_menu_ = nullptr; // shown at the end of the event that popped it up
  bool overlay_ = false;
  bool running_ = true;
  bool dirty_ = true;
};

int RunView(const TViewOptions& Options) { return TViewer(Options).Run(); }

} // namespace

void AddViewCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TViewOptions>();
  CLI::App* command = App.add_subcommand(
      "view", "Show the form in a window (F2 overlay, F3 edit classes, F5 reload, F12 print the layout)");
  command->add_option("FORM", options->Form, "The form file")->required();
  command->add_flag("--design", options->Design, "Load the form as on a designer's surface");
  command->add_flag("--watch", options->Watch, "Reload the form when the file changes");
  command->add_option("--width", options->Width, "Width of the window (default: the form's own)")
      ->check(CLI::Range(1, 16384));
  command->add_option("--height", options->Height, "Height of the window (default: the form's own)")
      ->check(CLI::Range(1, 16384));
  command->add_option("--script", options->Script,
                      "Steps to run once the window has settled, separated by ';': resize W H, click X Y, rclick X Y, "
                      "move X Y, wait MS, dump, title, shot FILE, key F2|F3|F5|F12|TAB|RETURN|ESCAPE, "
                      "edit NAME [\"CLASSES\"], close");
  AddInputLimitOptions(*command, options->Limits);
  command->callback([options, &Run] { Run = [options] { return RunView(*options); }; });
}

} // namespace corvane::host
