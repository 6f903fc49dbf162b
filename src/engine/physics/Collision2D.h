#pragma once
#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a solid contact, seen from the object that receives the callback. The colliders
// are valid during the callback only.
struct ContactPoint2D {
  Vector2 point;             // world position
  Vector2 normal;            // unit vector from the other collider towards this one
  float separation = 0;      // world units; negative while the shapes overlap
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Vector2 relativeVelocity;  // the other body's velocity minus this one's
};

// A solid contact handed to OnCollisionEnter2D/Stay2D/Exit2D. "collider" is the other object's
// collider and "otherCollider" this object's own. Enter carries the contact as it began (before
// the solver pushed the bodies apart), Stay the contact after the step, Exit no points. Valid
// during the callback only.
class Collision2D {
 public:
  Collider2D* collider() const { return collider_; }
  Collider2D* otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const { return rigidbody_; }
  Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return count_; }
  // The i-th point; i outside 0..contactCount-1 gives an empty point.
  const ContactPoint2D& GetContact(int i) const;
  std::span<const ContactPoint2D> contacts() const { return {points_.data(), static_cast<size_t>(count_)}; }
  Vector2 relativeVelocity() const { return relativeVelocity_; }

 private:
  friend struct CollisionFill;
  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  Rigidbody2D* otherRigidbody_ = nullptr;
  std::array<ContactPoint2D, 2> points_{};
  int count_ = 0;
  Vector2 relativeVelocity_;
};

}  // namespace engine
