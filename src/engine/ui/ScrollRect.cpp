/*
 * Moves the content by drag, wheel, glide and spring, and reports the movement. Everything is
 * measured in the view's space: ViewBounds and ContentBounds feed CalculateOffset, which tells how
 * far a proposed move would leave the content out of place. Drag and wheel events set the position
 * at once, while LateUpdate springs, glides, samples the drag speed and raises onValueChanged.
 * That sampled velocity is what carries on after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below from meeting zero when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Passing the target ends the move exactly on it, with no speed left.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

// Damps an overshoot so that it nears the view's size but never reaches it: pulling 100 past the
// edge of a 1000 view shows about 52.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::view() const {
  if (auto* v = viewport.Get()) return v;
  return gameObject()->rectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = view()->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  auto* c = content.Get();
  auto* v = view();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (auto& w : corners) {
    const Vector3 p = v->InverseTransformPoint(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized around its pivot.
  const Bounds vb = ViewBounds();
  Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = At(vb.size(), a) - At(size, a);
    if (excess > 0) {
      // The padding grows away from the pivot. Content 300 tall with its pivot at the top, in a
      // view of 500, has an excess of 200; the centre drops by 100 and the top edge stays put.
      At(center, a) -= excess * (At(pivot, a) - 0.5f);
      At(size, a) = At(vb.size(), a);
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that brings the content back over the view after moving by delta, zero if
// it still covers it. With the view starting at 0 and the content's left edge at 20, x is -20.
// Content bounds are at least view-sized, so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  const Vector2 lo = cb.min + delta, hi = cb.max + delta;
  if (horizontal) {
    if (lo.x > vb.min.x)
      offset.x = vb.min.x - lo.x;
    else if (hi.x < vb.max.x)
      offset.x = vb.max.x - hi.x;
  }
  if (vertical) {
    if (hi.y < vb.max.y)
      offset.y = vb.max.y - hi.y;
    else if (lo.y > vb.min.y)
      offset.y = vb.min.y - lo.y;
  }
  return offset;
}

Vector2 ScrollRect::LocalPoint(const PointerEventData& e) const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const Camera* cam = canvas ? canvas->rootCanvas()->viewCamera() : Camera::main();
  const Vector3 world = Camera::ScreenToWorld(cam, {e.position.x, e.position.y, 0});
  const Vector3 local = view()->InverseTransformPoint(world);
  return {local.x, local.y};
}

// An axis that doesn't scroll keeps its current position, whatever the caller asks for.
void ScrollRect::SetContentPosition(Vector2 p) {
  auto* c = content.Get();
  if (!c) return;
  const Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c->set_anchoredPosition(p);
}

// Clearing the velocity stops a glide as soon as the content is grabbed.
void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content) return;
  velocity = {};
  dragging_ = true;
  PointerEventData atPress = e;
  atPress.position = e.pressPosition;  // the content follows the finger from where it went down
  pointerStart = LocalPoint(atPress);
  contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Worked out from the start of the drag, not from the last event, so the rubber-band damping
  // applied below doesn't build up.
  Vector2 pos = contentStart + (LocalPoint(e) - pointerStart);
  const Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  // The offset has already pulled the content back to the edge; this lets it out again by the
  // damped amount.
  if (movementType == MovementType::Elastic) {
    const Bounds vb = ViewBounds();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.size().x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.size().y);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  if (!content) return;
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;
  // A list that scrolls one way also follows the wheel's other axis when that moved more.
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  Vector2 pos = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
  SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
  auto* c = content.Get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime;
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
    Vector2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // The spring takes over from inertia on an axis that is out of bounds.
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity, a);
        At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity, a) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after a second. Speeds below 1 are cut to 0 so the glide ends.
        At(velocity, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
        At(pos, a) += At(velocity, a) * dt;
      } else {
        At(velocity, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
  }
  // Smooths the drag speed, moving a fifth of the way to the newest value at a dt of 0.02. It
  // needs the previous frame's position, so it must run before prevPosition is updated.
  if (dragging_ && inertia && dt > 0) {
    const Vector2 now = (c->anchoredPosition() - prevPosition) / dt;
    velocity = Vector2::Lerp(velocity, now, dt * 10);
  }
  if (hasPrev_ && c->anchoredPosition() != prevPosition) onValueChanged.Invoke(normalizedPosition());
  // Read after the event, so a move made by a listener doesn't raise another event next frame.
  prevPosition = c->anchoredPosition();
  hasPrev_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    const float hidden = At(cb.size(), a) - At(vb.size(), a);
    // Content that fits has nothing to divide by, so it reports one end or the other. Otherwise, a
    // view from 0 to 500 over content from -300 to 700 hides 500 and gives 300 / 500 = 0.6.
    if (hidden <= 0.001f)
      At(out, a) = At(vb.min, a) > At(cb.min, a) + 0.001f ? 1.0f : 0.0f;
    else
      At(out, a) = (At(vb.min, a) - At(cb.min, a)) / hidden;
  }
  return out;
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
  SetNormalized(0, v.x);
  SetNormalized(1, v.y);
}

// The inverse of normalizedPosition: 0.6 with 500 hidden puts the content's lower edge 300 below
// the view's. It writes the position directly, so it also moves an axis that users can't scroll,
// and the value isn't clamped. A real move stops the glide on both axes; one under 0.01 changes
// nothing.
void ScrollRect::SetNormalized(int axis, float value) {
  auto* c = content.Get();
  if (!c) return;
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  const float hidden = At(cb.size(), axis) - At(vb.size(), axis);
  const float targetMin = At(vb.min, axis) - value * hidden;
  Vector2 pos = c->anchoredPosition();
  const float moved = targetMin - At(cb.min, axis);
  if (std::fabs(moved) < 0.01f) return;
  // Bounds are in the view's space; content positions in its parent's (normally the view).
  At(pos, axis) += moved;
  c->set_anchoredPosition(pos);
  velocity = {};
}

}  // namespace engine
