#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens placed in it
// leave the runner: the sequence owns and drives them, their own ids, targets, update modes and
// play controls no longer count (kill the sequence instead), and each takes its start value when
// the playhead first reaches it. Fill a sequence before its first frame, with tweens that are
// fully set up (delay and loops are read when placed), have not started and are not endless (an
// endless one is played once). A tween killed on its own, or whose target is destroyed, is
// skipped from then on.
//
// Loops of the whole sequence: Restart puts every tween back to its start values; Yoyo plays the
// timeline backwards in odd loops (callbacks fire only forwards); Incremental shifts each value
// tween by its change per loop. Where tweens of one sequence drive the same property, the one
// placed later in time is applied last.
class TweenSequence final : public Tween {
 public:
  using Ptr = std::shared_ptr<TweenSequence>;

  // At the end of the timeline.
  Ptr Append(const TweenPtr& tween);
  // At the start time of the tween placed last (by Append, Join or Insert).
  Ptr Join(const TweenPtr& tween);
  // At `atSeconds` from the sequence's start; the sequence grows to hold it.
  Ptr Insert(float atSeconds, const TweenPtr& tween);
  Ptr AppendInterval(float seconds);
  // Moves everything already placed later by `seconds`.
  Ptr PrependInterval(float seconds);
  Ptr AppendCallback(TweenCallback callback);
  Ptr InsertCallback(float atSeconds, TweenCallback callback);

  size_t size() const { return entries_.size(); }

 private:
  friend class Tween;

  struct Entry {
    TweenPtr tween;
    double start = 0;  // seconds into the sequence
    double span = 0;   // the tween's delay and loops
  };

  TweenSequence() { ease_ = Ease::Linear; }

  Ptr Self() { return std::static_pointer_cast<TweenSequence>(shared_from_this()); }
  bool Accepts(const TweenPtr& tween, const char* what);
  void Place(double start, const TweenPtr& tween);

  void Render(LoopPoint a, LoopPoint b) override;
  void BeginLoop(int loop) override;
  void ResetToStart() override;
  void KillChildren() override;

  // Where the playhead of the content stands at point p of a loop.
  double HeadAt(LoopPoint p) const;
  // Moves the content's playhead, updating each placed tween whose stretch it touches. Forward,
  // tweens are visited in time order and may start and complete; backward, in reverse order.
  void MoveHead(double to, bool forward);
  void SetIncrement(int loop);

  std::vector<Entry> entries_;  // ordered by start time, then by placing order
  double lastStart_ = 0;
  double head_ = 0;
};

}  // namespace engine
