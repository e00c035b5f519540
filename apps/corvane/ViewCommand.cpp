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
#include "ViewerOverlay.h"
#include "ViewerScript.h"

#include <corvane/controls/Toast.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ComponentLink.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Menu.h>
#include <corvane/render/Scene.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/window/FormWindow.h>
#include <corvane/window/SdlWindow.h>
#include <corvane/window/TypedText.h>
#include <corvane/window/WindowDialogs.h>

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
constexpr TMilliseconds MinimumWait = 1;        // so that waiting for a step never spins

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
    window_->Dialogs().SetOnMessage([](const std::string& Text) {
      fmt::print("message: {}\n", Text);
      std::fflush(stdout);
    });
    SetHandlerFiredListener([this](const std::string& Report) { handler_report_ = Report; });
    UpdateTitle();
  }
  ~TViewer() { SetHandlerFiredListener({}); }
  TViewer(const TViewer&) = delete;
  TViewer& operator=(const TViewer&) = delete;

  int Run() { return window_->Run(); }

private:
  std::unique_ptr<TFormWindow> OpenWindow() {
    TWindowOptions window;
    window.Title = "corvane view";
    window.Width = options_.Width > 0 ? options_.Width : form_->Width();
    window.Height = options_.Height > 0 ? options_.Height : form_->Height();
    TFormWindowHooks hooks;
    hooks.KeyPreview = [this](const TWindowEvent& Event) { return HandleViewerKey(Event); };
    hooks.PaintOver = [this](TCanvas& Canvas) { PaintOver(Canvas); };
    hooks.PointerMoved = [this] { FollowPointer(); };
    hooks.Turn = [this] { EndTurn(); };
    hooks.NextDueTime = [this] { return NextDueTime(); };
    try {
      return std::make_unique<TFormWindow>(*form_, window, std::move(hooks));
    } catch (const Exception& error) {
      throw EInputProblem(error.what());
    }
  }

  TSdlWindow& Window() const { return window_->Window(); }
  TWindowDialogs& Dialogs() const { return window_->Dialogs(); }

  // At the end of every turn of the window's loop (dialogs run turns too).
  void EndTurn() {
    if (options_.Watch && Dialogs().Open().empty()) CheckWatchedFile();
    ReportSettledEdit();
    UpdateTitle();
    // A step sees the form as painted: link areas, for one, are known once painted.
    RunDueScriptStep();
  }

  // When the viewer has work of its own with nothing happening: the next script step, the
  // next look at the watched file.
  TMilliseconds NextDueTime() const {
    TMilliseconds due = TApplication::Never;
    if (next_step_ < script_.size()) due = awaited_size_ ? std::min(step_after_, awaited_until_) : step_after_;
    if (options_.Watch) due = std::min(due, next_watch_);
    return std::max(due, Now() + MinimumWait);
  }

  // The file, the size, the breakpoint of the form's first layout container, the link under
  // the pointer and the outcome of the last class edit. Set only when it changed: the
  // breakpoint may change with any pass.
  void UpdateTitle() {
    std::string title = fmt::format("corvane view - {} - {}x{}", options_.Form, form_->Width(), form_->Height());
    if (const TCorvaneLayout* layout = FirstLayout(*form_)) title += " - " + layout->GetCurrentBreakpoint();
    if (!link_target_.empty()) title += " - " + link_target_;
    if (!edit_outcome_.empty()) title += " - " + edit_outcome_;
    if (!handler_report_.empty()) title += " - " + handler_report_;
    if (title != Window().Title()) Window().SetTitle(title);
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
    Window().SetCursor(cursor);
    std::string target = cursor == TCursor::crHandPoint ? asking->Hint() : std::string();
    if (target == link_target_) return;
    link_target_ = std::move(target);
    UpdateTitle();
  }

  // ---- Keys of the viewer ----

  bool HandleViewerKey(const TWindowEvent& Event) {
    switch (Event.Key) {
      case vk::F2: overlay_ = !overlay_; return true;
      case vk::F3: EditControlUnderPointer(); return true;
      case vk::F5: Reload(); return true;
      case vk::F12: DumpLayout(); return true;
      default: return false;
    }
  }

  // ---- Class edits ----

  void EditControlUnderPointer() {
    if (TControl* target = TViewerClassEdits::TargetUnder(form_->Hovered())) class_edits_.Edit(*target, std::nullopt, Dialogs());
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
      ReportLinkClicks(*fresh);
      class_edits_.Forget();
      edit_outcome_.clear();
      window_->SetForm(*fresh);
      form_ = std::move(fresh);
      FollowPointer();
      fmt::print(stderr, "corvane: reloaded {}\n", options_.Form);
    } catch (const EInputProblem& problem) {
      // The old form stays on screen until the file loads again.
      fmt::print(stderr, "corvane: {}\n", problem.what());
    }
    window_->Invalidate();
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
    const bool granted = Window().Width() == awaited_size_->first && Window().Height() == awaited_size_->second &&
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
        Window().RequestSize(step.A, step.B);
        awaited_size_ = std::make_pair(step.A, step.B);
        awaited_until_ = Now() + ResizeTimeout;
        break;
      case TScriptAction::saDump: DumpLayout(); break;
      case TScriptAction::saShot: Shoot(step.Text); break;
      case TScriptAction::saKey: PressKey(step.Key, step.Shift); break;
      case TScriptAction::saType: Type(step.Text); break;
      case TScriptAction::saWheel: TurnWheel(step); break;
      case TScriptAction::saClick: Click(static_cast<float>(step.A), static_cast<float>(step.B), TMouseButton::mbLeft); break;
      case TScriptAction::saRightClick:
        Click(static_cast<float>(step.A), static_cast<float>(step.B), TMouseButton::mbRight);
        break;
      case TScriptAction::saMove: MovePointer(static_cast<float>(step.A), static_cast<float>(step.B)); break;
      case TScriptAction::saTitle: PrintTitle(); break;
      case TScriptAction::saWait: step_after_ = Now() + step.A; break;
      case TScriptAction::saEdit: EditNamedControl(step); break;
      case TScriptAction::saClose: Window().RequestClose(); break;
    }
  }

  void EditNamedControl(const TScriptStep& Step) {
    TControl* target = FindControlByName(*form_, Step.Text);
    if (target == nullptr) throw EMisuse(fmt::format("script step edit: the form has no control named \"{}\"", Step.Text));
    class_edits_.Edit(*target, Step.Classes, Dialogs());
  }

  void Shoot(const std::string& File) {
    window_->PaintNow();
    try {
      Window().SaveScreenshot(File);
    } catch (const Exception& error) {
      throw EInputProblem(error.what());
    }
  }

  void PressKey(std::uint16_t Key, TShiftState Shift) {
    TWindowEvent event;
    event.Kind = TWindowEventKind::weKeyDown;
    event.Key = Key;
    event.Shift = Shift;
    window_->Handle(event);
    event.Kind = TWindowEventKind::weKeyUp;
    window_->Handle(event);
  }

  // The characters arrive as typed text does: each as a character without a key.
  void Type(const std::string& Text) {
    for (const char32_t character : CodePointsOf(Text)) {
      TWindowEvent event;
      event.Kind = TWindowEventKind::weKeyDown;
      event.KeyChar = character;
      window_->Handle(event);
    }
  }

  void TurnWheel(const TScriptStep& Step) {
    MovePointer(static_cast<float>(Step.A), static_cast<float>(Step.B));
    TWindowEvent event;
    event.Kind = TWindowEventKind::weWheel;
    event.X = static_cast<float>(Step.A);
    event.Y = static_cast<float>(Step.B);
    event.WheelDelta = Step.Notches * WheelNotch;
    window_->Handle(event);
  }

  void MovePointer(float X, float Y) {
    // The system's pointer goes there too, so that its own events do not move it back.
    Window().WarpPointer(X, Y);
    TWindowEvent event;
    event.Kind = TWindowEventKind::weMouseMove;
    event.X = X;
    event.Y = Y;
    window_->Handle(event);
  }

  void PrintTitle() const {
    fmt::print("title: {}\n", Window().Title());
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
    window_->Handle(event);
    event.Kind = TWindowEventKind::weMouseUp;
    event.Shift = {};
    window_->Handle(event);
  }

  // ---- Painting ----

  void PaintOver(TCanvas& Canvas) {
    if (overlay_) PaintLayoutOverlay(Canvas, *form_);
    const TSizeF window{static_cast<float>(Window().Width()), static_cast<float>(Window().Height())};
    if (!link_target_.empty()) PaintPointerTarget(Canvas, link_target_, window);
  }

  TViewOptions options_;
  TFormMode mode_;
  std::unique_ptr<TForm> form_;
  TComponentLink edit_toast_;
  std::vector<TScriptStep> script_;
  std::size_t next_step_ = 0;
  TMilliseconds step_after_ = 0;
  std::optional<std::pair<int, int>> awaited_size_;
  TMilliseconds awaited_until_ = 0;
  std::optional<std::filesystem::file_time_type> stamp_;
  TMilliseconds next_watch_ = 0;
  std::string link_target_; // the target of the link under the pointer, if any
  std::string handler_report_; // the last of the form's handlers that fired
  std::string edit_outcome_; // what the last class edit changed
  TViewerClassEdits class_edits_;
  bool overlay_ = false;
  // Last: the window goes first, giving the application's services back while the form
  // still exists.
  std::unique_ptr<TFormWindow> window_;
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
                      "move X Y, wait MS, dump, title, shot FILE, key [SHIFT+][CTRL+][ALT+]KEY (F1..F12, TAB, RETURN, "
                      "ESCAPE, LEFT, HOME, DELETE, a letter...), type \"TEXT\", wheel X Y NOTCHES, "
                      "edit NAME [\"CLASSES\"], close");
  AddInputLimitOptions(*command, options->Limits);
  command->callback([options, &Run] { Run = [options] { return RunView(*options); }; });
}

} // namespace corvane::host
