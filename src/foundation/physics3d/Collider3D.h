#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A solid for the kit's 3D ray and sphere queries (the engine's physics is 2D only). It takes no
// part in the 2D simulation; it is only found by Physics3D while active and enabled. Shapes
// follow the object's transform: position, scale and the rotation about z.
class Collider3D : public engine::Behaviour {
 public:
  // Centre of the shape in the object's local space.
  engine::Vector3 center;

  // The point of the shape nearest to a world point (the point itself when inside).
  virtual engine::Vector3 ClosestPoint(engine::Vector3 world) const = 0;
  // A world sphere that holds the whole shape.
  virtual void BoundingSphere(engine::Vector3& centre, float& radius) const = 0;

  engine::Vector3 worldCenter() const;
};

class SphereCollider3D : public Collider3D {
 public:
  // Local units, scaled by the largest scale component.
  float radius = 0.5f;

  engine::Vector3 ClosestPoint(engine::Vector3 world) const override;
  void BoundingSphere(engine::Vector3& centre, float& radius) const override;
  float worldRadius() const;
};

class BoxCollider3D : public Collider3D {
 public:
  // Full extents in local units.
  engine::Vector3 size{1, 1, 1};

  engine::Vector3 ClosestPoint(engine::Vector3 world) const override;
  void BoundingSphere(engine::Vector3& centre, float& radius) const override;
  engine::Vector3 worldHalfExtents() const;
};
