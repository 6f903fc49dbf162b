#pragma once
// Internal to the physics module: the world's state and the records of its contacts. Only
// files of src/engine/physics include this (it brings in Box2D).
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics_internal {

inline b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
inline Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
inline Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

enum class ContactKind { Enter, Stay, Exit };

// A contact as it was when recorded; velocities and points are world values.
struct ContactSnapshot {
  Vector2 normal;  // from A towards B
  int count = 0;
  std::array<Vector2, 2> points{};
  std::array<float, 2> separations{};
  Vector2 velocityA, velocityB;
};

struct ContactEvent {
  ContactKind kind;
  bool trigger;
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> rbA, rbB;
  ContactSnapshot snap;
};

struct ContactRecord {
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> rbA, rbB;
  bool trigger;
  b2Contact* contact;  // valid while the record exists: ended contacts are erased; null for a query trigger's
  int beganInStep;
};

// What a query trigger touched at the last step: the other collider and its contact record.
struct QueryTouch {
  Collider2D* other;  // dropped when its fixture goes, before it can dangle
  uint64_t seq;
};

// An active query trigger: its shape on its body (as a fixture's would be) and its touches, in
// the order they began.
struct QueryTriggerState {
  Collider2D* trigger;
  b2Body* body;
  b2CircleShape circle;
  b2PolygonShape box;
  bool isCircle = true;
  std::vector<QueryTouch> touches;
  const b2Shape* shape() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &box; }
};

inline bool IsQueryTrigger(const Collider2D* c) { return c->queryTrigger() && c->isTrigger(); }

ContactSnapshot Snapshot(b2Contact* c, bool withPoints);

}  // namespace engine::physics_internal

namespace engine {

// Box2D's callbacks: they only record, and read nothing of game code but layers.
class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Callbacks(State& s) : s_(s) {}
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
  void BeginContact(b2Contact* c) override;
  void EndContact(b2Contact* c) override;

 private:
  State& s_;
};

struct PhysicsWorld::State {
  std::unique_ptr<Callbacks> callbacks;
  b2World world{b2Vec2(0, 0)};
  std::vector<Rigidbody2D*> bodies;   // registered from Awake until OnDestroy
  std::vector<Collider2D*> colliders;
  // The active and enabled ones (from OnEnable to OnDisable), in the order they registered: a
  // sync walks only these, as pools keep many switched off.
  std::vector<Rigidbody2D*> liveBodies;
  std::vector<Collider2D*> liveColliders;
  uint64_t nextOrder = 1;
  std::map<uint64_t, physics_internal::ContactRecord> active;  // touching contacts, in the order they began
  std::unordered_map<const b2Contact*, uint64_t> seqOf;
  std::vector<physics_internal::ContactEvent> pending;  // recorded since the last dispatch, in order
  // Active query triggers, in the order they became active.
  std::vector<std::unique_ptr<physics_internal::QueryTriggerState>> queries;
  uint64_t nextSeq = 1;
  int step = 0;
  double accumulator = 0;  // seconds of scaled time not yet stepped
  bool stepping = false;
  // Transform::physicsChanges() when the last sync ended: nothing to hand over while it stands.
  uint64_t syncedAt = UINT64_MAX;
  std::array<uint32_t, 32> ignore{};  // bit b of ignore[a]: layers a and b do not collide
  std::array<int, 32> priority{};
};

}  // namespace engine
