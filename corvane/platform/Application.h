#pragma once

// The one application object: the clock, the timer queue and running animations, the
// message manager, the dialog services, and the active form. Nothing uses threads; timers
// and animations run when the event loop (or a test) calls ProcessMessages, action links
// update their controls when it calls Idle.

#include <corvane/platform/Clipboard.h>
#include <corvane/platform/Clock.h>
#include <corvane/platform/Dialogs.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/FormatSettings.h>
#include <corvane/platform/Messaging.h>
#include <corvane/platform/TimerSchedule.h>

#include <limits>
#include <memory>
#include <vector>

namespace corvane {

class TActionLink;
class TTimer;
class TFloatAnimation;
class TForm;
class TTextLayoutFactory;
class TBitmapBackend;

class TApplication {
public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  [[nodiscard]] TClock& Clock() const { return *clock_; }
  // Replaces the clock and returns the previous one. Running timers keep their due times.
  std::unique_ptr<TClock> SetClock(std::unique_ptr<TClock> NewClock);

  // Fires every timer whose tick is due and advances running animations to the clock's
  // current time. Handlers may start, stop or delete timers and animations.
  void ProcessMessages();
  // The earliest time at which ProcessMessages has work: the next timer tick or animation
  // frame; infinity when nothing is scheduled.
  [[nodiscard]] TMilliseconds NextDueTime() const;
  static constexpr TMilliseconds Never = std::numeric_limits<TMilliseconds>::infinity();
  // Milliseconds between animation frames.
  static constexpr TMilliseconds FrameInterval = 1000.0 / 60.0;

  // The idle step, which the event loop runs once it has handled what was pending: every
  // action link brings its control up to date with its action (the action's OnUpdate runs
  // first, so it may change the action's state). Controls being loaded, destroyed or
  // designed are left alone.
  void Idle();
  void RegisterActionLink(TActionLink* Link);
  void UnregisterActionLink(TActionLink* Link);
  [[nodiscard]] int ActionLinkCount() const { return static_cast<int>(action_links_.size()); }

  void RegisterTimer(TTimer* Timer);
  void UnregisterTimer(TTimer* Timer);
  void RegisterAnimation(TFloatAnimation* Animation);
  void UnregisterAnimation(TFloatAnimation* Animation);
  [[nodiscard]] int RunningTimerCount() const { return static_cast<int>(timers_.Size()); }
  [[nodiscard]] int RunningAnimationCount() const { return static_cast<int>(animations_.size()); }

  [[nodiscard]] TMessageManager& Messages() { return messages_; }

  [[nodiscard]] TDialogService& Dialogs() const { return *dialogs_; }
  // Replaces the dialog service and returns the previous one.
  std::unique_ptr<TDialogService> SetDialogs(std::unique_ptr<TDialogService> Service);

  // Where Cut, Copy and Paste go; in memory until the window component installs the
  // system's. Replacing it returns the previous one.
  [[nodiscard]] TClipboardService& Clipboard() const { return *clipboard_; }
  std::unique_ptr<TClipboardService> SetClipboard(std::unique_ptr<TClipboardService> Service);

  // Text measurement and bitmap drawing and files. The defaults estimate text sizes and
  // refuse bitmap work; corvane::UseRenderBackend() (corvane/render) installs Cairo and Pango.
  [[nodiscard]] TTextLayoutFactory& TextLayouts() const { return *text_layouts_; }
  std::unique_ptr<TTextLayoutFactory> SetTextLayouts(std::unique_ptr<TTextLayoutFactory> Factory);
  // Counts the factories set: what was measured under an earlier one is stale.
  [[nodiscard]] std::uint64_t TextLayoutsGeneration() const { return text_layouts_generation_; }
  [[nodiscard]] TBitmapBackend& BitmapBackend() const { return *bitmap_backend_; }
  std::unique_ptr<TBitmapBackend> SetBitmapBackend(std::unique_ptr<TBitmapBackend> Backend);

  // How decimal numbers in class strings and markup are read and written.
  [[nodiscard]] TFormatSettings& FormatSettings() { return format_settings_; }
  // The handlers that form files may name in their event properties.
  [[nodiscard]] TEventHandlerRegistry& EventHandlers() { return event_handlers_; }

  [[nodiscard]] TForm* ActiveForm() const { return active_form_; }
  void SetActiveForm(TForm* Form) { active_form_ = Form; }
  [[nodiscard]] TForm* MainForm() const { return main_form_; }
  void SetMainForm(TForm* Form) { main_form_ = Form; }
  // Called by a form that is being destroyed so that no pointer to it remains.
  void FormDestroying(TForm* Form);

private:
  void ProcessAnimations(TMilliseconds Now);

  std::unique_ptr<TClock> clock_;
  std::unique_ptr<TDialogService> dialogs_;
  std::unique_ptr<TClipboardService> clipboard_ = std::make_unique<TMemoryClipboard>();
  std::unique_ptr<TTextLayoutFactory> text_layouts_;
  std::uint64_t text_layouts_generation_ = 0;
  std::unique_ptr<TBitmapBackend> bitmap_backend_;
  TMessageManager messages_;
  TFormatSettings format_settings_;
  TEventHandlerRegistry event_handlers_;
  TTimerSchedule timers_;
  std::vector<TFloatAnimation*> animations_;
  std::vector<TActionLink*> action_links_;
  TMilliseconds next_frame_ = 0;
  TForm* active_form_ = nullptr;
  TForm* main_form_ = nullptr;
};

// The application object, created on first use.
TApplication& Application();

} // namespace corvane
