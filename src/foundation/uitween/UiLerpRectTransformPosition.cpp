/*
 * Tweens a rectangle's anchored position through the three-component template: the start is cached
 * as the sequence begins, the end is computed from the target's bottom edge, and only x and y are
 * written back.
 */
#include "foundation/uitween/UiLerpRectTransformPosition.h"

#include "foundation/layout/RectTrfExtension.h"

using engine::Vector2;
using engine::Vector3;

void UiLerpRectTransformPosition::OnSequenceStart(bool /*isPlayForward*/) {
  const Vector2 p = _rt->anchoredPosition();
  // The zero merely fills the third component.
  _sourceCache = {p.x, p.y, 0};
}

Vector3 UiLerpRectTransformPosition::GetFrom(bool /*isPlayForward*/) { return _sourceCache; }

Vector3 UiLerpRectTransformPosition::GetTo(bool /*isPlayForward*/) {
  const Vector2 end = RectTrfExtension::GetAnchoredButtom(_target.Get());
  return {end.x + _offset.x, end.y + _offset.y, _offset.z};
}

void UiLerpRectTransformPosition::OnTransition(const Vector3& from, const Vector3& to, float alpha,
                                               bool /*isPlayForward*/) {
  const float a = engine::Mathf::Clamp01(alpha);
  _rt->set_anchoredPosition({from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a});
}

const char* UiLerpRectTransformPosition::MissingPart() const {
  // Both references are checked here because the play's later steps use them without testing; the
  // target is reported first when both are absent.
  if (!_target) return "UiLerpRectTransformPosition has no target rectangle";
  return _rt ? nullptr : "UiLerpRectTransformPosition has no rectangle to move";
}
