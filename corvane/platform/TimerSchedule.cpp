#include <corvane/platform/TimerSchedule.h>

#include <corvane/platform/Timer.h>

#include <unordered_set>

namespace corvane {

void TTimerSchedule::Add(TTimer& Timer) {
  if (started_.contains(&Timer)) return;
  const TPlace place{Timer.DueTime(), starts_++};
  started_.emplace(&Timer, place);
  by_due_.emplace(place, &Timer);
}

void TTimerSchedule::Remove(const TTimer& Timer) {
  const auto found = started_.find(&Timer);
  if (found == started_.end()) return;
  by_due_.erase(found->second);
  started_.erase(found);
}

std::optional<TMilliseconds> TTimerSchedule::NextDueTime() const {
  if (by_due_.empty()) return std::nullopt;
  return by_due_.begin()->first.first;
}

void TTimerSchedule::FireDue(TMilliseconds Now) {
  // A timer's next due time lies past Now once it fired, so the fired ones are skipped only
  // when a clock was set back meanwhile.
  std::unordered_set<const TTimer*> fired;
  while (true) {
    auto next = by_due_.begin();
    while (next != by_due_.end() && next->first.first <= Now && fired.contains(next->second)) ++next;
    if (next == by_due_.end() || next->first.first > Now) return;
    const TPlace place = next->first;
    TTimer* timer = next->second;
    fired.insert(timer);
    timer->Fire();
    // Unless its handler stopped, restarted or freed it, the timer keeps its turn among
    // equal due times and moves to its next tick.
    const auto found = started_.find(timer);
    if (found == started_.end() || found->second != place) continue;
    auto node = by_due_.extract(place);
    found->second.first = timer->DueTime();
    node.key() = found->second;
    by_due_.insert(std::move(node));
  }
}

} // namespace corvane
