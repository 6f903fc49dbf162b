/*
 * Derives rectangles from anchors, pivot and size delta, and converts between anchored and stored
 * local positions. rect() asks the parent for its rect, so each query climbs the chain of parent
 * rects and nothing is cached. Setters for anchors, pivot and size go through ChangeGeometry,
 * which rewrites local positions across the subtree; the offset and edge helpers are built on
 * those setters and fix the position last.
 */
#include "engine/core/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Stops at a child without a RectTransform: rects below it see a zero-size parent whatever happens
// above, so their anchored positions cannot shift.
void CollectRects(RectTransform* rt, std::vector<RectTransform*>& out) {
  out.push_back(rt);
  for (auto* child : rt->gameObject()->children())
    if (auto* c = child->rectTransform()) CollectRects(c, out);
}
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
  auto* p = gameObject()->parent();
  return p ? p->rectTransform() : nullptr;
}

Rect RectTransform::parentRect() const {
  if (auto* p = parentRectTransform()) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  const Rect pr = parentRect();
  // With anchors 0 and 1 on an 800-wide parent, a size delta of -20 gives a width of 780.
  const Vector2 size = Mul(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
  // The pivot is the local origin, so a width of 100 with pivot 0.5 starts at x = -50.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect pr = parentRect();
  const Vector2 lo = pr.min() + Mul(anchorMin_, pr.size());
  const Vector2 hi = pr.min() + Mul(anchorMax_, pr.size());
  return lo + Mul(hi - lo, pivot_);
}

Vector2 RectTransform::anchoredPosition() const {
  return Vector2{localPosition_.x, localPosition_.y} - AnchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  const Vector2 p = AnchorReference() + v;
  localPosition_.x = p.x;
  localPosition_.y = p.y;
  Moved();
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition_.z};
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
  set_anchoredPosition({v.x, v.y});
  localPosition_.z = v.z;
  // The call above reported the move before z was stored, so it is reported again.
  Moved();
}

template <typename F>
void RectTransform::ChangeGeometry(F&& change) {
  std::vector<RectTransform*> rects;
  CollectRects(this, rects);
  std::vector<Vector2> kept;
  kept.reserve(rects.size());
  // Must be read before the change runs, since they are derived from the geometry being changed.
  // Take a child anchored to the right edge at -10: when its parent, with centred pivot, widens
  // from 100 to 200, its reference goes from 50 to 100 and its local x from 40 to 90.
  for (auto* r : rects) kept.push_back(r->anchoredPosition());
  change();
  for (size_t i = 0; i < rects.size(); ++i) rects[i]->set_anchoredPosition(kept[i]);
}

void RectTransform::set_anchorMin(Vector2 v) {
  if (v != anchorMin_) ChangeGeometry([&] { anchorMin_ = v; });
}

void RectTransform::set_anchorMax(Vector2 v) {
  if (v != anchorMax_) ChangeGeometry([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min != anchorMin_ || max != anchorMax_)
    ChangeGeometry([&] {
      anchorMin_ = min;
      anchorMax_ = max;
    });
}

void RectTransform::set_pivot(Vector2 v) {
  if (v != pivot_) ChangeGeometry([&] { pivot_ = v; });
}

void RectTransform::set_sizeDelta(Vector2 v) {
  if (v != sizeDelta_) ChangeGeometry([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// the other offset stays 10 + 40 = 50.
void RectTransform::set_offsetMin(Vector2 v) {
  const Vector2 shift = v - offsetMin();
  const Vector2 pos = anchoredPosition() + Mul(shift, Vector2::one() - pivot_);
  set_sizeDelta(sizeDelta_ - shift);
  set_anchoredPosition(pos);
}

void RectTransform::set_offsetMax(Vector2 v) {
  const Vector2 shift = v - offsetMax();
  const Vector2 pos = anchoredPosition() + Mul(shift, pivot_);
  set_sizeDelta(sizeDelta_ + shift);
  set_anchoredPosition(pos);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  const Vector3 local = InverseTransformPoint(world);
  const Rect r = rect();
  // All four edges count as inside, unlike Rect::Contains.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  Vector2 sd = sizeDelta_;
  // Subtracts what the anchors already span: a width of 300 with anchors 0 and 1 on an 800-wide
  // parent needs a size delta of -500.
  At(sd, a) = size - At(parentRect().size(), a) * (At(anchorMax_, a) - At(anchorMin_, a));
  set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 lo = anchorMin_, hi = anchorMax_, sd = sizeDelta_;
  // Both anchors meet on the chosen edge, so the size delta on this axis is the full size; the
  // other axis keeps its values.
  At(lo, a) = At(hi, a) = end ? 1.0f : 0.0f;
  At(sd, a) = size;
  SetAnchors(lo, hi);
  set_sizeDelta(sd);
  Vector2 pos = anchoredPosition();
  // The anchored position refers to the pivot, hence the pivot's share of the size. For inset 10,
  // size 100 and pivot 0.5, the left edge gives 60 and the right edge -60.
  At(pos, a) = end ? -inset - size * (1.0f - At(pivot_, a)) : inset + size * At(pivot_, a);
  set_anchoredPosition(pos);
}

}  // namespace engine
