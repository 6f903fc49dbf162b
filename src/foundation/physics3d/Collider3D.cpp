/*
 * Turns each shape's local centre, radius and size into world space and answers nearest-point and
 * bounding-sphere queries from the result. Nothing is cached: every call reads the transform
 * again, so a moved or rescaled object is right at the next query.
 */
#include "foundation/physics3d/Collider3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

using engine::Vector3;

namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Collider3D::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider3D::worldRadius() const {
  const Vector3 s = transform()->lossyScale();
  return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Vector3 SphereCollider3D::ClosestPoint(Vector3 world) const {
  const Vector3 c = worldCenter();
  const Vector3 d = world - c;
  const float r = worldRadius();
  // This also catches a point exactly at the centre, so a zero vector never reaches normalized().
  if (d.sqrMagnitude() <= r * r) return world;
  return c + d.normalized() * r;
}

void SphereCollider3D::BoundingSphere(Vector3& centre, float& r) const {
  centre = worldCenter();
  r = worldRadius();
}

Vector3 BoxCollider3D::worldHalfExtents() const {
  const Vector3 s = transform()->lossyScale();
  // Absolute values keep a mirrored (negative) scale from giving std::clamp a lower bound above
  // its upper one.
  return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
}

Vector3 BoxCollider3D::ClosestPoint(Vector3 world) const {
  const Vector3 c = worldCenter();
  const float angle = transform()->rotationZ();
  // Works in the box's own axes, then turns back: half extents (2, 1) at 90 degrees take offset
  // (0, 5) to (5, 0), clamp it to (2, 0) and return (0, 2).
  const Vector3 local = RotateZ(world - c, -angle);
  const Vector3 h = worldHalfExtents();
  const Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  return c + RotateZ(clamped, angle);
}

void BoxCollider3D::BoundingSphere(Vector3& centre, float& r) const {
  centre = worldCenter();
  r = worldHalfExtents().magnitude();
}
