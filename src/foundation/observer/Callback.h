#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A handler that can be compared by identity, so that a subscriber can later remove exactly
// the handler it added: copies of one Callback are equal, two Callbacks made from the same
// function are not. An empty Callback stands for "no handler".
template <typename... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
  Callback(F f)  // NOLINT: built from lambdas where a handler is expected
      : fn_(std::make_shared<std::function<void(Args...)>>(std::move(f))) {}

  void operator()(Args... args) const {
    if (fn_) (*fn_)(args...);
  }
  explicit operator bool() const { return fn_ != nullptr; }
  bool operator==(const Callback& o) const { return fn_ == o.fn_; }

 private:
  std::shared_ptr<std::function<void(Args...)>> fn_;
};
