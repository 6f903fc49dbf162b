/*
 * Turns Box2D contact callbacks into enter, stay and exit hooks on behaviours. BeginContact and
 * EndContact run while Box2D has its world locked, so they only update the contact records and
 * queue events with snapshots. Dispatch then takes the queue, adds stay events for older contacts
 * and calls both sides of each event. The map from contact to sequence number and the map from
 * number to record must change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsState.h"

namespace engine {
using namespace physics_internal;

namespace physics_internal {

// Copies the values out, because the Box2D contact may be gone or changed by the time the event is
// delivered. Velocities are filled even when points are not wanted or the shapes no longer touch.
ContactSnapshot Snapshot(b2Contact* c, bool withPoints) {
  ContactSnapshot s;
  s.velocityA = V(c->GetFixtureA()->GetBody()->GetLinearVelocity());
  s.velocityB = V(c->GetFixtureB()->GetBody()->GetLinearVelocity());
  if (!withPoints || !c->IsTouching()) return s;
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  s.normal = V(wm.normal);
  // A Box2D manifold has at most two points, which is also the capacity of Collision2D.
  s.count = std::min(c->GetManifold()->pointCount, 2);
  for (int i = 0; i < s.count; ++i) {
    s.points[static_cast<size_t>(i)] = V(wm.points[i]);
    s.separations[static_cast<size_t>(i)] = wm.separations[i];
  }
  return s;
}

}  // namespace physics_internal

// Fills the receiver's view of a solid contact.
struct CollisionFill {
  static void Fill(Collision2D& out, const ContactEvent& e, Collider2D* self, Collider2D* other, bool selfIsA) {
    out.collider_ = other;
    out.otherCollider_ = self;
    out.rigidbody_ = (selfIsA ? e.rbB : e.rbA).Get();
    out.otherRigidbody_ = (selfIsA ? e.rbA : e.rbB).Get();
    const Vector2 vSelf = selfIsA ? e.snap.velocityA : e.snap.velocityB;
    const Vector2 vOther = selfIsA ? e.snap.velocityB : e.snap.velocityA;
    out.relativeVelocity_ = vOther - vSelf;
    // Box2D's normal points from A to B. With A on the left it is (1, 0): B receives it as it is,
    // while A receives (-1, 0), so both see it pointing from the other collider towards
    // themselves.
    const Vector2 normal = selfIsA ? -e.snap.normal : e.snap.normal;
    out.count_ = e.kind == ContactKind::Exit ? 0 : e.snap.count;
    for (size_t i = 0; i < static_cast<size_t>(out.count_); ++i)
      out.points_[i] = {e.snap.points[i], normal, e.snap.separations[i], other, self, out.relativeVelocity_};
  }
};

namespace {

void Call(const ContactEvent& e, Behaviour* r, Collider2D* other, const Collision2D& collision) {
  // Trigger hooks get only the other collider; the collision was left empty by DeliverSide.
  if (e.trigger) {
    switch (e.kind) {
      case ContactKind::Enter: Guarded("OnTriggerEnter2D", [&] { r->OnTriggerEnter2D(other); }); break;
      case ContactKind::Stay: Guarded("OnTriggerStay2D", [&] { r->OnTriggerStay2D(other); }); break;
      case ContactKind::Exit: Guarded("OnTriggerExit2D", [&] { r->OnTriggerExit2D(other); }); break;
    }
    return;
  }
  switch (e.kind) {
    case ContactKind::Enter: Guarded("OnCollisionEnter2D", [&] { r->OnCollisionEnter2D(collision); }); break;
    case ContactKind::Stay: Guarded("OnCollisionStay2D", [&] { r->OnCollisionStay2D(collision); }); break;
    case ContactKind::Exit: Guarded("OnCollisionExit2D", [&] { r->OnCollisionExit2D(collision); }); break;
  }
}

// Calls the hook on every behaviour of the collider's object and, when its rigidbody sits on
// another object, of that object too. A receiver whose object was switched off or destroyed
// earlier in the dispatch hears nothing; neither does anyone once either collider is destroyed.
void DeliverSide(const ContactEvent& e, bool sideA) {
  // References are resolved at delivery, since a hook run for an earlier event may have destroyed
  // a collider.
  Collider2D* self = (sideA ? e.a : e.b).Get();
  Collider2D* other = (sideA ? e.b : e.a).Get();
  if (!self || !other) return;
  Collision2D collision;
  if (!e.trigger) CollisionFill::Fill(collision, e, self, other, sideA);
  Rigidbody2D* selfRb = (sideA ? e.rbA : e.rbB).Get();
  GameObject* targets[2] = {self->gameObject(), nullptr};
  if (selfRb && selfRb->gameObject() != targets[0]) targets[1] = selfRb->gameObject();
  for (GameObject* go : targets) {
    if (!go || !go->activeInHierarchy()) continue;
    const auto receivers = go->GetComponents<Behaviour>();
    for (Behaviour* r : receivers) {
      // Repeated before each call because the previous hook may have destroyed a collider or a
      // later receiver, or switched the object off.
      if (!self->IsAlive() || !other->IsAlive()) return;
      if (!go->activeInHierarchy()) break;
      if (r->IsAlive()) Call(e, r, other, collision);
    }
  }
}

bool Listens(const Component* c) { return c && c->gameObject()->hasContactStayReceivers(); }

// Most contacts have nobody on either side listening for "stay"; they raise nothing.
bool HasStayReceiver(const ContactRecord& r) {
  // Covers the same objects DeliverSide can call: those of both colliders and of both rigidbodies.
  return Listens(r.a.Get()) || Listens(r.b.Get()) || Listens(r.rbA.Get()) || Listens(r.rbB.Get());
}

}  // namespace

bool PhysicsWorld::Callbacks::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (!a || !b) return true;
  const int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
  // Tests one bit in A's row: for layers 3 and 5, bit 5 of ignore[3]. B's row is not read, so the
  // matrix must be kept symmetric, and layers must stay within 0..31.
  return (s_.ignore[static_cast<size_t>(la)] & (1u << lb)) == 0;
}

void PhysicsWorld::Callbacks::BeginContact(b2Contact* c) {
  // One sensor is enough to make the contact a trigger for both sides.
  const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
  ContactRecord rec{ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()),
                    RigidbodyOf(c->GetFixtureA()->GetBody()), RigidbodyOf(c->GetFixtureB()->GetBody()),
                    trigger, c, s_.step};
  // Box2D can reuse a contact's address after destroying it, so records are keyed by a fresh
  // number instead.
  const uint64_t seq = s_.nextSeq++;
  s_.seqOf[c] = seq;
  // Must come before the record is moved into the active map below, since the event copies its
  // references.
  s_.pending.push_back({ContactKind::Enter, trigger, rec.a, rec.b, rec.rbA, rec.rbB, Snapshot(c, !trigger)});
  s_.active.emplace(seq, std::move(rec));
}

void PhysicsWorld::Callbacks::EndContact(b2Contact* c) {
  const auto it = s_.seqOf.find(c);
  if (it == s_.seqOf.end()) return;
  const auto rec = s_.active.find(it->second);
  const ContactRecord& r = rec->second;
  // Queued before the erase, because r refers into the record being removed.
  s_.pending.push_back({ContactKind::Exit, r.trigger, r.a, r.b, r.rbA, r.rbB, Snapshot(c, false)});
  s_.active.erase(rec);
  s_.seqOf.erase(it);
}

void PhysicsWorld::Dispatch() {
  std::vector<ContactEvent> events;
  // Emptying the queue first means events raised by hooks wait for the next Dispatch and cannot
  // grow the list being walked.
  events.swap(s_->pending);
  // Stay events are gathered before any hook runs, since a hook may end contacts and so change the
  // active map. A contact begun in step 7 gets only its enter in that step and its first stay in
  // step 8.
  for (auto& [seq, r] : s_->active)
    if (r.beganInStep != s_->step && HasStayReceiver(r))
      events.push_back({ContactKind::Stay, r.trigger, r.a, r.b, r.rbA, r.rbB,
                        r.contact ? Snapshot(r.contact, !r.trigger) : ContactSnapshot{}});
  for (const auto& e : events) {
    DeliverSide(e, true);
    DeliverSide(e, false);
  }
}

}  // namespace engine
