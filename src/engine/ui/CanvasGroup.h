#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: alpha multiplies into every graphic below it; interactable and
// blocksRaycasts off also hold for everything below (unless a lower group ignores its parents).
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the enabled groups' alpha on the object and above it.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsBlockRaycasts(const GameObject* go);
};

}  // namespace engine
