#pragma once

// The running timers of the event loop, in the order they fire: by due time, and among equal
// due times in the order they started. Starting, stopping and finding the next due timer
// cost a logarithm of their number, so that a form with a timer in each of thousands of
// containers does not pay for all of them at every tick.

#include <corvane/platform/Clock.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace corvane {

class TTimer;

class TTimerSchedule {
public:
  // Adds a timer at its current due time; a timer already listed stays where it is.
  void Add(TTimer& Timer);
  void Remove(const TTimer& Timer);
  [[nodiscard]] std::size_t Size() const { return started_.size(); }
  // The earliest due time; none with no timer running.
  [[nodiscard]] std::optional<TMilliseconds> NextDueTime() const;
  // Fires the timers due at Now, earliest first, each at most once. A handler may start,
  // stop or free any timer, itself included.
  void FireDue(TMilliseconds Now);

private:
  using TPlace = std::pair<TMilliseconds, std::uint64_t>; // due time, start number
  std::map<TPlace, TTimer*> by_due_;
  std::unordered_map<const TTimer*, TPlace> started_;
  std::uint64_t starts_ = 0;
};

} // namespace corvane
