#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Continuous makes a fast body sweep its path against every other body (a bullet); dynamic
// bodies are always swept against static ones.
enum class CollisionDetectionMode2D { Discrete, Continuous };
// Force: applied over the next fixed step, so the velocity changes by F × dt / mass.
// Impulse: the velocity changes by I / mass at once.
enum class ForceMode2D { Force, Impulse };

// Bit set of frozen degrees of freedom.
struct RigidbodyConstraints2D {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 1;
  static constexpr int FreezePositionY = 2;
  static constexpr int FreezeRotation = 4;
  static constexpr int FreezePosition = FreezePositionX | FreezePositionY;
  static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

// A body of the 2D physics world that moves its object. The simulation moves it in fixed steps
// of scaled time; after each step the object's transform takes the body's position and
// rotation, and a transform moved by code moves the body before the next step (a teleport).
// Colliders on the object and its children move with it. Values set while the object is
// inactive are kept and used when it becomes active. Velocities are world units per second,
// angles degrees. Defaults: dynamic, mass 1, gravity scale 0 (the world has no gravity either).
class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void set_bodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool value) { set_bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // A body that is not simulated has no contacts and is found by no query.
  bool simulated() const { return simulated_; }
  void set_simulated(bool value);

  Vector2 velocity() const;
  void set_velocity(Vector2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void set_angularVelocity(float degreesPerSecond);
  float mass() const { return mass_; }
  // Kilograms; at least 0.0001. Rotational inertia follows the colliders' shapes.
  void set_mass(float value);
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float value);
  CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
  void set_collisionDetectionMode(CollisionDetectionMode2D mode);
  int constraints() const { return constraints_; }
  void set_constraints(int flags);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
  void set_freezeRotation(bool value);

  // The body's world position and rotation (degrees); setting them teleports the body and its
  // object at once.
  Vector2 position() const;
  void set_position(Vector2 p);
  float rotation() const;
  void set_rotation(float degrees);
  // Moves the body to p during the next fixed step, sweeping it through what lies between.
  void MovePosition(Vector2 p);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  Vector2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  float mass_ = 1;
  float gravityScale_ = 0;
  CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
  int constraints_ = RigidbodyConstraints2D::None;

  bool registered_ = false;
  bool live_ = false;   // in the world's list of active and enabled bodies
  uint64_t order_ = 0;  // registration order
  b2Body* body_ = nullptr;  // exists while the rigidbody is active and enabled
  std::vector<Collider2D*> attached_;  // colliders with a fixture on body_
  Vector2 pendingForce_;  // forces added while there was no body
  std::optional<Vector2> moveTarget_;
  std::optional<Vector2> velocityAfterMove_;  // restored after the step that made the move
  Vector2 stepStartPosition_;  // body pose before the current step
  float stepStartAngle_ = 0;
  bool massDirty_ = true;
  Vector3 lastPosition_;  // the pose last exchanged with the transform
  float lastRotation_ = 0;
};

}  // namespace engine
