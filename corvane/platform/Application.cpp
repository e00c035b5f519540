/*
 * Holds the single application object and runs whatever depends on time or idleness.
 * ProcessMessages reads the clock once and hands that instant first to the timer schedule, then to
 * the animations, while NextDueTime reports when the next such call is worthwhile. Timers,
 * animations and action links are kept as plain pointers that the application does not own, so
 * each must be unregistered before it is destroyed. The Set functions for services swap the new
 * object in and hand the previous one back to the caller.
 */
#include <corvane/platform/Application.h>

#include <corvane/platform/Actions.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/EstimatedTextLayout.h>
#include <corvane/platform/Timer.h>

#include <algorithm>

namespace corvane {

TApplication& Application() {
  static TApplication application;
  return application;
}

TApplication::TApplication()
    : clock_(std::make_unique<TSteadyClock>()), dialogs_(std::make_unique<TDialogService>()),
      text_layouts_(std::make_unique<TEstimatedTextLayoutFactory>()),
      bitmap_backend_(std::make_unique<TMissingBitmapBackend>()) {}

// Defined here because the header only forward-declares the text layout factory and bitmap
// backend, and unique_ptr needs complete types to delete them.
TApplication::~TApplication() = default;

std::unique_ptr<TClock> TApplication::SetClock(std::unique_ptr<TClock> NewClock) {
  std::swap(clock_, NewClock);
  // The old frame time was measured on the previous clock and means nothing on this one.
  // Restarting from now makes running animations due at the next ProcessMessages. NewClock must
  // not be null, since it is read here.
  next_frame_ = clock_->Now();
  return NewClock;
}

std::unique_ptr<TDialogService> TApplication::SetDialogs(std::unique_ptr<TDialogService> Service) {
  std::swap(dialogs_, Service);
  return Service;
}

std::unique_ptr<TClipboardService> TApplication::SetClipboard(std::unique_ptr<TClipboardService> Service) {
  // Clipboard() never fails: taking the service away leaves an empty in-memory one.
  if (!Service) Service = std::make_unique<TMemoryClipboard>();
  std::swap(clipboard_, Service);
  return Service;
}

std::unique_ptr<TTextLayoutFactory> TApplication::SetTextLayouts(std::unique_ptr<TTextLayoutFactory> Factory) {
  // A null factory changes nothing and comes back as null. The generation then stays as it was, so
  // earlier measurements still count as current.
  if (Factory) {
    std::swap(text_layouts_, Factory);
    ++text_layouts_generation_;
  }
  return Factory;
}

std::unique_ptr<TBitmapBackend> TApplication::SetBitmapBackend(std::unique_ptr<TBitmapBackend> Backend) {
  if (Backend) std::swap(bitmap_backend_, Backend);
  return Backend;
}

void TApplication::RegisterTimer(TTimer* Timer) { timers_.Add(*Timer); }

void TApplication::UnregisterTimer(TTimer* Timer) { timers_.Remove(*Timer); }

void TApplication::RegisterAnimation(TFloatAnimation* Animation) {
  // With no animation running, next_frame_ may lie far in the past, so the first one starts a new
  // rhythm: registered at 1000 ms, it gets its first frame at about 1016.7. Later ones join the
  // rhythm already under way.
  if (animations_.empty()) next_frame_ = clock_->Now() + FrameInterval;
  if (std::find(animations_.begin(), animations_.end(), Animation) == animations_.end())
    animations_.push_back(Animation);
}

void TApplication::UnregisterAnimation(TFloatAnimation* Animation) { std::erase(animations_, Animation); }

void TApplication::RegisterActionLink(TActionLink* Link) {
  if (std::find(action_links_.begin(), action_links_.end(), Link) == action_links_.end())
    action_links_.push_back(Link);
}

void TApplication::UnregisterActionLink(TActionLink* Link) { std::erase(action_links_, Link); }

// An action's OnUpdate may free controls and with them their links, or link new ones: the
// links are visited from a copy, skipping those gone meanwhile.
void TApplication::Idle() {
  const std::vector<TActionLink*> links = action_links_;
  for (TActionLink* link : links) {
    // Only the address is compared here; the link is not dereferenced until it is known to be
    // still registered.
    if (std::find(action_links_.begin(), action_links_.end(), link) == action_links_.end()) continue;
    const TControl* client = link->Client();
    if (client == nullptr || client->IsLoading() || client->IsDestroying() || client->IsDesigning()) continue;
    link->Update();
  }
}

void TApplication::FormDestroying(TForm* Form) {
  if (active_form_ == Form) active_form_ = nullptr;
  if (main_form_ == Form) main_form_ = nullptr;
}

TMilliseconds TApplication::NextDueTime() const {
  TMilliseconds next = Never;
  if (const std::optional<TMilliseconds> due = timers_.NextDueTime()) next = *due;
  // Never is infinity, so min needs no special case when no timer is running.
  if (!animations_.empty()) next = std::min(next, next_frame_);
  return next;
}

void TApplication::ProcessMessages() {
  const TMilliseconds now = clock_->Now();
  timers_.FireDue(now);
  ProcessAnimations(now);
}

void TApplication::ProcessAnimations(TMilliseconds Now) {
  if (animations_.empty() || Now < next_frame_) return;
  // A slightly late frame keeps the rhythm, a very late one drops the missed frames. With
  // next_frame_ at 100, a call at 105 schedules 116.7, but a call at 150 schedules 166.7 instead
  // of catching up.
  next_frame_ = (next_frame_ + FrameInterval <= Now) ? Now + FrameInterval : next_frame_ + FrameInterval;
  // ProcessFrame may register or unregister animations, which would invalidate iterators into
  // animations_. One added during this pass waits for a later frame.
  const std::vector<TFloatAnimation*> running = animations_;
  for (TFloatAnimation* animation : running)
    if (std::find(animations_.begin(), animations_.end(), animation) != animations_.end())
      animation->ProcessFrame(Now);
}

} // namespace corvane
