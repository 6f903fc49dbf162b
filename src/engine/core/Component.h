#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
namespace detail {
template <typename T>
T* ComponentCast(Component* c);
}

// Anything attached to a game object. Owned by its game object; freed at the end of the frame
// in which it (or its object) was destroyed.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;
  const std::string& name() const;

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  friend struct HookCaller;
  template <typename T>
  friend T* detail::ComponentCast(Component* c);
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // itself, when it is a behaviour (set as it is attached)
};

// A component with lifecycle hooks and routines. The hooks run on the main thread, guarded:
// an exception ends only that call.
//   Awake      once, when the component first becomes part of an active hierarchy
//              (inside AddComponent / Instantiate / SetActive(true) / scene build).
//   OnEnable   each time it becomes active and enabled, right after Awake the first time.
//   Start      once, at the start of the first frame in which it is enabled, before Updates.
//   Update / LateUpdate   every frame while active and enabled.
//   OnDisable  when it stops being active and enabled (also before OnDestroy).
//   OnDestroy  when destroyed, if Awake ran.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  // Runs the routine's first step inside this call. Fails (logged, empty handle) when the
  // object is inactive.
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(std::shared_ptr<IEnumerator> routine);
  void StopCoroutine(const Coroutine& handle);
  // Stops this component's routines whose outermost sequence is the given one.
  void StopCoroutine(const std::shared_ptr<IEnumerator>& routine);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

  // The per-frame and per-step hooks a behaviour type overrides; the engine calls only those.
  enum Hooks : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kContactStayHooks = 4, kAllHooks = 7 };
  template <typename T>
  static constexpr uint8_t HooksOf() {
    uint8_t h = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) h |= kUpdateHook;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) h |= kLateUpdateHook;
    if (!std::is_same_v<decltype(&T::OnTriggerStay2D), void (Behaviour::*)(Collider2D*)> ||
        !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Behaviour::*)(const Collision2D&)>)
      h |= kContactStayHooks;
    return h;
  }
  uint8_t hooks() const { return hooks_; }

 private:
  friend class World;
  friend class GameObject;
  friend struct HookCaller;
  friend class CoroutineRunner;
  uint8_t hooks_ = kAllHooks;
  bool startedRoutine_ = false;  // stopping the routines of one that never ran any is free
  bool awaitingStart_ = false;  // in the world's list of enabled behaviours not yet started
  uint64_t order_ = 0;          // creation order in the world
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
};

}  // namespace engine
