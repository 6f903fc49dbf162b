#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A value tween: drives a T (float, Vector2, Vector3, Color) through a setter from its start
// value (read through the getter when the tween starts) to the end value. The getter and setter
// are called only while the target, if one is named, is alive; one that throws is logged and
// kills the tween without callbacks.
template <typename T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  TweenPtr SetRelative(bool relative = true) override {
    if (!Locked("SetRelative")) relative_ = relative;
    return shared_from_this();
  }

  TweenPtr From(bool relative = false) override {
    if (Locked("From")) return shared_from_this();
    T current{};
    if (!Read(current)) return shared_from_this();
    start_ = relative ? tweenvalue::Add(current, end_) : end_;
    end_ = current;
    hasFrom_ = true;
    relative_ = false;
    Write(start_);
    return shared_from_this();
  }

  // Plays from `from` to the end value; the value jumps to `from` now when setImmediately.
  std::shared_ptr<Tweener<T>> From(T from, bool setImmediately = true) {
    if (!Locked("From")) {
      start_ = from;
      hasFrom_ = true;
      if (setImmediately) Write(start_);
    }
    return Self();
  }

  TweenPtr SetSpeedBased(bool speedBased = true) override {
    if (!Locked("SetSpeedBased")) speedBased_ = speedBased;
    return shared_from_this();
  }

  // Replaces the end value; once started, the rest of the tween heads there.
  std::shared_ptr<Tweener<T>> ChangeEndValue(T end) {
    end_ = end;
    return Self();
  }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 private:
  friend class Tween;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = duration > 0 ? duration : 0;
    ease_ = Tween::defaultEase();
  }

  std::shared_ptr<Tweener<T>> Self() { return std::static_pointer_cast<Tweener<T>>(shared_from_this()); }

  bool Startup() override {
    if (!hasFrom_ && !Read(start_)) return false;
    if (relative_) end_ = tweenvalue::Add(start_, end_);
    if (speedBased_) {
      const double speed = duration_;
      duration_ = speed > 0 ? tweenvalue::Distance(start_, end_) / speed : 0;
    }
    return IsActive();
  }

  void Render(LoopPoint, LoopPoint b) override {
    const int k = (loopType_ == LoopType::Incremental ? b.loop : 0) + inheritedIncrement_;
    T from = start_, to = end_;
    if (k != 0) {
      const T step = tweenvalue::Mul(tweenvalue::Sub(end_, start_), static_cast<float>(k));
      from = tweenvalue::Add(start_, step);
      to = tweenvalue::Add(end_, step);
    }
    const bool backwards = loopType_ == LoopType::Yoyo && b.loop % 2 == 1;
    Write(tweenvalue::Lerp(from, to, EaseAt(backwards ? 1 - b.t : b.t)));
  }

  void ResetToStart() override {
    if (IsStarted()) Write(start_);
  }

  bool Read(T& out) {
    return TouchValue("tween getter", [&] { out = getter_(); });
  }

  void Write(T value) {
    TouchValue("tween setter", [&] { setter_(value); });
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_{};
  bool hasFrom_ = false;
};

}  // namespace engine
