/*
 * Works out spring motion, launch velocities, pointer picking and 2D box geometry for engine
 * objects. Each function computes from its arguments plus, for picking and camera size, the
 * current pointer and screen; nothing is kept between calls. Spring and RotateToDirection2D write
 * their result into what the caller passes, while the others return a value.
 */
#include "foundation/math/PhysicsExt.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Screen.h"
#include "foundation/math/MathExt.h"
#include "foundation/math/VectorExtension.h"

using engine::Vector2;
using engine::Vector3;

void PhysicsExt::Spring(Vector2& curPos, Vector2& curVel, Vector2 dstPos, float frequency, float deltaTime,
                        float dampingRatio) {
  const float f = frequency, t = deltaTime, z = dampingRatio;
  const float k = f * f * t;
  const float a = 1.0f + 2.0f * t * z * f;
  // Solves the step for the new position and velocity together, so the divisor is at least 1 for
  // non-negative inputs and a long frame cannot make the spring blow up. A deltaTime of 0 gives
  // det 1 and k 0, leaving both values unchanged.
  const float det = 1.0f / (a + k * t);
  auto pos = [&](float p, float v, float d) { return det * (a * p + t * v + k * t * d); };
  auto vel = [&](float p, float v, float d) { return det * (v + k * (d - p)); };
  // Both formulas need the state from before the step, and curPos is overwritten first.
  const Vector2 p = curPos, v = curVel;
  curPos = {pos(p.x, v.x, dstPos.x), pos(p.y, v.y, dstPos.y)};
  curVel = {vel(p.x, v.x, dstPos.x), vel(p.y, v.y, dstPos.y)};
}

Vector3 PhysicsExt::MuzzleVelocity2D(Vector3 direction, float angle, float gravirtyForce) {
  const float h = direction.y;
  const float d = Vector3{direction.x, 0, direction.z}.magnitude();
  const float r = angle * MathExt::Deg2Rad;
  // Replacing y with d * tan(r) tilts the aim to exactly the requested elevation, whatever the
  // height in direction.
  const Vector3 aim{direction.x, d * std::tan(r), direction.z};
  const float speed = std::sqrt(std::fabs(gravirtyForce) * (d + h / std::tan(r)) / std::sin(2.0f * r));
  return aim.normalized() * speed;
}

void PhysicsExt::RotateToDirection2D(engine::Transform* f_trf, Vector2 f_dir) {
  f_trf->set_rotationZ(0);
  f_trf->set_rotationZ(MathExt::VectorToAngleAtan(f_dir));
}

engine::Rect PhysicsExt::WorldRect(const engine::BoxCollider2D* box) {
  const Vector2 offset = box->offset();
  const Vector3 p = box->transform()->TransformPoint({offset.x, offset.y, 0});
  const Vector2 size = box->size();
  return {p.x, p.y, size.x, size.y};
}

std::pair<engine::GameObject*, Vector3> PhysicsExt::FindClickPoint(const engine::Camera* cam, int layer) {
  const Ray ray = CameraRays::ScreenPointToRay(cam, engine::Input::mousePosition());
  RaycastHit hit;
  if (!Physics3D::Raycast(ray, hit, Physics3D::Infinity, layer)) return {nullptr, Vector3::zero()};
  return {hit.transform()->gameObject(), hit.point};
}

engine::Bounds ColliderExtension::GetWorldBounds(const engine::BoxCollider2D* collider) {
  const engine::Bounds b = collider->bounds();
  return {b.center + collider->transform()->position(), b.size};
}

engine::Bounds CameraExtension::OrthographicBounds(const engine::Camera* camera) {
  const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  // orthographicSize is half the view height: size 5 on a 1920 by 1080 screen gives a box 10 high
  // and about 17.8 wide.
  const float height = camera->orthographicSize * 2.0f;
  return {camera->transform()->position(), {aspect * height, height, 0}};
}

bool CameraExtension::Contains2D(const engine::Bounds& boundary, Vector3 point) {
  // A box from OrthographicBounds has no depth, so without this a point at another z would fail
  // the test below. Points exactly on an edge count as inside.
  const Vector3 p = VectorExtension::WithZ(point, boundary.center.z);
  const Vector3 lo = boundary.min(), hi = boundary.max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}
