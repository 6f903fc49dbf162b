#include "foundation/physics3d/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"

using engine::Vector3;

namespace {
// Distances below this count as touching (world units).
constexpr double kTouch = 1e-5;

struct Sweep {
  Vector3 origin;
  Vector3 direction;
  double radius;
  double Gap(const Collider3D& c, double t) const {
    const Vector3 p = origin + direction * static_cast<float>(t);
    return Vector3::Distance(p, c.ClosestPoint(p)) - radius;
  }
};

// The parameter range where the moving sphere can touch the collider's bounding sphere,
// clipped to [0, maxDistance]; empty when it never comes close.
std::optional<std::pair<double, double>> Window(const Sweep& s, const Collider3D& c, double maxDistance) {
  Vector3 centre;
  float bound = 0;
  c.BoundingSphere(centre, bound);
  const Vector3 oc = s.origin - centre;
  const double reach = bound + s.radius;
  const double b = Vector3::Dot(oc, s.direction);
  const double disc = b * b - (Vector3::Dot(oc, oc) - reach * reach);
  if (disc < 0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double lo = std::max(0.0, -b - root), hi = std::min(maxDistance, -b + root);
  if (lo > hi) return std::nullopt;
  return std::make_pair(lo, hi);
}

// The first parameter at which the sphere touches the collider. The gap is a convex function
// of the parameter (distance to a convex shape along a line), so the minimum is found by a
// golden-section search and the first touch by bisection before it.
std::optional<double> FirstTouch(const Sweep& s, const Collider3D& c, double maxDistance) {
  const auto window = Window(s, c, maxDistance);
  if (!window) return std::nullopt;
  double lo = window->first, hi = window->second;
  if (s.Gap(c, lo) <= kTouch) return lo;
  const double phi = 0.6180339887498949;
  double a = lo, b = hi;
  for (int i = 0; i < 100 && b - a > 1e-9; ++i) {
    const double m1 = b - (b - a) * phi, m2 = a + (b - a) * phi;
    if (s.Gap(c, m1) < s.Gap(c, m2))
      b = m2;
    else
      a = m1;
  }
  double deepest = (a + b) * 0.5;
  if (s.Gap(c, deepest) > kTouch) return std::nullopt;
  double outside = lo;
  for (int i = 0; i < 80; ++i) {
    const double mid = (outside + deepest) * 0.5;
    if (s.Gap(c, mid) > kTouch)
      outside = mid;
    else
      deepest = mid;
  }
  return deepest;
}

bool Usable(const Collider3D* c, int layerMask) {
  return c->isActiveAndEnabled() && ((layerMask >> c->gameObject()->layer()) & 1);
}

RaycastHit MakeHit(const Sweep& s, Collider3D* c, double t) {
  const Vector3 centre = s.origin + s.direction * static_cast<float>(t);
  return {c, c->ClosestPoint(centre), static_cast<float>(t)};
}
}  // namespace

engine::Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
  hitInfo = {};
  const Sweep s{ray.origin, ray.direction, 0.0};
  for (auto* c : engine::World::FindObjectsOfType<Collider3D>()) {
    if (!Usable(c, layerMask) || s.Gap(*c, 0) <= 0) continue;
    const auto t = FirstTouch(s, *c, maxDistance);
    if (t && (!hitInfo || *t < hitInfo.distance)) hitInfo = MakeHit(s, c, *t);
  }
  return static_cast<bool>(hitInfo);
}

std::vector<RaycastHit> Physics3D::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  const Sweep s{ray.origin, ray.direction, std::max(0.0f, radius)};
  for (auto* c : engine::World::FindObjectsOfType<Collider3D>()) {
    if (!Usable(c, layerMask)) continue;
    if (const auto t = FirstTouch(s, *c, maxDistance)) hits.push_back(MakeHit(s, c, *t));
  }
  return hits;
}

Ray CameraRays::ScreenPointToRay(const engine::Camera* camera, Vector3 screen) {
  const float nearPlane = camera ? camera->nearClipPlane : 0.3f;
  const Vector3 origin = engine::Camera::ScreenToWorld(camera, {screen.x, screen.y, nearPlane});
  return {origin, Vector3::forward()};
}
