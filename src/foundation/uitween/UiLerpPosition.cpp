/*
 * Supplies world-space end points for the move tween; an animated play caches the start before
 * GetFrom returns it.
 */
#include "foundation/uitween/UiLerpPosition.h"

using engine::Vector3;

void UiLerpPosition::OnSequenceStart(bool /*isPlayForward*/) { _sourceCache = transform()->position(); }

Vector3 UiLerpPosition::GetFrom(bool /*isPlayForward*/) { return _sourceCache; }

Vector3 UiLerpPosition::GetTo(bool /*isPlayForward*/) { return _target->position() + _offset; }

void UiLerpPosition::OnTransition(const Vector3& from, const Vector3& to, float alpha, bool /*isPlayForward*/) {
  // Without the clamp, a curve value above 1 would carry the object past its end point.
  const float a = engine::Mathf::Clamp01(alpha);
  transform()->set_position(from + (to - from) * a);
}

const char* UiLerpPosition::MissingPart() const { return _target ? nullptr : "UiLerpPosition has no target"; }
