/*
 * Scene lookups and state changes for game objects, with creation, attachment, activation and
 * destruction handed on to World. Lookups scan World::Objects() in its order and accept active
 * objects only, so with several matches that order decides which one is returned. The
 * active-in-hierarchy flag is kept on every object rather than worked out on demand, so it has to
 * be pushed down the tree when it changes.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(const std::string& name, bool /*ui*/) { set_name(name); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return World::NewObject(name, false, parent ? parent->gameObject() : nullptr);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
  return World::NewObject(name, true, parent ? parent->gameObject() : nullptr);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::set_layer(int l) {
  // Clamped before the comparison, so asking for 40 on an object already at 31 counts as no change
  // and does not touch physics.
  const int layer = l < 0 ? 0 : (l > 31 ? 31 : l);
  if (layer == layer_) return;
  layer_ = layer;
  Transform::TouchPhysics();  // colliders filter by layer
}

// Reads the parent's kept flag, so the parent must be up to date first; the recursion ensures this
// by storing its own value before visiting the children.
void GameObject::RefreshHierarchyActive() {
  const bool now = activeSelf_ && (!parent_ || parent_->hierarchyActive_);
  // The subtree below already agrees with the old value.
  if (now == hierarchyActive_) return;
  hierarchyActive_ = now;
  for (auto* c : children_) c->RefreshHierarchyActive();
}

void GameObject::SetActive(bool value) { World::SetActive(this, value); }

void GameObject::Attach(std::unique_ptr<Component> c) { World::Attach(this, std::move(c)); }

namespace {
// Empty parts are dropped: "/A//B/" gives A and B, so the leading slash has to be tested
// separately.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Compares from the last part up through the parents. "A/B" matches a B directly under any A; when
// rooted, that A must also have no parent.
bool MatchesUpward(const GameObject* g, const std::vector<std::string>& parts, bool rooted) {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!g || g->name() != *it) return false;
    g = g->parent();
  }
  return !rooted || g == nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& path) {
  const auto parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  const bool rooted = !path.empty() && path[0] == '/';
  for (auto* g : World::Objects())
    if (g->activeInHierarchy() && MatchesUpward(g, parts, rooted)) return g;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (auto* g : World::Objects())
    if (g->activeInHierarchy() && g->tag_ == tag) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto* g : World::Objects())
    if (g->activeInHierarchy() && g->tag_ == tag) out.push_back(g);
  return out;
}

void Destroy(GameObject* obj) { World::Destroy(obj); }
void Destroy(Component* c) { World::Destroy(c); }
void DontDestroyOnLoad(GameObject* obj) { World::DontDestroyOnLoad(obj); }

}  // namespace engine
