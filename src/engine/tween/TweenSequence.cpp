/*
 * Keeps a list of placed tweens sorted by start second and plays them by moving one playhead along
 * it. Append, Join and Insert go through Accepts and then Place, which fixes each entry's start
 * and span and grows duration_. During play, Render converts loop points to head positions with
 * HeadAt, and MoveHead gives each touched tween its local time through Goto. BeginLoop readies the
 * placed tweens for another pass.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// A zero-length tween whose completion is the callback; it exists only inside its sequence, so
// it is never registered with the runner.
class CallbackTween final : public Tween {
 public:
  static TweenPtr Create(TweenCallback callback) {
    std::shared_ptr<CallbackTween> t(new CallbackTween());
    t->OnComplete(std::move(callback));
    return t;
  }

 private:
  CallbackTween() = default;
  void Render(LoopPoint, LoopPoint) override {}
};

}  // namespace

// The null test comes first because later tests read through the pointer. A refusal leaves the
// tween untouched, whereas the two repairs below change it before Place measures its span.
bool TweenSequence::Accepts(const TweenPtr& tween, const char* what) {
  const char* problem = nullptr;
  if (!tween) problem = "a null tween";
  else if (IsStarted()) problem = "a sequence that already started";
  else if (!IsActive()) problem = "a killed sequence";
  else if (tween.get() == this) problem = "the sequence itself";
  else if (tween->parent_) problem = "a tween that is already in a sequence";
  else if (tween->IsStarted()) problem = "a tween that already started";
  else if (!tween->IsActive()) problem = "a killed tween";
  if (problem) {
    Debug::LogWarning(std::string("TweenSequence::") + what + ": cannot use " + problem + "; ignored");
    return false;
  }
  if (tween->loops_ < 0) {
    Debug::LogWarning(std::string("TweenSequence::") + what + ": an endless tween plays once in a sequence");
    tween->loops_ = 1;
  }
  // Startup of a speed-based tween would recompute its duration from the distance, after Place had
  // already fixed the span.
  if (tween->speedBased_) {
    Debug::LogWarning(std::string("TweenSequence::") + what + ": speed-based tweens keep their duration in a sequence");
    tween->speedBased_ = false;
  }
  return true;
}

// With A at 0 for 2 seconds, placing B at 1 for 3 seconds sets lastStart_ to 1 and duration_ to 4,
// so a following Join starts at 1 and an Append at 4.
void TweenSequence::Place(double start, const TweenPtr& tween) {
  start = std::max(start, 0.0);
  tween->parent_ = this;
  const double span = tween->Span();
  // After every entry starting at or before this one, so equal starts keep their placing order.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                             [](double s, const Entry& e) { return s < e.start; });
  entries_.insert(at, Entry{tween, start, span});
  lastStart_ = start;
  duration_ = std::max(duration_, start + span);
}

TweenSequence::Ptr TweenSequence::Append(const TweenPtr& tween) {
  if (Accepts(tween, "Append")) Place(duration_, tween);
  return Self();
}

TweenSequence::Ptr TweenSequence::Join(const TweenPtr& tween) {
  if (Accepts(tween, "Join")) Place(lastStart_, tween);
  return Self();
}

TweenSequence::Ptr TweenSequence::Insert(float atSeconds, const TweenPtr& tween) {
  if (Accepts(tween, "Insert")) Place(atSeconds, tween);
  return Self();
}

// An interval adds no entry and leaves lastStart_ alone, so a later Join still lines up with the
// last placed tween.
TweenSequence::Ptr TweenSequence::AppendInterval(float seconds) {
  if (!Locked("AppendInterval") && seconds > 0) duration_ += seconds;
  return Self();
}

TweenSequence::Ptr TweenSequence::PrependInterval(float seconds) {
  if (Locked("PrependInterval") || !(seconds > 0)) return Self();
  for (auto& e : entries_) e.start += seconds;
  lastStart_ += seconds;
  duration_ += seconds;
  return Self();
}

TweenSequence::Ptr TweenSequence::AppendCallback(TweenCallback callback) {
  return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

// Does not touch lastStart_: a Join after a callback starts with the tween placed before it, not
// with the callback.
TweenSequence::Ptr TweenSequence::InsertCallback(float atSeconds, TweenCallback callback) {
  if (Locked("InsertCallback")) return Self();
  const double start = std::max(0.0, static_cast<double>(atSeconds));
  const TweenPtr t = CallbackTween::Create(std::move(callback));
  t->parent_ = this;
  auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                             [](double s, const Entry& e) { return s < e.start; });
  entries_.insert(at, Entry{t, start, 0});
  duration_ = std::max(duration_, start);
  return Self();
}

// In an odd Yoyo loop of a 3 second linear timeline, 1 second in puts the head at 2. The clamp
// keeps eases that overshoot within the content.
double TweenSequence::HeadAt(LoopPoint p) const {
  const bool backwards = loopType_ == LoopType::Yoyo && p.loop % 2 == 1;
  // Linear time maps straight onto the content, keeping binary-exact frame times exact.
  if (!customEase_ && ease_ == Ease::Linear) return backwards ? duration_ - p.seconds : p.seconds;
  const double e = std::clamp(static_cast<double>(EaseAt(backwards ? 1 - p.t : p.t)), 0.0, 1.0);
  return duration_ * e;
}

// A placed tween with 3 incremental loops, in sequence loop 2 with nothing inherited, gets 2 * 3 =
// 6 steps.
void TweenSequence::SetIncrement(int loop) {
  const int step = loopType_ == LoopType::Incremental ? loop + inheritedIncrement_ : inheritedIncrement_;
  for (auto& e : entries_) {
    // A placed tween that loops incrementally itself moves by all its loops per sequence loop.
    const int own = e.tween->loopType_ == LoopType::Incremental ? std::max(e.tween->loops_, 1) : 1;
    e.tween->inheritedIncrement_ = step * own;
  }
}

void TweenSequence::Render(LoopPoint a, LoopPoint b) {
  SetIncrement(b.loop);
  const bool backwardLoop = loopType_ == LoopType::Yoyo && b.loop % 2 == 1;
  const double from = HeadAt(a), to = HeadAt(b);
  // An unmoved head counts as forward except in backward loops, so zero-length content can still
  // complete.
  MoveHead(to, to > from || (to == from && !backwardLoop));
}

// Holding self keeps the sequence alive if a callback drops the last outside reference. With an
// entry at 1 of span 2, a head at 2.5 gives local time 1.5, and a head at 4 gives 2.
void TweenSequence::MoveHead(double to, bool forward) {
  head_ = to;
  auto self = shared_from_this();
  const auto entries = entries_;  // callbacks cannot change the list, but may kill this sequence
  if (forward) {
    for (const auto& e : entries) {
      Tween& t = *e.tween;
      if (!t.IsActive() || to < e.start) continue;
      const double local = std::min(to - e.start, e.span);
      if (t.IsComplete() && local >= e.span) continue;
      t.Goto(local);
      if (!IsActive()) return;
    }
  } else {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      Tween& t = *it->tween;
      if (!t.IsActive() || !t.IsStarted()) continue;
      const double local = std::clamp(to - it->start, 0.0, it->span);
      // A tween already at this local time is skipped, unless it is marked complete and must be
      // reopened.
      if (local == t.position_ && !(t.IsComplete() && local < it->span)) continue;
      t.Goto(local);
      if (!IsActive()) return;
    }
  }
}

void TweenSequence::BeginLoop(int loop) {
  if (loopType_ == LoopType::Restart) {
    MoveHead(0, false);
  } else if (loopType_ == LoopType::Incremental) {
    // Every tween plays again from where it ended, so nothing is put back.
    for (auto& e : entries_) e.tween->position_ = 0;
    SetIncrement(loop);
  }
  // Clearing the flag on tweens standing at 0 lets them, callbacks included, complete again in the
  // new loop.
  for (auto& e : entries_)
    if (e.tween->position_ <= 0) e.tween->complete_ = false;
}

// Goes in reverse so that, where tweens share a property, the earliest one writes its start value
// last.
void TweenSequence::ResetToStart() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    Tween& t = *it->tween;
    t.inheritedIncrement_ = inheritedIncrement_;
    if (t.IsActive()) t.ResetToStart();
    t.position_ = 0;
    t.complete_ = false;
  }
  head_ = 0;
}

void TweenSequence::KillChildren() {
  for (auto& e : entries_) e.tween->KillInternal(false);
}

}  // namespace engine
