#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Camera.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/physics3d/Physics3D.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

// Springs, launch velocities, turning toward a direction and picking under the pointer with
// the kit's 3D queries. Engine arguments must not be null.
struct PhysicsExt {
  // One implicit step of a damped spring pulling curPos toward dstPos; frequency in radians per
  // second, deltaTime in seconds.
  static void Spring(engine::Vector2& curPos, engine::Vector2& curVel, engine::Vector2 dstPos, float frequency,
                     float deltaTime, float dampingRatio);
  // Launch velocity toward the offset `direction` at `angle` degrees of elevation under gravity
  // of magnitude gravirtyForce; NaN components when the target is out of reach.
  static engine::Vector3 MuzzleVelocity2D(engine::Vector3 direction, float angle, float gravirtyForce);
  // Turns the transform so that its x axis points along f_dir.
  static void RotateToDirection2D(engine::Transform* f_trf, engine::Vector2 f_dir);
  // Position: the collider's offset carried into world space; size: the collider's own size
  // (not scaled).
  static engine::Rect WorldRect(const engine::BoxCollider2D* box);

  // The object hit by a ray from the camera through the pointer, and the hit point; (null, zero)
  // when nothing is hit.
  static std::pair<engine::GameObject*, engine::Vector3> FindClickPoint(const engine::Camera* cam, int layer);

  // The nearest object carrying a T under the pointer (a sphere cast of radius 0.3 and length
  // 1000), skipping the objects in `ignores` (may be null); (null, zero) when there is none.
  template <typename T>
  static std::pair<T*, engine::Vector3> FineNearestFromMouseRay(const engine::Camera* cam, int layer,
                                                                const std::vector<engine::GameObject*>* ignores) {
    static const std::function<bool(const RaycastHit&)> hasComponent = [](const RaycastHit& h) {
      return h.collider && h.collider->template GetComponent<T>() != nullptr;
    };
    static const std::function<float(const RaycastHit&)> distanceKey = [](const RaycastHit& h) { return h.distance; };

    const Ray ray = CameraRays::ScreenPointToRay(cam, engine::Input::mousePosition());
    std::vector<RaycastHit> hits = Physics3D::SphereCastAll(ray, 0.3f, 1000.0f, layer);
    if (hits.empty()) return {nullptr, engine::Vector3::zero()};
    if (ListExtensionMethod::GetSize(ignores) > 0)
      std::erase_if(hits, [ignores](const RaycastHit& h) {
        return ArrayExtension::Contains(ignores, h.collider ? h.collider->gameObject() : nullptr);
      });
    std::erase_if(hits, [](const RaycastHit& h) { return !hasComponent(h); });
    const RaycastHit nearest = ListExtension::MinBy(hits, distanceKey);
    if (!nearest) return {nullptr, engine::Vector3::zero()};
    return {nearest.transform()->gameObject()->template GetComponent<T>(), nearest.point};
  }
};

struct ColliderExtension {
  // The centre of the collider's bounds plus the position of its transform, with the bounds'
  // size. The engine's bounds are already in world space, so the position counts twice for a
  // collider away from the origin; kept so for the callers written against it.
  static engine::Bounds GetWorldBounds(const engine::BoxCollider2D* collider);
};

struct CameraExtension {
  // The box an orthographic camera sees: centred on the camera, screen-aspect wide, no depth.
  static engine::Bounds OrthographicBounds(const engine::Camera* camera);
  // Containment ignoring depth: the point's z is taken as the box centre's.
  static bool Contains2D(const engine::Bounds& boundary, engine::Vector3 point);
};
