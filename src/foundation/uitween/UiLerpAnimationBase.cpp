/*
 * Connects the engine's enable callback to the tween's play and supplies the default rectangle and
 * curve.
 */
#include "foundation/uitween/UiLerpAnimationBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"

namespace UiLerpAnimationInternal {

void UiLerpAnimationBase::Play(bool playForward, bool skipAnimation) { OnPlay(playForward, skipAnimation); }

void UiLerpAnimationBase::Awake() {
  if (!_rt) _rt = gameObject()->rectTransform();
}

void UiLerpAnimationBase::OnEnable() {
  // Must precede the automatic play, which compares this frame with the current one to decide on a
  // one-frame wait.
  _enabledFrame = engine::Time::frameCount;
  if (_autoPlay) Play(true, false);
}

AnimationCurve UiLerpAnimationBase::DefaultCurve() {
  return {{0.0f, 0.0f, 4.85f, 4.85f}, {0.15f, 0.729f, 1.489f, 1.16f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

}  // namespace UiLerpAnimationInternal
