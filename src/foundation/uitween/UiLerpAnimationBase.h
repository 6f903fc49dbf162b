#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/uitween/AnimationCurve.h"

namespace engine {
class RectTransform;
}

namespace UiLerpAnimationInternal {

// The timing shared by the UI tweens: a play lasts AniTime seconds of game time and maps
// normalised time through Curve to a blend factor. With _autoPlay on, the component plays
// forward each time its object is enabled. Layouts fill the public fields.
class UiLerpAnimationBase : public engine::Behaviour {
 public:
  // The rectangle of the component's own object unless the layout set another.
  engine::Ref<engine::RectTransform> _rt;
  // Seconds of scaled game time per play.
  float AniTime = 0.7f;
  // A fast ease-out: 0.729 after 15 % of the time, slightly above 1 near the end (transitions
  // clamp the blend to 0..1).
  AnimationCurve Curve = DefaultCurve();
  bool _autoPlay = false;

  // Plays towards the end state; skipAnimation applies it without a sequence (one frame later
  // when called in the frame the object was enabled).
  virtual void Play(bool playForward, bool skipAnimation);

  void Awake() override;
  void OnEnable() override;

  static AnimationCurve DefaultCurve();

 protected:
  virtual void OnPlay(bool playForward, bool skipAnimation) = 0;

  // The engine's frame counter when the component was last enabled.
  int _enabledFrame = 0;
};

}  // namespace UiLerpAnimationInternal
