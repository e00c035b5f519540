#pragma once

// Runs a piece of a test on a thread with a small stack, to show that a walk over a deep tree
// does not recurse per level: a form a thousand levels deep overflows 512 KiB at half a
// kilobyte per level, which any recursion through the framework's calls takes.

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

namespace corvane::testing {

inline constexpr std::size_t SmallStackBytes = 512 * 1024;

// Runs Body to its end on a thread with StackBytes of stack, and rethrows what it threw.
inline void RunOnSmallStack(const std::function<void()>& Body, std::size_t StackBytes = SmallStackBytes) {
  struct TRun {
    const std::function<void()>* Body;
    std::exception_ptr Failure;
  } run{&Body, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, StackBytes);
  pthread_t thread;
  const int started = pthread_create(
      &thread, &attributes,
      [](void* Argument) -> void* {
        auto* current = static_cast<TRun*>(Argument);
        try {
          (*current->Body)();
        } catch (...) {
          current->Failure = std::current_exception();
        }
        return nullptr;
      },
      &run);
  pthread_attr_destroy(&attributes);
  if (started != 0) throw std::runtime_error("no thread for a small stack");
  pthread_join(thread, nullptr);
  if (run.Failure) std::rethrow_exception(run.Failure);
}

} // namespace corvane::testing
