/*
 * Answers the world's spatial queries (circle, point, ray and single-collider tests) and keeps the
 * per-layer collision and priority settings. A query first brings Box2D up to date through Sync,
 * then gathers candidates from two places: the fixtures in Box2D's broad-phase and the query
 * triggers in s_->queries, which have no fixture. Candidates pass an exact shape test, and the
 * list queries also apply the layer mask. Results are sorted, so their order does not depend on
 * how Box2D walks its tree. Raycast builds on OverlapPoint for colliders around its origin.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsState.h"

namespace engine {
using namespace physics_internal;

namespace {
// The pick order of point queries: higher layer priority first, then the newer collider.
bool PickBefore(const Collider2D* x, const Collider2D* y, const std::array<int, 32>& priority) {
  // The layer indexes a 32-entry table unchecked, so it must be 0..31. Priorities start equal to
  // the layer number: layer 5 is picked before layer 2 until SetLayerPriority changes that.
  const int px = priority[static_cast<size_t>(x->gameObject()->layer())];
  const int py = priority[static_cast<size_t>(y->gameObject()->layer())];
  if (px != py) return px > py;
  return x->GetInstanceID() > y->GetInstanceID();
}

}  // namespace

// The layer as of the sync that every query runs first.
bool PhysicsWorld::InMask(const Collider2D* c, int mask) const {
  // Mask 5 (binary 101) takes layers 0 and 2: for layer 2, 5 >> 2 leaves 1, whose low bit is set.
  return ((static_cast<uint32_t>(mask) >> c->layer_) & 1u) != 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::LogError("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                    std::to_string(b));
    return;
  }
  // Both rows must be set, because QueryTrigger reads just the row of its own trigger's layer.
  auto set = [&](int x, int y) {
    auto& row = s_->ignore[static_cast<size_t>(x)];
    row = ignore ? (row | (1u << y)) : (row & ~(1u << y));
  };
  set(a, b);
  set(b, a);
  // Box2D keeps existing contacts until their fixtures are refiltered. Query triggers need nothing
  // here, as they read the table afresh at each step.
  for (auto* c : s_->colliders)
    if (c->fixture_) c->fixture_->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (s_->ignore[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void PhysicsWorld::SetLayerPriority(int layer, int priority) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("SetLayerPriority: layer must be 0..31, got " + std::to_string(layer));
    return;
  }
  s_->priority[static_cast<size_t>(layer)] = priority;
}

int PhysicsWorld::GetLayerPriority(int layer) const {
  return layer < 0 || layer > 31 ? 0 : s_->priority[static_cast<size_t>(layer)];
}

Vector2 PhysicsWorld::gravity() const { return V(s_->world.GetGravity()); }
void PhysicsWorld::set_gravity(Vector2 g) { s_->world.SetGravity(B(g)); }

namespace {
template <typename F>
class QueryCollector : public b2QueryCallback {
 public:
  explicit QueryCollector(F f) : f_(std::move(f)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    f_(fixture);
    return true;
  }

 private:
  F f_;
};

template <typename F>
void QueryBox(b2World& world, Vector2 lo, Vector2 hi, F f) {
  QueryCollector<F> cb(std::move(f));
  b2AABB box;
  box.lowerBound = B(lo);
  box.upperBound = B(hi);
  // Box2D compares its enlarged bounds with the box, so callers still have to test the exact
  // shape.
  world.QueryAABB(&cb, box);
}

void SortByCreation(std::vector<Collider2D*>& v) {
  // Equal pointers share an ID and end up side by side, which std::unique needs to drop the
  // duplicates.
  std::sort(v.begin(), v.end(), [](auto* x, auto* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  v.erase(std::unique(v.begin(), v.end()), v.end());
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 point, float radius, int mask) {
  Sync();
  std::vector<Collider2D*> out;
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius)) return out;
  // A negative radius counts as 0, which also keeps the query box from turning inside out.
  radius = std::max(0.0f, radius);
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform xf(B(point), b2Rot(0));
  const Vector2 r{radius, radius};
  QueryBox(s_->world, point - r, point + r, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (InMask(c, mask) && b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
      out.push_back(c);
  });
  // A disabled body's fixtures leave the broad-phase by themselves; query triggers are not in it,
  // so the enabled check is made by hand.
  for (const auto& q : s_->queries)
    if (InMask(q->trigger, mask) && q->body->IsEnabled() &&
        b2TestOverlap(&circle, 0, q->shape(), 0, xf, q->body->GetTransform()))
      out.push_back(q->trigger);
  SortByCreation(out);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vector2 point, int mask) {
  Sync();
  std::vector<Collider2D*> out;
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return out;
  // The margin only gives the broad-phase box some area; TestPoint decides on the exact point.
  const Vector2 e{1e-4f, 1e-4f};
  QueryBox(s_->world, point - e, point + e, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (InMask(c, mask) && f->TestPoint(B(point))) out.push_back(c);
  });
  for (const auto& q : s_->queries)
    if (InMask(q->trigger, mask) && q->body->IsEnabled() && q->shape()->TestPoint(q->body->GetTransform(), B(point)))
      out.push_back(q->trigger);
  std::sort(out.begin(), out.end(), [&](auto* x, auto* y) { return PickBefore(x, y, s_->priority); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

namespace {
class RayCollector : public b2RayCastCallback {
 public:
  // accept is kept by reference and must outlive the collector.
  RayCollector(const std::function<bool(Collider2D*)>& accept, bool all) : accept_(accept), all_(all) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!accept_(c)) return -1;  // filtered out: the ray goes on unclipped
    hits.push_back({c, V(point), V(normal), fraction});
    // Returning the fraction clips the ray there, so later hits can only be as near or nearer; 1
    // keeps its full length. Hits at 0.6 and then 0.3 are both recorded, and Raycast's sort puts
    // 0.3 first.
    return all_ ? 1.0f : fraction;
  }
  struct Hit {
    Collider2D* collider;
    Vector2 point, normal;
    float fraction;
  };
  std::vector<Hit> hits;

 private:
  const std::function<bool(Collider2D*)>& accept_;
  bool all_;
};
}  // namespace

std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int mask,
                                                bool all) {
  std::vector<RaycastHit2D> out;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return out;
  Vector2 dir = direction.normalized();
  if (!std::isfinite(dir.x) || !std::isfinite(dir.y)) dir = {};
  // A NaN distance fails the comparison and gives 0; an infinite one is cut to MaxCastLength, so
  // the ray's end stays finite.
  const float length = distance > 0 ? std::min(distance, Physics2D::MaxCastLength) : 0.0f;
  // Colliders around the origin come first, at distance 0 (a ray starting inside a shape
  // reports that shape, as a pick would).
  const auto inside = OverlapPoint(origin, mask);
  for (auto* c : inside) {
    out.push_back({c, origin, -dir, 0, 0});
    if (!all) return out;
  }
  if (dir == Vector2{} || length == 0) return out;
  const std::function<bool(Collider2D*)> accept = [&](Collider2D* c) {
    // Colliders around the origin are already in the result, so the cast must not add them again.
    return InMask(c, mask) && std::find(inside.begin(), inside.end(), c) == inside.end();
  };
  RayCollector rays(accept, all);
  s_->world.RayCast(&rays, B(origin), B(origin + dir * length));
  auto& hits = rays.hits;
  for (const auto& q : s_->queries) {
    if (!q->body->IsEnabled() || !accept(q->trigger)) continue;
    // Query triggers are tested against the whole ray, even past a nearer fixture hit; the sort
    // settles which comes first.
    b2RayCastInput in{B(origin), B(origin + dir * length), 1.0f};
    b2RayCastOutput hit;
    if (q->shape()->RayCast(&hit, in, q->body->GetTransform(), 0))
      hits.push_back({q->trigger, V(in.p1 + hit.fraction * (in.p2 - in.p1)), V(hit.normal), hit.fraction});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    // Ties go to the older collider, unlike the pick order at the origin.
    return x.collider->GetInstanceID() < y.collider->GetInstanceID();
  });
  if (!all && hits.size() > 1) hits.resize(1);
  // The fraction is of the clamped length: 0.25 of a length of 20 gives distance 5.
  for (const auto& h : hits) out.push_back({h.collider, h.point, h.normal, h.fraction * length, h.fraction});
  return out;
}

bool PhysicsWorld::ColliderContains(const Collider2D& c, Vector2 point) {
  Sync();
  // A collider has a query state or a fixture, not both; one with neither contains no point.
  // TestPoint ignores whether the body is enabled, hence the explicit checks.
  if (const QueryTriggerState* q = c.query_)
    return q->body->IsEnabled() && q->shape()->TestPoint(q->body->GetTransform(), B(point));
  return c.fixture_ && c.fixture_->GetBody()->IsEnabled() && c.fixture_->TestPoint(B(point));
}

}  // namespace engine
