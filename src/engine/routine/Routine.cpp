/*
 * Adapts C++20 coroutines to the IEnumerator interface. A co_await that suspends leaves its
 * YieldValue in the promise, where Current reads it after MoveNext returns. Awaiting an empty
 * Routine is marked ready, so the body runs on without suspending.
 */
#include "engine/routine/Routine.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace detail {

void YieldAwaiter::await_suspend(RoutineHandle h) noexcept { h.promise().current = std::move(value); }

Routine RoutinePromise::get_return_object() {
  return Routine(std::make_shared<RoutineEnumerator>(RoutineHandle::from_promise(*this)));
}

YieldAwaiter RoutinePromise::await_transform(const Routine& nested) {
  auto e = nested.AsEnumerator();
  const bool none = !e;
  return {YieldValue{std::move(e)}, none};
}

}  // namespace detail

// The frame stays suspended at its end because of final_suspend, so finished and unfinished
// routines alike are freed here.
RoutineEnumerator::~RoutineEnumerator() {
  if (handle_) handle_.destroy();
}

bool RoutineEnumerator::MoveNext() {
  if (done()) return false;
  if (running_) throw std::logic_error("A routine cannot advance itself while it runs");
  running_ = true;
  // A finished routine keeps reporting the last thing it waited on, like a compiler-made iterator.
  auto& promise = handle_.promise();
  YieldValue last = std::exchange(promise.current, YieldValue{});
  handle_.resume();
  // Reached even when the body throws, since unhandled_exception stores the error in the promise.
  running_ = false;
  if (handle_.done()) promise.current.swap(last);
  if (auto err = handle_.promise().error) {
    // Cleared so that the error is thrown once; later calls return false through done().
    handle_.promise().error = nullptr;
    std::rethrow_exception(err);
  }
  return !handle_.done();
}

YieldValue RoutineEnumerator::Current() const {
  if (!handle_) return YieldValue{};
  return handle_.promise().current;
}

void RoutineEnumerator::Reset() { throw std::logic_error("A routine does not support Reset"); }

}  // namespace engine
