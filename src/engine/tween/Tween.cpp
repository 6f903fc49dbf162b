/*
 * Runs a tween's life on a single playhead, position_, which counts seconds from the start of the
 * delay. Advance moves it each frame and Complete sends it to the end; both go through Goto, which
 * starts the tween once, renders every loop passed, fires the callbacks and calls Finish at the
 * end. A callback, getter or setter may kill the tween at nearly any step, so killed_ is tested
 * again after each of them. The static functions find tweens through the current engine's
 * TweenRunner and do nothing useful without one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

TweenRunner* Tween::Runner() {
  Engine* engine = Engine::Current();
  return engine ? &engine->System<TweenRunner>() : nullptr;
}

void Tween::Register(const TweenPtr& tween) {
  tween->createdFrame_ = Time::frameCount;
  if (TweenRunner* runner = Runner()) {
    runner->Add(tween);
  } else {
    // The caller still gets a usable handle: Complete() can run the tween by hand, but no runner
    // advances it.
    Debug::LogError("A tween was created without a running engine; it will not play");
  }
}

std::shared_ptr<Tweener<float>> Tween::To(std::function<float()> getter, std::function<void(float)> setter,
                                          float endValue, float duration) {
  return Make<Tweener<float>>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener<Vector2>> Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                            Vector2 endValue, float duration) {
  return Make<Tweener<Vector2>>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener<Vector3>> Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                            Vector3 endValue, float duration) {
  return Make<Tweener<Vector3>>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener<Color>> Tween::To(std::function<Color()> getter, std::function<void(Color)> setter,
                                          Color endValue, float duration) {
  return Make<Tweener<Color>>(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<TweenSequence> Tween::Sequence() { return Make<TweenSequence>(); }

int Tween::Kill(const std::string& id, bool complete) {
  TweenRunner* runner = Runner();
  if (!runner) return 0;
  int n = 0;
  for (const auto& t : runner->Live())
    if (t->IsActive() && t->id_ == id) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

// Without this overload a string literal would convert to bool in preference to std::string and
// pick the member Kill(bool).
int Tween::Kill(const char* id, bool complete) { return Kill(std::string(id ? id : ""), complete); }

int Tween::KillTarget(const Object* target, bool complete) {
  TweenRunner* runner = Runner();
  if (!runner || !target) return 0;
  int n = 0;
  for (const auto& t : runner->Live())
    if (t->IsActive() && t->hasTarget_ && t->target_.Token() == target->token()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int Tween::KillAll(bool complete) {
  TweenRunner* runner = Runner();
  if (!runner) return 0;
  int n = 0;
  for (const auto& t : runner->Live())
    if (t->IsActive()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

bool Tween::IsTweening(const std::string& id) {
  TweenRunner* runner = Runner();
  if (!runner) return false;
  for (const auto& t : runner->Live())
    if (t->id_ == id && t->IsPlaying()) return true;
  return false;
}

bool Tween::IsTweeningTarget(const Object* target) {
  TweenRunner* runner = Runner();
  if (!runner || !target) return false;
  for (const auto& t : runner->Live())
    if (t->hasTarget_ && t->target_.Token() == target->token() && t->IsPlaying()) return true;
  return false;
}

int Tween::ActiveCount() {
  TweenRunner* runner = Runner();
  return runner ? static_cast<int>(runner->Live().size()) : 0;
}

Ease Tween::defaultEase() {
  TweenRunner* runner = Runner();
  return runner ? runner->defaultEase : Ease::OutQuad;
}

void Tween::SetDefaultEase(Ease ease) {
  if (TweenRunner* runner = Runner()) runner->defaultEase = ease;
}

bool Tween::Locked(const char* what) const {
  // The delay and the loop count make up Span() and PointAt(), so changing them midway would shift
  // the playhead to another loop.
  if (!started_) return false;
  Debug::LogWarning(std::string("Tween: ") + what + " after the tween started has no effect");
  return true;
}

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseAt prefers a custom curve, so a leftover one would hide the new ease.
  customEase_ = nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction curve) {
  customEase_ = std::move(curve);
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  if (!Locked("SetDelay")) delay_ = seconds > 0 ? seconds : 0;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  if (!Locked("SetLoops")) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
  }
  return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
  target_ = Ref<Object>(target);
  // Kept apart from the weak reference so that TargetAlive can tell a tween that never had a
  // target from one whose target was destroyed.
  hasTarget_ = target != nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  unscaled_ = ignoreTimeScale;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool) {
  Debug::LogWarning("Tween: SetRelative works on value tweens only");
  return shared_from_this();
}

TweenPtr Tween::From(bool) {
  Debug::LogWarning("Tween: From works on value tweens only");
  return shared_from_this();
}

TweenPtr Tween::SetSpeedBased(bool) {
  Debug::LogWarning("Tween: SetSpeedBased works on value tweens only");
  return shared_from_this();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
  onStart_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
  onUpdate_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback callback) {
  onStepComplete_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
  onKill_ = std::move(callback);
  return shared_from_this();
}

void Tween::Play() {
  if (parent_) {
    Debug::LogWarning("Tween: a tween inside a sequence is played by the sequence");
    return;
  }
  // This does not wake a completed tween, because Advance also tests complete_; Rewind or Restart
  // clears that first.
  if (!killed_) playing_ = true;
}

void Tween::Pause() {
  if (!killed_) playing_ = false;
}

void Tween::Rewind() {
  if (killed_) return;
  // The setter run by ResetToStart may drop the last outside handle; self keeps this object alive
  // until the end.
  auto self = shared_from_this();
  ResetToStart();
  position_ = 0;
  complete_ = false;
  playing_ = false;
  // Complete() gave the endless tween a finite loop count; this takes it back.
  if (endlessCompleted_) loops_ = -1;
  endlessCompleted_ = false;
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  if (parent_) {
    Debug::LogWarning("Tween: a tween inside a sequence is played by the sequence");
    return;
  }
  Rewind();
  // Putting the values back can fail and kill the tween.
  if (killed_) return;
  // started_ stays true after a Rewind, so a replay skips Startup and OnStart, and during a
  // repeated delay it shows the first point of loop 0.
  if (!includeDelay) position_ = delay_;
  playing_ = true;
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (parent_) {
    Debug::LogWarning("Tween: a tween inside a sequence is completed by the sequence");
    return;
  }
  auto self = shared_from_this();
  if (loops_ < 0) {
    // Endless: finish the loop under way (a later Rewind makes it endless again).
    const int done = started_ ? PointAt(position_).loop : 0;
    // With the third loop under way, done is 2 and loops_ becomes 3, which gives Span() a finite
    // end at the close of that loop.
    loops_ = done + 1;
    endlessCompleted_ = true;
  }
  // Goto clamps infinity to Span(), which lands exactly on the end even if Startup changes the
  // duration.
  Goto(std::numeric_limits<double>::infinity());
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  auto self = shared_from_this();
  if (complete && !complete_ && !parent_) {
    Complete();
    // With autoKill on, Complete() has already killed the tween and run OnKill; with it off, the
    // kill is still to be done below.
    if (killed_) return;
  }
  KillInternal(true);
}

void Tween::KillInternal(bool notify) {
  if (killed_) return;
  // Set before anything else runs, so a Kill from inside OnKill returns at once and OnKill runs no
  // more than once.
  killed_ = true;
  playing_ = false;
  KillChildren();
  if (notify && TargetAlive() && onKill_) {
    const TweenCallback last = onKill_;
    Guarded("tween OnKill", last);
  }
  // Callbacks often capture handles; dropping them breaks cycles through this tween.
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

void Tween::Fire(const TweenCallback& callback, const char* where) {
  if (!callback) return;
  if (!TargetAlive()) {
    // The target died in an earlier callback of this step: nothing more may reach it.
    KillInternal(false);
    return;
  }
  // A callback may replace or drop itself (a Kill inside OnComplete): run a copy.
  const TweenCallback copy = callback;
  Guarded(where, copy);
}

int Tween::CompletedLoops() const {
  // At the end PointAt reports the last loop's index, one less than the number of loops done.
  if (complete_) return loops_;
  if (!started_) return 0;
  return PointAt(position_).loop;
}

float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, position_ - delay_)); }

double Tween::Span() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * loops_;
}

Tween::LoopPoint Tween::PointAt(double position) const {
  const double t = position - delay_;
  // A loop without length has no inside: the tween is at its start during the delay and at the end
  // of its last loop from then on, which also avoids dividing by zero.
  if (duration_ <= 0) {
    if (t < 0) return {0, 0, 0};
    return {std::max(loops_, 1) - 1, 1, 0};
  }
  if (t <= 0) return {0, 0, 0};
  const double k = std::floor(t / duration_);
  // A loop boundary belongs to the next loop, except at the very end. With delay 1, duration 2 and
  // 3 loops, position 3 is loop 1 at t = 0, position 6 is loop 2 at t = 0.5, and position 7 is
  // loop 2 at t = 1.
  if (loops_ >= 0 && k >= loops_) return {loops_ - 1, 1, duration_};
  const double capped = std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1));
  const double seconds = std::clamp(t - k * duration_, 0.0, duration_);
  return {static_cast<int>(capped), seconds / duration_, seconds};
}

float Tween::EaseAt(double p) const {
  const float t = static_cast<float>(p);
  if (customEase_) {
    // Preset to linear progress, which is what remains if the curve throws.
    float eased = t;
    Guarded("tween ease curve", [&] { eased = customEase_(t); });
    return eased;
  }
  return Easing::Evaluate(ease_, t);
}

void Tween::Advance(double dt) {
  if (killed_ || !playing_ || complete_) return;
  // Zero time is let through before the start, so a tween without delay can start and show its
  // first point while its clock stands still.
  if (started_ && !(dt > 0)) return;
  Goto(position_ + std::max(dt, 0.0));
}

void Tween::Goto(double position) {
  if (killed_) return;
  auto self = shared_from_this();
  const double from = position_;
  position_ = std::clamp(position, 0.0, Span());
  if (!started_) {
    // Still in the delay: only the playhead moves, and no value is read or written.
    if (position_ < delay_) return;
    started_ = true;
    if (!Startup() || killed_) return;
    // An endless tween of no length would loop without end within one frame.
    if (duration_ <= 0 && loops_ < 0) loops_ = 1;
    // Startup may have worked out a new duration and the line above may have ended endlessness, so
    // the requested position is clamped again to the new span.
    position_ = std::clamp(position, 0.0, Span());
    Fire(onStart_, "tween OnStart");
    if (killed_) return;
  }
  LoopPoint a = PointAt(from);
  const LoopPoint b = PointAt(position_);
  const bool forward = position_ >= from;
  if (forward) {
    // One large step visits each loop in turn. With duration 1, no delay and 3 loops, going from
    // 0.5 to 2.25 renders loop 0 from 0.5 to 1, loop 1 in full, then loop 2 from 0 to 0.25, with
    // OnStepComplete and BeginLoop at both boundaries.
    while (a.loop < b.loop) {
      Render(a, {a.loop, 1, duration_});
      if (killed_) return;
      a = {a.loop + 1, 0, 0};
      Fire(onStepComplete_, "tween OnStepComplete");
      if (killed_) return;
      BeginLoop(a.loop);
      if (killed_) return;
    }
  } else {
    // Going backwards renders each loop down to its start but fires no OnStepComplete and calls no
    // BeginLoop.
    while (a.loop > b.loop) {
      Render(a, {a.loop, 0, 0});
      if (killed_) return;
      a = {a.loop - 1, 1, duration_};
    }
  }
  Render(a, b);
  if (killed_) return;
  Fire(onUpdate_, "tween OnUpdate");
  if (killed_) return;
  if (forward && position_ >= Span()) {
    // A repeated move to the end must not fire the completion callbacks again.
    if (!complete_) Finish();
  } else {
    // Moving away from the end makes the tween completable again.
    complete_ = false;
  }
}

void Tween::Finish() {
  // Set before the callbacks, so they see IsComplete() as true and a Complete() from within them
  // does nothing.
  complete_ = true;
  playing_ = false;
  // The last loop reports its step here, since the walk in Goto covers only boundaries between
  // loops.
  Fire(onStepComplete_, "tween OnStepComplete");
  if (killed_) return;
  Fire(onComplete_, "tween OnComplete");
  if (killed_) return;
  // A tween inside a sequence stays alive after completing, so its parent can still move it.
  if (!parent_ && autoKill_) KillInternal(true);
}

}  // namespace engine
