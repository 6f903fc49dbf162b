#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsState.h"
#include "engine/time/Time.h"

namespace engine {
using namespace physics_internal;

namespace {

PhysicsWorld* gWorld = nullptr;
// Box2D's defaults for a game of this size; friction is the usual material default.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// G is the collider's geometry (a private type of Collider2D, deduced here).
template <typename G>
void SetShape(b2Shape* shape, const G& g) {
  if (g.circle) {
    auto* circle = static_cast<b2CircleShape*>(shape);
    circle->m_radius = g.radius;
    circle->m_p = B(g.center);
  } else {
    static_cast<b2PolygonShape*>(shape)->SetAsBox(g.halfExtents.x, g.halfExtents.y, B(g.center), g.angle);
  }
}

template <typename G>
void SetShape(QueryTriggerState& q, const G& g) {
  q.isCircle = g.circle;
  SetShape(g.circle ? static_cast<b2Shape*>(&q.circle) : &q.box, g);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : s_(std::make_unique<State>()) {
  s_->callbacks = std::make_unique<Callbacks>(*s_);
  s_->world.SetContactListener(s_->callbacks.get());
  s_->world.SetContactFilter(s_->callbacks.get());
  // A sleeping body would not notice a collider switched on around it.
  s_->world.SetAllowSleeping(false);
  for (int i = 0; i < 32; ++i) s_->priority[static_cast<size_t>(i)] = i;
  gWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Normally nothing is registered any more (the world's objects die first); the b2World frees
  // whatever bodies remain.
  for (auto* c : s_->colliders) {
    c->fixture_ = nullptr;
    c->query_ = nullptr;
    c->queryTouches_ = 0;
    c->ownBody_ = nullptr;
    c->registered_ = false;
    c->live_ = false;
  }
  for (auto* rb : s_->bodies) {
    rb->body_ = nullptr;
    rb->attached_.clear();
    rb->registered_ = false;
    rb->live_ = false;
  }
  s_->world.SetContactListener(nullptr);
  if (gWorld == this) gWorld = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  auto* eng = Engine::Current();
  if (!eng) throw std::logic_error("The 2D physics needs a running engine");
  return eng->System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() { return gWorld; }

void PhysicsWorld::FixedPhase() {
  const double dt = Time::fixedDeltaTime;
  if (dt <= 0) return;
  s_->accumulator += Time::deltaTime;
  // The tolerance keeps a step that falls exactly on the frame's end from being lost to rounding.
  while (s_->accumulator + 1e-7 >= dt) {
    s_->accumulator -= dt;
    Step(static_cast<float>(dt));
  }
  s_->accumulator = std::max(0.0, s_->accumulator);
}

void PhysicsWorld::Step(float dt) {
  Sync();
  for (auto* rb : s_->liveBodies) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled()) continue;
    rb->stepStartPosition_ = V(b->GetPosition());
    rb->stepStartAngle_ = b->GetAngle();
    b2Vec2 v = b->GetLinearVelocity();
    if (rb->moveTarget_ && b->GetType() != b2_staticBody) {
      rb->velocityAfterMove_ = V(v);
      v = B((*rb->moveTarget_ - rb->stepStartPosition_) / dt);
    }
    rb->moveTarget_.reset();
    if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
    if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
    b->SetLinearVelocity(v);
  }
  ++s_->step;
  QueryTriggers();
  s_->stepping = true;
  s_->world.Step(dt, kVelocityIterations, kPositionIterations);
  s_->stepping = false;
  const bool current = Transform::physicsChanges() == s_->syncedAt;
  // Box2D holds the poses it just wrote back; only a rigidbody carried by a moved one is behind.
  if (!WriteBack() && current) s_->syncedAt = Transform::physicsChanges();
  Dispatch();
}

// True when a body moved while rigidbodies may stand below others.
bool PhysicsWorld::WriteBack() {
  bool carried = false;
  for (auto* rb : s_->liveBodies) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    if (rb->velocityAfterMove_) {
      b->SetLinearVelocity(B(*rb->velocityAfterMove_));
      rb->velocityAfterMove_.reset();
    }
    b2Vec2 p = b->GetPosition();
    const int frozen = rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
    if (frozen) {
      b2Vec2 v = b->GetLinearVelocity();
      if (frozen & RigidbodyConstraints2D::FreezePositionX) p.x = rb->stepStartPosition_.x, v.x = 0;
      if (frozen & RigidbodyConstraints2D::FreezePositionY) p.y = rb->stepStartPosition_.y, v.y = 0;
      b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
    const bool moved = V(p) != rb->stepStartPosition_;
    const bool turned = b->GetAngle() != rb->stepStartAngle_;
    Transform* t = rb->transform();
    if (moved) t->set_position({p.x, p.y, t->position().z});
    if (turned) t->set_rotationZ(b->GetAngle() * Mathf::Rad2Deg);
    if (moved || turned) {
      rb->lastPosition_ = t->position();
      rb->lastRotation_ = t->rotationZ();
      carried = carried || Transform::bodiesNest();
    }
  }
  return carried;
}

void PhysicsWorld::Register(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->order_ = s_->nextOrder++;
  s_->colliders.push_back(c);
  c->transform()->WatchForPhysics(false);
  Transform::TouchPhysics();
}

void PhysicsWorld::Unregister(Collider2D* c) {
  if (!c->registered_) return;
  SetLive(c, false);
  DestroyFixture(c);
  c->registered_ = false;
  std::erase(s_->colliders, c);
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
  if (rb->registered_) return;
  rb->registered_ = true;
  rb->order_ = s_->nextOrder++;
  s_->bodies.push_back(rb);
  rb->transform()->WatchForPhysics(true);
  Transform::TouchPhysics();
}

void PhysicsWorld::Unregister(Rigidbody2D* rb) {
  if (!rb->registered_) return;
  SetLive(rb, false);
  BodyOff(rb);
  rb->registered_ = false;
  std::erase(s_->bodies, rb);
}

namespace {
// order names the component's (private) registration number.
template <typename T>
void SetLiveIn(std::vector<T*>& live, T* x, bool on, bool& flag, uint64_t T::*order) {
  if (on == flag) return;
  flag = on;
  Transform::TouchPhysics();
  if (!on) {
    std::erase(live, x);
    return;
  }
  const auto before = [&](const T* a, const T* b) { return a->*order < b->*order; };
  live.insert(std::lower_bound(live.begin(), live.end(), x, before), x);
}
}  // namespace

void PhysicsWorld::SetLive(Collider2D* c, bool live) {
  if (c->registered_) SetLiveIn(s_->liveColliders, c, live, c->live_, &Collider2D::order_);
}

void PhysicsWorld::SetLive(Rigidbody2D* rb, bool live) {
  if (rb->registered_) SetLiveIn(s_->liveBodies, rb, live, rb->live_, &Rigidbody2D::order_);
}

void PhysicsWorld::ColliderOn(Collider2D* c) { SetLive(c, true); }

void PhysicsWorld::ColliderOff(Collider2D* c) {
  SetLive(c, false);
  DestroyFixture(c);
}

void PhysicsWorld::ColliderChanged(Collider2D* c) {
  DestroyFixture(c);
  Transform::TouchPhysics();
}

namespace {
// The rigidbody a collider moves with: the nearest active one on its object or above.
Rigidbody2D* NearestRigidbody(const Collider2D* c) {
  for (GameObject* g = c->gameObject(); g; g = g->parent())
    for (auto* rb : g->GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}
}  // namespace

// Colliders below a rigidbody that was just switched on move over to it at the next sync.
void PhysicsWorld::BodyOn(Rigidbody2D* rb) {
  SetLive(rb, true);
  Transform::TouchPhysics();
  for (auto* c : rb->gameObject()->GetComponentsInChildren<Collider2D>())
    if ((c->fixture_ || c->query_) && c->attachedTo_.Get() != NearestRigidbody(c)) DestroyFixture(c);
}

void PhysicsWorld::BodyDisabled(Rigidbody2D* rb) {
  SetLive(rb, false);
  BodyOff(rb);
}

// The body goes with its fixtures (their contacts end); its velocities stay on the component.
void PhysicsWorld::BodyOff(Rigidbody2D* rb) {
  if (!rb->body_) return;
  Transform::TouchPhysics();  // its colliders stand on their own from the next sync
  rb->velocity_ = V(rb->body_->GetLinearVelocity());
  rb->angularVelocity_ = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
  const auto attached = rb->attached_;
  for (auto* c : attached) DestroyFixture(c);
  s_->world.DestroyBody(rb->body_);
  rb->body_ = nullptr;
  rb->attached_.clear();
}

void PhysicsWorld::ApplyMass(Rigidbody2D* rb) {
  rb->massDirty_ = false;
  b2Body* b = rb->body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from the shapes (density 1); keep their centre and inertia shape but
  // scale them to the set mass.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  b2MassData out;
  out.mass = rb->mass_;
  out.center = md.center;
  out.I = 0;
  const float c2 = b2Dot(md.center, md.center);
  const float centralI = md.mass > 0 ? (md.I - md.mass * c2) * (rb->mass_ / md.mass) : 0.0f;
  // Box2D requires a positive inertia about the centre; shapes too small for one get none.
  if (centralI > 0) out.I = centralI + rb->mass_ * c2;
  b->SetMassData(&out);
}

// Hands transforms, activation and collider settings to Box2D. Runs before every step and
// every query; never while Box2D steps.
void PhysicsWorld::Sync() {
  if (s_->stepping || Transform::physicsChanges() == s_->syncedAt) return;
  for (auto* rb : s_->liveBodies) SyncBody(rb);
  for (auto* c : s_->liveColliders) SyncCollider(c);
  for (auto* rb : s_->liveBodies)
    if (rb->body_ && rb->massDirty_) ApplyMass(rb);
  s_->syncedAt = Transform::physicsChanges();
}

void PhysicsWorld::SyncBody(Rigidbody2D* rb) {
  if (!rb->IsAlive() || !rb->isActiveAndEnabled()) {
    BodyOff(rb);
    return;
  }
  if (!rb->body_) {
    CreateBody(rb);
    return;
  }
  const Transform* t = rb->transform();
  const Vector3 p = t->position();
  const float r = t->rotationZ();
  if (p.x == rb->lastPosition_.x && p.y == rb->lastPosition_.y && r == rb->lastRotation_) return;
  rb->body_->SetTransform(B(p), r * Mathf::Deg2Rad);
  rb->lastPosition_ = p;
  rb->lastRotation_ = r;
}

void PhysicsWorld::CreateBody(Rigidbody2D* rb) {
  const Transform* t = rb->transform();
  b2BodyDef def;
  def.type = ToBox2D(rb->type_);
  def.position = B(t->position());
  def.angle = t->rotationZ() * Mathf::Deg2Rad;
  def.linearVelocity = B(rb->velocity_);
  def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
  def.gravityScale = rb->gravityScale_;
  def.bullet = rb->detection_ == CollisionDetectionMode2D::Continuous;
  def.fixedRotation = rb->freezeRotation();
  def.enabled = rb->simulated_;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = s_->world.CreateBody(&def);
  rb->lastPosition_ = t->position();
  rb->lastRotation_ = t->rotationZ();
  rb->massDirty_ = true;
  if (rb->pendingForce_ != Vector2{}) {
    rb->body_->ApplyForceToCenter(B(rb->pendingForce_), true);
    rb->pendingForce_ = {};
  }
}

void PhysicsWorld::SyncCollider(Collider2D* c) {
  if (!c->IsAlive() || !c->isActiveAndEnabled()) {
    // Pooled colliders wait switched off in numbers; one without a fixture has nothing to drop.
    if (c->fixture_ || c->query_ || c->ownBody_ || c->attachedTo_.RawUnchecked()) DestroyFixture(c);
    return;
  }
  if (c->fixture_ && (c->fixture_->IsSensor() != c->isTrigger_ || IsQueryTrigger(c))) DestroyFixture(c);
  if (c->query_ && !IsQueryTrigger(c)) DestroyFixture(c);
  if (!c->fixture_ && !c->query_) {
    CreateFixture(c);
    return;
  }
  Rigidbody2D* rb = c->attachedTo_.Get();
  const Collider2D::Geometry g = c->GeometryIn(rb ? rb->transform() : c->transform());
  if (!(g == c->geometry_)) {
    if (c->query_) {
      SetShape(*c->query_, g);
    } else {
      SetShape(c->fixture_->GetShape(), g);
      b2Body* body = c->fixture_->GetBody();
      body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase bounds
      if (rb) rb->massDirty_ = true;
    }
    c->geometry_ = g;
  }
  if (c->gameObject()->layer() != c->layer_) {
    c->layer_ = c->gameObject()->layer();
    if (c->fixture_) c->fixture_->Refilter();
  }
  if (c->ownBody_) {
    const Transform* t = c->transform();
    const Vector3 p = t->position();
    const float r = t->rotationZ();
    if (p.x != c->lastPosition_.x || p.y != c->lastPosition_.y || r != c->lastRotation_) {
      c->ownBody_->SetTransform(B(p), r * Mathf::Deg2Rad);
      c->lastPosition_ = p;
      c->lastRotation_ = r;
    }
  }
}

void PhysicsWorld::CreateFixture(Collider2D* c) {
  Rigidbody2D* rb = NearestRigidbody(c);
  if (rb && !rb->body_) rb = nullptr;
  b2Body* body = rb ? rb->body_ : nullptr;
  if (!body) {
    const Transform* t = c->transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = B(t->position());
    def.angle = t->rotationZ() * Mathf::Deg2Rad;
    body = c->ownBody_ = s_->world.CreateBody(&def);
    c->lastPosition_ = t->position();
    c->lastRotation_ = t->rotationZ();
  }
  const Collider2D::Geometry g = c->GeometryIn(rb ? rb->transform() : c->transform());
  c->layer_ = c->gameObject()->layer();
  c->geometry_ = g;
  c->attachedTo_ = rb;
  if (rb) rb->attached_.push_back(c);
  if (IsQueryTrigger(c)) {
    auto q = std::make_unique<QueryTriggerState>();
    q->trigger = c;
    q->body = body;
    SetShape(*q, g);
    c->query_ = q.get();
    s_->queries.push_back(std::move(q));
    return;
  }
  b2PolygonShape poly;
  b2CircleShape circle;
  SetShape(g.circle ? static_cast<b2Shape*>(&circle) : &poly, g);
  b2FixtureDef fd;
  fd.shape = g.circle ? static_cast<const b2Shape*>(&circle) : &poly;
  fd.isSensor = c->isTrigger_;
  fd.density = 1;
  fd.friction = kFriction;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->fixture_ = body->CreateFixture(&fd);
  if (rb) rb->massDirty_ = true;
}

// Ends the fixture's contacts (recorded as exits) and frees it, with the static body of a
// collider that had no rigidbody.
void PhysicsWorld::DestroyFixture(Collider2D* c) {
  if (c->fixture_ || c->query_ || c->ownBody_) Transform::TouchPhysics();
  EndQueryTouches(c);
  if (c->query_) {
    std::erase_if(s_->queries, [&](const auto& q) { return q.get() == c->query_; });
    c->query_ = nullptr;
  }
  b2Fixture* f = c->fixture_;
  c->fixture_ = nullptr;
  if (c->ownBody_) {
    s_->world.DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  } else if (f) {
    f->GetBody()->DestroyFixture(f);
  }
  if (auto* rb = c->attachedTo_.Get()) {
    std::erase(rb->attached_, c);
    rb->massDirty_ = true;
  }
  c->attachedTo_.Reset();
}

}  // namespace engine
