/*
 * Holds a body's settings and passes them to a Box2D body, which is there only while the component
 * is active and enabled. Setters store the value in a field and, when a body exists, push it on at
 * once. Velocity, position and rotation are read from the live body, else from the fields or the
 * transform. Angles are degrees here and radians in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }
// The positive floor keeps the division by mass in AddForce finite when a caller sets zero or a
// negative mass.
constexpr float kMinMass = 0.0001f;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Find is used instead of Get so that destroying a component never creates a world.
  if (!registered_) return;
  if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Rigidbody2D::Awake() { PhysicsWorld::Get().Register(this); }

void Rigidbody2D::OnEnable() {
  if (auto* w = PhysicsWorld::Find()) w->BodyOn(this);
}

void Rigidbody2D::OnDisable() {
  if (auto* w = PhysicsWorld::Find()) w->BodyDisabled(this);
}

void Rigidbody2D::OnDestroy() {
  if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  // Box2D recomputes mass from the shapes when the type changes, so ApplyMass has to come after
  // this call.
  body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                 : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody);
  PhysicsWorld::Get().ApplyMass(this);
}

void Rigidbody2D::set_simulated(bool value) {
  simulated_ = value;
  if (body_) body_->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::set_velocity(Vector2 v) {
  if (type_ == RigidbodyType2D::Static) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(B(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  if (type_ == RigidbodyType2D::Static) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::set_mass(float value) {
  mass_ = std::max(kMinMass, value);
  massDirty_ = true;
  Transform::TouchPhysics();
  if (body_) PhysicsWorld::Get().ApplyMass(this);
}

void Rigidbody2D::set_gravityScale(float value) {
  gravityScale_ = value;
  if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::set_collisionDetectionMode(CollisionDetectionMode2D mode) {
  detection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::set_constraints(int flags) {
  // Drops bits outside the three known ones: 12 & 7 leaves 4, FreezeRotation alone.
  constraints_ = flags & RigidbodyConstraints2D::FreezeAll;
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());
  if (freezeRotation()) body_->SetAngularVelocity(0);
  PhysicsWorld::Get().ApplyMass(this);  // Box2D recomputed the mass from the shapes
}

void Rigidbody2D::set_freezeRotation(bool value) {
  set_constraints(value ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

Vector2 Rigidbody2D::position() const { return body_ ? V(body_->GetPosition()) : Vector2(transform()->position()); }

void Rigidbody2D::set_position(Vector2 p) {
  Transform* t = transform();
  // The body has no depth, so the object's own z is kept.
  t->set_position({p.x, p.y, t->position().z});
  if (!body_) return;
  body_->SetTransform(B(p), body_->GetAngle());
  // Body and transform agree now, so this pose is recorded as the one last exchanged.
  lastPosition_ = t->position();
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->rotationZ();
}

void Rigidbody2D::set_rotation(float degrees) {
  Transform* t = transform();
  t->set_rotationZ(degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
  lastRotation_ = t->rotationZ();
}

// Only stores the target; a later call before the step replaces it.
void Rigidbody2D::MovePosition(Vector2 p) { moveTarget_ = p; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // Without a body the impulse goes into the stored velocity: 6 at mass 2 adds 3. The `true`
    // passed to Box2D wakes a sleeping body.
    if (body_)
      body_->ApplyLinearImpulseToCenter(B(force), true);
    else
      velocity_ += force / mass_;
    return;
  }
  if (body_)
    body_->ApplyForceToCenter(B(force), true);
  else
    pendingForce_ += force;
}

}  // namespace engine
