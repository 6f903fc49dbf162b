#pragma once
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

// A pooled wrapper around a reusable value (a list, a stack, a text buffer) that keeps its
// capacity across uses. Take one with Pop() (through ReusableList, ReusableStack or
// ReusableStringBuilder, which also empty the value), use Value, then Dispose it exactly once;
// the ReusableLease returned by those Pop()s disposes on scope exit.
template <typename T>
class Reusable : public std::enable_shared_from_this<Reusable<T>> {
 public:
  Reusable() = default;
  virtual ~Reusable() = default;
  Reusable(const Reusable&) = delete;
  Reusable& operator=(const Reusable&) = delete;

  // Back to the free stack; Value is not emptied. A second dispose of a wrapper already on the
  // free stack is ignored with a warning: two later pops would otherwise share it.
  void Dispose() {
    if (inPool_) {
      engine::Debug::LogWarning("Reusable: wrapper disposed twice; the second dispose is ignored");
      return;
    }
    inPool_ = true;
    Pool().push_back(this->shared_from_this());
  }

  operator T&() { return Value; }  // NOLINT: reads like the value itself

  T Value{};

  // Free wrappers of this value type, last disposed first out.
  static std::vector<std::shared_ptr<Reusable<T>>>& Pool() {
    static std::vector<std::shared_ptr<Reusable<T>>> pool;
    static const bool reset = (engine::StaticReset::Add([] { pool.clear(); }), true);
    (void)reset;
    return pool;
  }

 protected:
  // The last free wrapper, or a new one; the value keeps whatever it held.
  static std::shared_ptr<Reusable<T>> DoPop() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_shared<Reusable<T>>();
    auto w = std::move(pool.back());
    pool.pop_back();
    w->inPool_ = false;
    return w;
  }

 private:
  bool inPool_ = false;
};

// Holds a popped wrapper for one scope and disposes it on exit (also when an exception leaves).
template <typename T>
class ReusableLease {
 public:
  explicit ReusableLease(std::shared_ptr<Reusable<T>> w) : wrapper_(std::move(w)) {}
  ~ReusableLease() { Dispose(); }
  ReusableLease(ReusableLease&& o) noexcept : wrapper_(std::move(o.wrapper_)) {}
  ReusableLease& operator=(ReusableLease&&) = delete;
  ReusableLease(const ReusableLease&) = delete;
  ReusableLease& operator=(const ReusableLease&) = delete;

  T& Value() { return wrapper_->Value; }
  T* operator->() { return &wrapper_->Value; }
  T& operator*() { return wrapper_->Value; }
  const std::shared_ptr<Reusable<T>>& Wrapper() const { return wrapper_; }
  // Disposes now; the lease is empty afterwards.
  void Dispose() {
    if (wrapper_) wrapper_->Dispose();
    wrapper_.reset();
  }

 private:
  std::shared_ptr<Reusable<T>> wrapper_;
};

template <typename T>
class ReusableList : public Reusable<std::vector<T>> {
 public:
  // A wrapper with an empty list.
  static ReusableLease<std::vector<T>> Pop() {
    auto w = Reusable<std::vector<T>>::DoPop();
    w->Value.clear();
    return ReusableLease<std::vector<T>>(std::move(w));
  }
};

template <typename T>
class ReusableStack : public Reusable<std::stack<T, std::vector<T>>> {
 public:
  using StackType = std::stack<T, std::vector<T>>;
  static ReusableLease<StackType> Pop() {
    auto w = Reusable<StackType>::DoPop();
    while (!w->Value.empty()) w->Value.pop();
    return ReusableLease<StackType>(std::move(w));
  }
};

class ReusableStringBuilder : public Reusable<std::string> {
 public:
  // A wrapper whose buffer is empty (its capacity is kept).
  static ReusableLease<std::string> Pop() {
    auto w = Reusable<std::string>::DoPop();
    w->Value.clear();
    return ReusableLease<std::string>(std::move(w));
  }
  // The plain pop of the base: the buffer keeps its old text.
  static std::shared_ptr<Reusable<std::string>> PopKeepingText() { return DoPop(); }
};
