#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "foundation/coroutine/UniqueCoroutineExtension.h"
#include "foundation/uitween/UiLerpAnimationBase.h"

// A UI tween of one value of type T. Each play runs one sequence through the component's
// binder slot, so a new play stops the running one where it is (no final transition, no OnEnd).
// A sequence: [one frame's wait when started in the enabling frame] -> OnSequenceStart ->
// from = GetFrom, to = GetTo -> OnBegin -> one OnTransition per frame while the elapsed game time
// is below AniTime -> OnTransition with alpha 1 -> OnEnd. Subclasses apply the blend in
// OnTransition and clamp alpha there.
template <typename T>
class UILerpAnimationTemplate : public UiLerpAnimationInternal::UiLerpAnimationBase {
 protected:
  void OnPlay(bool isPlayForward, bool skipAnimation) final {
    if (skipAnimation && engine::Time::frameCount != _enabledFrame) {
      if (!IsAlive()) {
        engine::Debug::LogWarning("Object already destroyed");
        return;
      }
      ForceSet(isPlayForward);
      return;
    }
    const bool delayOneFrame = engine::Time::frameCount == _enabledFrame;
    UniqueCoroutineExtension::StartCoroutine(engine::Ref<engine::Behaviour>(this), _sequence,
                                             PlaySequence(isPlayForward, skipAnimation, delayOneFrame));
  }

  virtual void OnSequenceStart(bool /*isPlayForward*/) {}
  virtual void OnBegin(const T& /*from*/, bool /*isPlayForward*/) {}
  virtual void OnTransition(const T& from, const T& to, float alpha, bool isPlayForward) = 0;
  virtual void OnEnd(const T& /*to*/, bool /*isPlayForward*/) {}
  // Not called by any step of a play.
  virtual void OnInterrupted() {}
  virtual T GetFrom(bool isPlayForward) = 0;
  virtual T GetTo(bool isPlayForward) = 0;
  // What keeps the component from taking its values ("UiLerpColor has no target image"), or
  // null when it can play.
  virtual const char* MissingPart() const { return nullptr; }

 private:
  bool CanPlay() const {
    const char* missing = MissingPart();
    if (!missing) return true;
    engine::Debug::LogError(std::string(missing) + " on '" + gameObject()->name() + "': the play is skipped");
    return false;
  }

  // The end state at once.
  void ForceSet(bool isPlayForward) {
    if (!CanPlay()) return;
    const T from = GetFrom(isPlayForward);
    const T to = GetTo(isPlayForward);
    OnSequenceStart(isPlayForward);
    OnBegin(from, isPlayForward);
    OnTransition(from, to, 1.0f, isPlayForward);
    OnEnd(isPlayForward ? GetTo(true) : GetFrom(false), isPlayForward);
  }

  engine::Routine PlaySequence(bool isPlayForward, bool skipAnimation, bool delayOneFrame) {
    if (delayOneFrame) co_await engine::NextFrame{};
    if (skipAnimation) {
      ForceSet(isPlayForward);
      co_return;
    }
    if (!CanPlay()) co_return;
    OnSequenceStart(isPlayForward);
    const T from = GetFrom(isPlayForward);
    const T to = GetTo(isPlayForward);
    OnBegin(from, isPlayForward);
    float time = 0;
    while (time < AniTime) {
      OnTransition(from, to, Curve.Evaluate(time / AniTime), isPlayForward);
      co_await engine::NextFrame{};
      time += engine::Time::deltaTime;
    }
    OnTransition(from, to, 1.0f, isPlayForward);
    OnEnd(to, isPlayForward);
  }

  CoroutineBinderSlot _sequence;
};
