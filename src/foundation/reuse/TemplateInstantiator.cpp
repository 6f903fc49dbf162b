/*
 * Copies an object by running its builder again instead of cloning its fields, with a map from
 * instance id to builder as the shared state. Of the template's current state only the name and
 * its own active flag are carried over. Each copy is registered under its own id, so it can serve
 * as a template in turn.
 */
#include "foundation/reuse/TemplateInstantiator.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace {
// Builders by the template object's instance id; emptied with every new engine.
std::unordered_map<int, engine::Resources::PrefabBuilder>& Builders() {
  static std::unordered_map<int, engine::Resources::PrefabBuilder> builders;
  // A static initialiser runs once, so the clearing callback is added a single time, on first use.
  static const bool reset = (engine::StaticReset::Add([] { builders.clear(); }), true);
  (void)reset;
  return builders;
}
}  // namespace

void TemplateInstantiator::Register(engine::GameObject* tmpl, engine::Resources::PrefabBuilder builder) {
  if (!engine::IsAlive(tmpl) || !builder) return;
  Builders()[tmpl->GetInstanceID()] = std::move(builder);
}

engine::GameObject* TemplateInstantiator::InstantiatePrefab(const std::string& path, engine::Transform* parent) {
  auto* go = engine::Resources::Instantiate(path, parent);
  // The path is captured by value because the builder outlives this call.
  if (go) Register(go, [path](engine::Transform* p) { return engine::Resources::Instantiate(path, p); });
  return go;
}

bool TemplateInstantiator::CanCopy(const engine::GameObject* tmpl) {
  return engine::IsAlive(tmpl) && Builders().count(tmpl->GetInstanceID()) != 0;
}

engine::GameObject* TemplateInstantiator::Instantiate(const engine::GameObject* tmpl, engine::Transform* parent) {
  if (!engine::IsAlive(tmpl)) {
    engine::Debug::LogError("Instantiate: the template object has been destroyed");
    return nullptr;
  }
  auto it = Builders().find(tmpl->GetInstanceID());
  if (it == Builders().end()) {
    engine::Debug::LogError("Instantiate: '" + tmpl->name() + "' was not built by a registered builder and cannot be copied");
    return nullptr;
  }
  // Copied out of the map because the builder may register objects while it runs, and an insert
  // that rehashes would invalidate the iterator.
  auto builder = it->second;
  auto* copy = engine::BuildDeferred([&] { return builder(parent); });
  if (!copy) return nullptr;
  copy->set_name(tmpl->name() + "(Clone)");
  Register(copy, builder);
  if (!tmpl->activeSelf()) copy->SetActive(false);
  return copy;
}

// Types are compared exactly, so derived classes do not count. For the second component of a type,
// rank is 1; the copy's first match lowers it to 0 and the second is returned. Null when the copy
// has too few.
engine::Component* TemplateInstantiator::Counterpart(const engine::Component* part, const engine::GameObject* copy) {
  if (!part || !copy) return nullptr;
  if (part == part->transform()) return copy->transform();
  int rank = 0;
  for (auto* c : part->gameObject()->GetComponents<engine::Component>()) {
    if (c == part) break;
    if (typeid(*c) == typeid(*part)) ++rank;
  }
  for (auto* c : copy->GetComponents<engine::Component>())
    if (typeid(*c) == typeid(*part) && rank-- == 0) return c;
  return nullptr;
}
