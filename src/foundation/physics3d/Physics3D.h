#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/physics3d/Collider3D.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// A half-line; the direction is normalised on construction (a zero direction stays zero).
struct Ray {
  engine::Vector3 origin;
  engine::Vector3 direction;
  Ray() = default;
  Ray(engine::Vector3 origin_, engine::Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
  engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// One hit of a 3D query; tests false when nothing was hit.
struct RaycastHit {
  engine::Ref<Collider3D> collider;
  engine::Vector3 point;  // world point of the collider touched first
  float distance = 0;     // along the ray, world units
  explicit operator bool() const { return static_cast<bool>(collider); }
  engine::Transform* transform() const;
};

// Ray and sphere casts against the active Collider3D components, filtered by the layer mask of
// their objects. Hits come in the order the colliders were created.
struct Physics3D {
  static constexpr int AllLayers = -1;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider along the ray within maxDistance. A collider that holds the origin is
  // not hit (the ray starts inside it).
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity, int layerMask = AllLayers);
  // Every collider that a sphere of the radius touches while it moves maxDistance along the ray.
  // A collider that the sphere overlaps at the start is hit at distance 0.
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                               int layerMask = AllLayers);
};

// The ray of an orthographic camera through a screen point: from the near plane along the view.
struct CameraRays {
  static Ray ScreenPointToRay(const engine::Camera* camera, engine::Vector3 screen);
};
