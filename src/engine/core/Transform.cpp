/*
 * Converts between local and world space by walking the parent chain on each call; no world pose
 * is cached, so a read costs the depth of the hierarchy and a write ends up in the local fields.
 * Writes that may matter to physics bump a shared counter, filtered by marks that WatchForPhysics
 * and SetParent push up to the ancestors. Parent and child links are read from the game object,
 * and reparenting goes through World.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Most levels of a hierarchy stand unturned; they need no sine and cosine.
Vector3 Rotate(Vector3 v, float deg) {
  if (deg == 0) return v;
  const float r = deg * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
  auto* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

// Scales, turns, then shifts, and hands the result to the parent, which does the same. With scale
// 2, rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), (0, 2) and then (5,
// 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = Vector3::Scale(local, localScale_);
  p = Rotate(p, localEuler_.z) + localPosition_;
  if (auto* par = parent()) return par->TransformPoint(p);
  return p;
}

// Undoes TransformPoint in reverse: the outermost parent first, then this transform's shift, turn
// and scale. An axis scaled to zero has no inverse and yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = world;
  if (auto* par = parent()) p = par->InverseTransformPoint(world);
  p = Rotate(p - localPosition_, -localEuler_.z);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0,
          localScale_.z != 0 ? p.z / localScale_.z : 0};
}

Vector3 Transform::TransformDirection(Vector3 dir) const { return Rotate(dir, rotationZ()); }

Vector3 Transform::position() const {
  if (auto* par = parent()) return par->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::set_position(Vector3 p) {
  if (auto* par = parent())
    set_localPosition(par->InverseTransformPoint(p));
  else
    set_localPosition(p);
}

// The sum is not wrapped: 350 under a parent at 20 reads as 370.
float Transform::rotationZ() const {
  float z = localEuler_.z;
  for (auto* par = parent(); par; par = par->parent()) z += par->localEuler_.z;
  return z;
}

void Transform::set_rotationZ(float deg) {
  const float parentZ = parent() ? parent()->rotationZ() : 0.0f;
  localEuler_.z = deg - parentZ;
  Moved();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (auto* par = parent(); par; par = par->parent()) s = Vector3::Scale(s, par->localScale_);
  return s;
}

Vector3 Transform::up() const { return Rotate({0, 1, 0}, rotationZ()); }
Vector3 Transform::right() const { return Rotate({1, 0, 0}, rotationZ()); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // The world pose derives from the parent chain, so it has to be read before the link changes.
  const Vector3 worldPos = position();
  const float worldRot = rotationZ();
  const Vector3 worldScale = lossyScale();
  World::SetParent(gameObject(), newParent ? newParent->gameObject() : nullptr);
  // The new ancestors need the marks, or their later moves would go uncounted. The explicit touch
  // covers a reparenting that keeps the local values and so never reaches Moved().
  if (carriesPhysics_) {
    if (newParent) {
      if (carriesBody_ && newParent->BodyAtOrAbove()) bodiesNest_ = true;
      newParent->MarkUp(carriesBody_);
    }
    TouchPhysics();
  }
  if (worldPositionStays) {
    set_position(worldPos);
    set_rotationZ(worldRot);
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5; on an axis where the
    // parent is 0 the world value is kept.
    const Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
}

bool Transform::BodyAtOrAbove() const {
  for (const Transform* t = this; t; t = t->parent())
    if (t->bodyHere_) return true;
  return false;
}

void Transform::WatchForPhysics(bool body) {
  if (body) {
    // Tested before bodyHere_ is set, because BodyAtOrAbove starts at this transform and a lone
    // body would otherwise count as nested.
    if (carriesBody_ || BodyAtOrAbove()) bodiesNest_ = true;
    bodyHere_ = true;
  }
  MarkUp(body);
}

void Transform::MarkUp(bool body) {
  // A marked transform's parents are marked already.
  for (Transform* t = this; t && !(t->carriesPhysics_ && (t->carriesBody_ || !body)); t = t->parent()) {
    // The walk ends at the first transform that already has the marks asked for. A chain marked
    // for colliders alone is walked again when a body arrives, to add carriesBody_.
    t->carriesPhysics_ = true;
    t->carriesBody_ = t->carriesBody_ || body;
  }
}

// Every transform of the last engine is gone with it.
const bool Transform::nestReset_ = (StaticReset::Add([] { bodiesNest_ = false; }), true);

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& kids = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
  return kids[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  auto* p = gameObject()->parent();
  if (!p) return 0;
  const auto& kids = p->children();
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i] == gameObject()) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* p = gameObject()->parent();
  if (!p) return;
  auto& kids = p->children_;
  std::erase(kids, gameObject());
  // Clamped after the removal, so the highest index means the end: moving A to 2 in A, B, C leaves
  // B, C and gives B, C, A.
  index = std::max(0, std::min(index, static_cast<int>(kids.size())));
  kids.insert(kids.begin() + index, gameObject());
}

void Transform::SetAsLastSibling() {
  auto* p = gameObject()->parent();
  if (p) SetSiblingIndex(static_cast<int>(p->children().size()));
}

// Empty parts are skipped, so "/a//b" equals "a/b" and an empty path returns this transform. Each
// part takes the first live match without backtracking: a second child of the same name is not
// tried when the first lacks the rest.
Transform* Transform::Find(const std::string& path) const {
  std::istringstream in(path);
  std::string part;
  const Transform* cur = this;
  while (std::getline(in, part, '/')) {
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (auto* c : cur->gameObject()->children())
      if (c->IsAlive() && c->name() == part) {
        next = c->transform();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

}  // namespace engine
