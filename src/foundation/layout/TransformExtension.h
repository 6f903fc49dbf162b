#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Debug rays, component collection below a hierarchy's root, and resetting a transform.
struct TransformExtension {
  // Debug lines belong to an editor's scene view; the game has none, so nothing is drawn.
  static void DebugRay(const engine::Transform* value, engine::Vector3 normal, engine::Color color);
  static void DebugRay(const engine::Transform* value, engine::Vector3 normal, engine::Color color, float duration);

  // Every T on the active objects below the root of obj's hierarchy, the root itself excluded:
  // for each child of the root in order, depth-first.
  template <typename T>
  static std::vector<T*> GetComponentWithoutRoot(const engine::Transform* obj) {
    std::vector<T*> out;
    const engine::Transform* root = obj->root();
    for (int i = 0; i < root->childCount(); ++i)
      for (T* t : root->GetChild(i)->gameObject()->template GetComponentsInChildren<T>()) out.push_back(t);
    return out;
  }

  // Local rotation none, local position 0, local scale 1; returns obj.
  static engine::Transform* ResetTransform(engine::Transform* obj);
};
