#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

// Copies of a live template object. The engine builds objects only through builders, so a
// template remembers the builder that made it and a copy is built by that builder again (and
// remembers it too, so copies can be copied). An object built without a registered builder
// cannot be copied: asking for it logs an error and gives null.
class TemplateInstantiator {
 public:
  // Makes `tmpl` copyable by the builder.
  static void Register(engine::GameObject* tmpl, engine::Resources::PrefabBuilder builder);
  // Instantiates the prefab at the path and registers the result as a copyable template.
  static engine::GameObject* InstantiatePrefab(const std::string& path, engine::Transform* parent = nullptr);
  static bool CanCopy(const engine::GameObject* tmpl);
  // A copy under `parent` named "<template name>(Clone)", active when the template is active
  // itself; its components woke together when it was built.
  static engine::GameObject* Instantiate(const engine::GameObject* tmpl, engine::Transform* parent = nullptr);
  // The component of `copy` that stands where `part` stands on its own object (same type,
  // same rank among the components of that type).
  static engine::Component* Counterpart(const engine::Component* part, const engine::GameObject* copy);
};
