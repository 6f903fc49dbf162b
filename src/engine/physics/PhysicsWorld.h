#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct RaycastHit2D;
namespace physics_internal {
struct QueryTriggerState;
}

// The 2D physics world of the running engine (Box2D underneath), created on first use. Each
// frame it runs fixed steps of Time::fixedDeltaTime seconds of scaled time from an accumulator
// (none at time scale 0). Around each step: transforms, activation and collider settings are
// handed to the bodies; after it, bodies move their transforms and the contacts that began,
// lasted or ended are delivered to game code. Box2D's own callbacks only record.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& Get();
  // The running world, or null when none was created.
  static PhysicsWorld* Find();

  void FixedPhase() override;

  // Layer matrix, pick priority and gravity (see Physics2D).
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void SetLayerPriority(int layer, int priority);
  int GetLayerPriority(int layer) const;
  Vector2 gravity() const;
  void set_gravity(Vector2 g);

  std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int mask);
  std::vector<Collider2D*> OverlapPoint(Vector2 point, int mask);
  std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int mask, bool all);
  bool ColliderContains(const Collider2D& c, Vector2 point);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct State;
  class Callbacks;

  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);
  void ColliderOn(Collider2D* c);
  void ColliderOff(Collider2D* c);
  void ColliderChanged(Collider2D* c);
  void BodyOn(Rigidbody2D* rb);
  void BodyDisabled(Rigidbody2D* rb);
  void BodyOff(Rigidbody2D* rb);
  void SetLive(Collider2D* c, bool live);
  void SetLive(Rigidbody2D* rb, bool live);
  void ApplyMass(Rigidbody2D* rb);

  void Sync();
  void SyncBody(Rigidbody2D* rb);
  void SyncCollider(Collider2D* c);
  void CreateBody(Rigidbody2D* rb);
  void CreateFixture(Collider2D* c);
  void DestroyFixture(Collider2D* c);
  void Step(float dt);
  void QueryTriggers();
  void QueryTrigger(physics_internal::QueryTriggerState& q);
  void EndQueryTouches(Collider2D* c);
  bool WriteBack();
  void Dispatch();
  bool InMask(const Collider2D* c, int mask) const;

  std::unique_ptr<State> s_;
};

}  // namespace engine
