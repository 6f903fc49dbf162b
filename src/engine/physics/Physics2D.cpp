/*
 * Forwards settings and queries to the PhysicsWorld returned by Get, and reduces lists to one
 * result where the caller wants one. Single results are the front of the returned list, so they
 * depend on the order the world gives its hits. Line casts become ray casts along the difference
 * of their end points.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit2D::transform() const {
  auto* c = collider.Get();
  return c ? c->transform() : nullptr;
}

// The body is looked up at the time of this call, not stored with the hit, so it can differ from
// the one attached when the ray was cast.
Rigidbody2D* RaycastHit2D::rigidbody() const {
  auto* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics2D::SetLayerPriority(int layer, int priority) { PhysicsWorld::Get().SetLayerPriority(layer, priority); }
int Physics2D::GetLayerPriority(int layer) { return PhysicsWorld::Get().GetLayerPriority(layer); }
Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::set_gravity(Vector2 g) { PhysicsWorld::Get().set_gravity(g); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  return PhysicsWorld::Get().OverlapCircle(point, radius, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  // The whole list is built even though one entry is used, so this costs no less than
  // OverlapCircleAll.
  const auto all = OverlapCircleAll(point, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  const auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return PhysicsWorld::Get().OverlapPoint(point, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  // The last argument is false here and true in RaycastAll; an empty list becomes a default hit,
  // which tests false.
  auto hits = PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  // The direction is not normalised here: from (1, 1) to (4, 5) it is (3, 4) with distance 5.
  // Equal end points give zero for both, which makes the cast a point pick.
  const Vector2 d = end - start;
  return Raycast(start, d, d.magnitude(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
  const Vector2 d = end - start;
  return RaycastAll(start, d, d.magnitude(), layerMask);
}

}  // namespace engine
