/*
 * Ties a collider's lifetime and settings to the physics world and works out its scaled shape.
 * Awake obtains the world through Get and registers; later calls use Find and do nothing when it
 * returns null. GeometryIn turns the subclass's Shape() into a centre, angle and extents relative
 * to a chosen frame, and bounds() uses it with no frame.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
// Extents and radii below this are raised to it: the physics needs shapes with some area.
constexpr float kMinExtent = 0.0005f;

// Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vector2 RotateDeg(Vector2 v, float deg) {
  const float r = deg * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Collider2D::~Collider2D() {
  if (!registered_) return;
  if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Collider2D::Awake() { PhysicsWorld::Get().Register(this); }

// The fixture is built by the next step or query.
void Collider2D::OnEnable() {
  if (auto* w = PhysicsWorld::Find()) w->ColliderOn(this);
}

void Collider2D::OnDisable() {
  if (auto* w = PhysicsWorld::Find()) w->ColliderOff(this);
}

void Collider2D::OnDestroy() {
  if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Collider2D::ShapeChanged() { Transform::TouchPhysics(); }

void Collider2D::set_isTrigger(bool value) {
  isTrigger_ = value;
  ShapeChanged();
}

void Collider2D::set_offset(Vector2 value) {
  offset_ = value;
  ShapeChanged();
}

void Collider2D::set_queryTrigger(bool value) {
  // A change ends the collider's contacts, so setting the same value again must leave them alone.
  if (value == queryTrigger_) return;
  queryTrigger_ = value;
  if (auto* w = PhysicsWorld::Find()) w->ColliderChanged(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Once a fixture or query state exists, the stored attachment is the answer and the hierarchy is
  // not searched.
  if (fixture_ || query_) return attachedTo_.Get();
  for (GameObject* g = gameObject(); g; g = g->parent())
    for (auto* rb : g->GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Collider2D::Geometry Collider2D::GeometryIn(const Transform* frame) const {
  const LocalShape shape = Shape();
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  // Walk the offset up to the frame's object through the local transforms, which keeps the
  // result exact (and so unchanged) while the whole body moves.
  Vector2 p = offset_;
  float degrees = 0;
  // Scale, then rotate, then translate, once per level. Offset (1, 0) on an object with scale 2,
  // rotation 90 and position (5, 0) becomes (2, 0), (0, 2), then (5, 2). The frame's own transform
  // is left out.
  for (const Transform* n = t; n && n != frame; n = n->parent()) {
    const Vector3 ls = n->localScale();
    p = RotateDeg({p.x * ls.x, p.y * ls.y}, n->localRotationZ()) + Vector2(n->localPosition());
    degrees += n->localRotationZ();
  }
  // The body carries only position and rotation, so the frame's scale has to be put into the
  // centre here.
  if (frame) {
    const Vector3 fs = frame == t ? scale : frame->lossyScale();
    p = {p.x * fs.x, p.y * fs.y};
  }
  Geometry g;
  g.circle = shape.circle;
  g.center = p;
  g.angle = degrees * Mathf::Deg2Rad;
  // Absolute values keep mirrored objects valid: radius 0.5 at scale (2, -3) gives 1.5.
  if (shape.circle) {
    g.radius = std::max(kMinExtent, std::fabs(shape.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  } else {
    g.halfExtents = {std::max(kMinExtent, std::fabs(shape.size.x * scale.x) * 0.5f),
                     std::max(kMinExtent, std::fabs(shape.size.y * scale.y) * 0.5f)};
  }
  return g;
}

Bounds Collider2D::bounds() const {
  const Geometry g = GeometryIn(nullptr);
  Vector2 ext{g.radius, g.radius};
  if (!g.circle) {
    // Projects the turned box onto the axes: half extents (2, 1) at 90 degrees become (1, 2),
    // doubled below to a full size of (2, 4).
    const float c = std::fabs(std::cos(g.angle)), s = std::fabs(std::sin(g.angle));
    ext = {g.halfExtents.x * c + g.halfExtents.y * s, g.halfExtents.x * s + g.halfExtents.y * c};
  }
  return {{g.center.x, g.center.y, transform()->position().z}, {ext.x * 2, ext.y * 2, 0}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  auto* w = PhysicsWorld::Find();
  return w && w->ColliderContains(*this, point);
}

}  // namespace engine
