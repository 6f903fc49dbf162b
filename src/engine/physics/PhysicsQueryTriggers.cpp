// Query triggers: before each step each one asks the broad-phase what its shape overlaps, under
// the rules Box2D applies to its own trigger contacts, and records the touches that began or
// ended as contact events, as Box2D's contact update at the start of the step would.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
using namespace physics_internal;

namespace {

// Box2D pairs two bodies only when at least one of them is dynamic.
bool CanTouch(const b2Body* a, const b2Body* b) {
  return a != b && (a->GetType() == b2_dynamicBody || b->GetType() == b2_dynamicBody);
}

template <typename F>
class FixtureVisitor : public b2QueryCallback {
 public:
  explicit FixtureVisitor(F& f) : f_(f) {}
  bool ReportFixture(b2Fixture* fixture) override {
    f_(fixture);
    return true;
  }

 private:
  F& f_;
};

bool Older(const Collider2D* x, const Collider2D* y) { return x->GetInstanceID() < y->GetInstanceID(); }

}  // namespace

void PhysicsWorld::QueryTriggers() {
  for (auto& q : s_->queries) QueryTrigger(*q);
}

void PhysicsWorld::QueryTrigger(QueryTriggerState& q) {
  Collider2D* c = q.trigger;
  b2Body* body = q.body;
  std::vector<Collider2D*> found;
  if (body->IsEnabled()) {
    const b2Transform& xf = body->GetTransform();
    const b2Shape* shape = q.shape();
    const uint32_t ignored = s_->ignore[static_cast<size_t>(c->layer_)];
    auto visit = [&](b2Fixture* g) {
      Collider2D* o = ColliderOf(g);
      if (!o || (ignored & (1u << o->layer_)) || !CanTouch(body, g->GetBody())) return;
      if (b2TestOverlap(shape, 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform())) found.push_back(o);
    };
    b2AABB box;
    shape->ComputeAABB(&box, xf, 0);
    FixtureVisitor visitor(visit);
    s_->world.QueryAABB(&visitor, box);
    std::sort(found.begin(), found.end(), Older);
  }
  // Ended touches first, in the order they began; then the new ones, oldest collider first.
  std::erase_if(q.touches, [&](const QueryTouch& t) {
    if (std::binary_search(found.begin(), found.end(), t.other, Older)) return false;
    const auto rec = s_->active.find(t.seq);
    const ContactRecord& r = rec->second;
    s_->pending.push_back({ContactKind::Exit, true, r.a, r.b, r.rbA, r.rbB, {}});
    s_->active.erase(rec);
    --t.other->queryTouches_;
    return true;
  });
  for (Collider2D* o : found) {
    if (std::any_of(q.touches.begin(), q.touches.end(), [&](const QueryTouch& t) { return t.other == o; })) continue;
    const uint64_t seq = s_->nextSeq++;
    ContactRecord rec{c, o, RigidbodyOf(body), RigidbodyOf(o->fixture_->GetBody()), true, nullptr, s_->step};
    s_->pending.push_back({ContactKind::Enter, true, rec.a, rec.b, rec.rbA, rec.rbB, {}});
    s_->active.emplace(seq, std::move(rec));
    q.touches.push_back({o, seq});
    ++o->queryTouches_;
  }
}

// A query trigger or a fixture that goes ends its query touches at once, as Box2D ends a
// destroyed fixture's contacts: recorded as exits, in the order the touches began.
void PhysicsWorld::EndQueryTouches(Collider2D* c) {
  std::vector<std::pair<uint64_t, QueryTriggerState*>> ended;
  if (c->query_) {
    for (const QueryTouch& t : c->query_->touches) {
      ended.push_back({t.seq, nullptr});
      --t.other->queryTouches_;
    }
    c->query_->touches.clear();
  }
  if (c->queryTouches_ > 0) {
    for (auto& q : s_->queries)
      for (const QueryTouch& t : q->touches)
        if (t.other == c) ended.push_back({t.seq, q.get()});
    c->queryTouches_ = 0;
  }
  std::sort(ended.begin(), ended.end());
  for (const auto& [endedSeq, q] : ended) {
    const auto seq = endedSeq;  // a lambda may not capture a structured binding on every compiler we build with
    const auto rec = s_->active.find(seq);
    const ContactRecord& r = rec->second;
    s_->pending.push_back({ContactKind::Exit, true, r.a, r.b, r.rbA, r.rbB, {}});
    s_->active.erase(rec);
    if (q) std::erase_if(q->touches, [&](const QueryTouch& t) { return t.seq == seq; });
  }
}

}  // namespace engine
