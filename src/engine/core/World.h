#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Behaviour;

// Owns every game object and runs the lifecycle passes. One world per process; a new Engine
// clears it.
class World {
 public:
  static GameObject* NewObject(const std::string& name, bool ui, GameObject* parent);
  static void Attach(GameObject* go, std::unique_ptr<Component> c);
  static void SetActive(GameObject* go, bool value);
  static void SetEnabled(Behaviour* b, bool value);
  static void Destroy(GameObject* go);
  static void Destroy(Component* c);
  static void DontDestroyOnLoad(GameObject* go);
  static void SetParent(GameObject* child, GameObject* parent);

  // While deferred, Awake/OnEnable of new components wait until the outermost EndDeferredWake,
  // so a layout can build a whole tree and fill fields before anything wakes.
  static void BeginDeferredWake();
  static void EndDeferredWake();
  // Lets code that must wake an object at once (a singleton created on first use inside a layout
  // build) step out of a deferral; Resume restores it.
  static int SuspendDeferredWake();
  static void ResumeDeferredWake(int depth);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void BroadcastPause(bool paused);
  static void BroadcastQuit();
  // Frees what was destroyed this frame.
  static void EndOfFrame();
  // Destroys every object of a scene (hooks run) and frees them.
  static void DestroyScene(int sceneHandle);
  // Destroys everything (hooks run) and clears the world.
  static void Shutdown();

  static int activeScene();
  static void setActiveScene(int handle);

  // Counts changes to the hierarchy and its parts (objects, components, parents, enabled flags)
  // and whatever a caller notes, so that results computed from them can be kept until it moves.
  static uint64_t changeCount();
  static void NoteChange();

  static const std::vector<GameObject*>& Objects();  // live and dead-this-frame, in creation order
  static const std::vector<Component*>& Components();
  static size_t LiveObjectCount();

  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // One component of a queried type with its view as that type (an interface may sit at
  // another address).
  struct Registered {
    Component* component;
    void* typed;
  };

 private:
  // The components of one queried type, in creation order. Built on the first query, then kept up
  // to date as components are attached and freed.
  using Caster = void* (*)(Component*);
  static const std::vector<Registered>& RegistryOf(Caster cast);
  template <typename T>
  static const std::vector<Registered>& RegistryOf() {
    static const std::vector<Registered>* registry =
        &RegistryOf([](Component* c) -> void* { return dynamic_cast<T*>(c); });
    return *registry;
  }
  static void Register(Component* c);
  static bool Usable(const Component* c, bool includeInactive);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline bool World::Usable(const Component* c, bool includeInactive) {
  return c->IsAlive() && (includeInactive || c->gameObject()->activeInHierarchy());
}
template <typename T>
T* World::FindObjectOfType(bool includeInactive) {
  for (const auto& r : RegistryOf<T>())
    if (Usable(r.component, includeInactive)) return static_cast<T*>(r.typed);
  return nullptr;
}
template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (const auto& r : RegistryOf<T>())
    if (Usable(r.component, includeInactive)) out.push_back(static_cast<T*>(r.typed));
  return out;
}

// The first active component of type T in the loaded scenes and kept objects, in creation order.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::FindObjectsOfType<T>(includeInactive);
}
}  // namespace engine
