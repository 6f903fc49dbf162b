#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {
namespace physics_internal {
struct QueryTriggerState;
}

class Rigidbody2D;

// An axis-aligned box in world units; only x and y count for containment.
struct Bounds {
  Vector3 center;
  Vector3 size;
  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
};

// The shape of an object in the 2D physics world. It moves with the nearest Rigidbody2D on its
// object or a parent (attached when the collider or that rigidbody is switched on); without one
// it is static. Size, offset and the transform's scale are read before every step and query.
// While the collider is active and enabled it takes part in contacts and queries; switching it
// off ends its contacts (the other side hears the exit after the next step) and switching it on
// again reports enter anew for whatever lies inside it.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);
  // A query trigger (a trigger with this set) has no Box2D fixture: before each step it asks the
  // world what its shape overlaps. Box2D would pair a fast body with everything its predicted
  // bounds sweep over (a projectile crossing a crowd) and keep those contacts. It hears the same
  // enter, stay and exit events at the same steps as a trigger, under the same rules (layer
  // matrix, at least one dynamic body, re-enabling reports enter anew), and is found by every
  // query; two query triggers never meet each other, and within one step the order of events
  // may differ. Changing it ends the collider's contacts; the next step reports enter anew.
  bool queryTrigger() const { return queryTrigger_; }
  void set_queryTrigger(bool value);

  // Centre of the shape in the object's local space (scaled with the object).
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 value);

  // The rigidbody the collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // World bounds of the shape from the current transforms.
  Bounds bounds() const;
  // True when the point lies in the shape (edges included); false while the collider is off.
  bool OverlapPoint(Vector2 point) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The shape in the object's local space before scaling.
  struct LocalShape {
    bool circle = false;
    Vector2 size;  // box: full width and height
    float radius = 0;
  };
  virtual LocalShape Shape() const = 0;
  // Tells the physics world that the shape was changed.
  static void ShapeChanged();

 private:
  friend class PhysicsWorld;
  struct Geometry {
    bool circle = false;
    Vector2 center;      // in the frame's axes, unscaled
    Vector2 halfExtents;
    float angle = 0;     // radians, relative to the frame
    float radius = 0;
    bool operator==(const Geometry&) const = default;
  };
  // The scaled shape relative to a body placed at frame's world position and rotation (frame is
  // this object or an ancestor); relative to the world when frame is null.
  Geometry GeometryIn(const Transform* frame) const;

  bool isTrigger_ = false;
  bool queryTrigger_ = false;
  Vector2 offset_;
  bool registered_ = false;
  bool live_ = false;    // in the world's list of active and enabled colliders
  uint64_t order_ = 0;   // registration order
  // Physics bookkeeping: the fixture exists only while the collider is active and enabled.
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  Ref<Rigidbody2D> attachedTo_;
  Geometry geometry_;
  int layer_ = 0;
  physics_internal::QueryTriggerState* query_ = nullptr;  // in place of the fixture of a query trigger
  int queryTouches_ = 0;  // query triggers that count this collider as touching
  Vector3 lastPosition_;  // own body: the pose last handed to it
  float lastRotation_ = 0;
};

}  // namespace engine
