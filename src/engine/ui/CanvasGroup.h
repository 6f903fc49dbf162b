#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

class GameObject;

// A group flag that reads like a bool; setting it tells the world, so the widgets below that
// keep their interaction state recompute it.
class GroupFlag {
 public:
  GroupFlag(bool v) : v_(v) {}  // NOLINT: assigned and read like the bool it holds
  GroupFlag(const GroupFlag&) = default;
  GroupFlag& operator=(bool v) {
    if (v != v_) {
      v_ = v;
      World::NoteChange();
    }
    return *this;
  }
  GroupFlag& operator=(const GroupFlag& o) { return *this = o.v_; }
  operator bool() const { return v_; }  // NOLINT

 private:
  bool v_;
};

// Fades and locks a whole subtree: alpha multiplies into every graphic below it; interactable and
// blocksRaycasts off also hold for everything below (unless a lower group ignores its parents).
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  GroupFlag interactable = true;
  bool blocksRaycasts = true;
  GroupFlag ignoreParentGroups = false;

  // The product of the enabled groups' alpha on the object and above it.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsBlockRaycasts(const GameObject* go);
};

}  // namespace engine
