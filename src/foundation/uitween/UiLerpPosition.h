#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/uitween/UILerpAnimationTemplate.h"

// Moves the object's world position from where it stands to the target's world position plus
// _offset, in either direction. The end point is taken when a play starts.
class UiLerpPosition : public UILerpAnimationTemplate<engine::Vector3> {
 public:
  engine::Vector3 _offset;
  // Takes effect at the next play.
  void SetTarget(engine::Transform* target) { _target = target; }

  engine::Ref<engine::Transform> _target;

 protected:
  void OnSequenceStart(bool isPlayForward) override;
  engine::Vector3 GetFrom(bool isPlayForward) override;
  engine::Vector3 GetTo(bool isPlayForward) override;
  void OnTransition(const engine::Vector3& from, const engine::Vector3& to, float alpha, bool isPlayForward) override;
  const char* MissingPart() const override;

  engine::Vector3 _sourceCache;
};
