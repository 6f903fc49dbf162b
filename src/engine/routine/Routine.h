#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

namespace engine {

class IEnumerator;
struct CoroutineState;

// A custom wait: the runner polls keepWaiting() at the wait and then once per frame, and resumes
// the waiting routine as soon as it reads false.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

// Resumes in the next frame, at any time scale.
struct NextFrame {};
// Resumes once this many seconds of scaled game time have passed; never while time is stopped.
struct WaitForSeconds {
  double seconds = 0;
};
// Resumes once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
  double seconds = 0;
};

class WaitUntil : public CustomYieldInstruction {
 public:
  explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool keepWaiting() override { return !pred_(); }

 private:
  std::function<bool()> pred_;
};

class WaitWhile : public CustomYieldInstruction {
 public:
  explicit WaitWhile(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool keepWaiting() override { return pred_(); }

 private:
  std::function<bool()> pred_;
};

// The handle of a started routine: compare, test for running, stop through its owner, await.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  bool valid() const { return state_ != nullptr; }
  explicit operator bool() const { return valid(); }
  bool operator==(const Coroutine& o) const { return state_ == o.state_; }
  const std::shared_ptr<CoroutineState>& state() const { return state_; }

 private:
  std::shared_ptr<CoroutineState> state_;
};

// What a sequence is waiting on after a step. An empty (monostate) value is "one frame",
// the analogue of yielding null.
using YieldValue = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime,
                                std::shared_ptr<CustomYieldInstruction>, std::shared_ptr<IEnumerator>, Coroutine>;

inline bool IsEmptyYield(const YieldValue& v) { return std::holds_alternative<std::monostate>(v); }

// The sequence interface the runner drives: advance one step, read what it waits on, reset.
// Hand-written sequences implement it directly; routines (C++ coroutines) are adapted onto it.
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual YieldValue Current() const = 0;
  virtual void Reset() {}
};

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct YieldAwaiter {
  YieldValue value;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(RoutineHandle h) noexcept;
  void await_resume() const noexcept {}
};

struct RoutinePromise {
  YieldValue current;
  std::exception_ptr error;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  YieldAwaiter await_transform(NextFrame) { return {YieldValue{}}; }
  YieldAwaiter await_transform(WaitForSeconds w) { return {YieldValue{w}}; }
  YieldAwaiter await_transform(WaitForSecondsRealtime w) { return {YieldValue{w}}; }
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, T>>>
  YieldAwaiter await_transform(T wait) {
    return {YieldValue{std::shared_ptr<CustomYieldInstruction>(std::make_shared<T>(std::move(wait)))}};
  }
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, T>>>
  YieldAwaiter await_transform(std::shared_ptr<T> wait) {
    const bool none = !wait;
    return {YieldValue{std::shared_ptr<CustomYieldInstruction>(std::move(wait))}, none};
  }
  YieldAwaiter await_transform(const Routine& nested);
  YieldAwaiter await_transform(std::shared_ptr<IEnumerator> nested) {
    const bool none = !nested;
    return {YieldValue{std::move(nested)}, none};
  }
  YieldAwaiter await_transform(Coroutine handle) {
    const bool none = !handle.valid();
    return {YieldValue{std::move(handle)}, none};
  }
  YieldAwaiter await_transform(YieldValue v) { return {std::move(v)}; }
};
}  // namespace detail

// The enumerator behind a routine: owns the coroutine frame.
class RoutineEnumerator final : public IEnumerator {
 public:
  explicit RoutineEnumerator(detail::RoutineHandle h) : handle_(h) {}
  ~RoutineEnumerator() override;
  RoutineEnumerator(const RoutineEnumerator&) = delete;
  RoutineEnumerator& operator=(const RoutineEnumerator&) = delete;
  // Resumes to the next wait; false once the body has returned. Rethrows the body's exception.
  bool MoveNext() override;
  YieldValue Current() const override;
  // Routines cannot be rewound; Reset throws like a compiler-made iterator's.
  void Reset() override;
  bool done() const { return !handle_ || handle_.done(); }

 private:
  detail::RoutineHandle handle_;
  bool running_ = false;
};

// A timed sequence written as a C++20 coroutine (a function returning Routine that uses
// co_await). Created suspended: a value that can be stored, passed and started later; copies
// share the same sequence.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineEnumerator> e) : enumerator_(std::move(e)) {}
  bool valid() const { return enumerator_ != nullptr; }
  const std::shared_ptr<RoutineEnumerator>& enumerator() const { return enumerator_; }
  std::shared_ptr<IEnumerator> AsEnumerator() const { return enumerator_; }
  bool operator==(const Routine& o) const { return enumerator_ == o.enumerator_; }

 private:
  std::shared_ptr<RoutineEnumerator> enumerator_;
};

}  // namespace engine
