#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "foundation/uitween/UILerpAnimationTemplate.h"

// Moves _rt's anchored position from where it stands to the target rectangle's anchored x and
// bottom edge plus _offset (x and y; z is not used), in either direction. The end point is taken
// when a play starts.
class UiLerpRectTransformPosition : public UILerpAnimationTemplate<engine::Vector3> {
 public:
  engine::Vector3 _offset;
  // Takes effect at the next play.
  void SetTarget(engine::RectTransform* target) { _target = target; }

  engine::Ref<engine::RectTransform> _target;

 protected:
  // The start point: _rt's anchored position when the sequence starts.
  void OnSequenceStart(bool isPlayForward) override;
  engine::Vector3 GetFrom(bool isPlayForward) override;
  engine::Vector3 GetTo(bool isPlayForward) override;
  void OnTransition(const engine::Vector3& from, const engine::Vector3& to, float alpha, bool isPlayForward) override;
  const char* MissingPart() const override;

  engine::Vector3 _sourceCache;
};
