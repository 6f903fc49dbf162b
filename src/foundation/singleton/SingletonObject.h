#pragma once
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "foundation/singleton/TypeName.h"

// A manager created by code on first use, living on an engine object of its own that is kept
// across scene changes. A copy placed in a scene destroys itself on its first frame.
// Ins() must not be asked for the own type inside Awake/OnEnable: they run during the creation.
template <typename T>
class SingletonObject : public engine::Behaviour {
 public:
  // Set once the registered instance is destroyed (app shut-down); Ins() then refuses to create.
  static inline bool ApplicationIsQuitting = false;

  static T* Ins();
  void TryInitilize();

  // First frame: keeps the registered instance, destroys any other copy.
  void Start() override;
  void OnDestroy() final;

 protected:
  // One-time initialisation of the instance, after it was created and registered.
  virtual void OnCreate() {}

 private:
  static void RegisterReset();

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline std::map<std::type_index, engine::Ref<T>> _singletonObjects;
  static inline bool resetRegistered = false;

  bool _isInitilized = false;
  bool _isSceneObjectDestroyed = false;
};

template <typename T>
void SingletonObject<T>::RegisterReset() {
  if (resetRegistered) return;
  resetRegistered = true;
  engine::StaticReset::Add([] {
    ApplicationIsQuitting = false;
    _instance.Reset();
    _singletonObjects.clear();
  });
}

template <typename T>
T* SingletonObject<T>::Ins() {
  RegisterReset();
  if (ApplicationIsQuitting) {
    engine::Debug::LogWarning("[Singleton] Instance '" + FullTypeName<T>() +
                              "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard guard(_lock);
  if (_instance) return _instance.Get();
  auto it = _singletonObjects.find(std::type_index(typeid(T)));
  if (it != _singletonObjects.end() && it->second) {
    _instance = it->second;
    _instance->TryInitilize();
    return _instance.Get();
  }
  // Created on first use even inside a layout build: the service must be awake when returned.
  const int deferred = engine::World::SuspendDeferredWake();
  auto* go = engine::GameObject::Create();
  T* component = go->AddComponent<T>();
  engine::World::ResumeDeferredWake(deferred);
  _instance = component;
  go->set_name("(singleton) " + FullTypeName<T>());
  engine::DontDestroyOnLoad(go);
  _singletonObjects[std::type_index(typeid(T))] = _instance;
  component->TryInitilize();
  return _instance.Get();
}

template <typename T>
void SingletonObject<T>::TryInitilize() {
  if (_isInitilized) return;
  _isInitilized = true;
  OnCreate();
}

template <typename T>
void SingletonObject<T>::Start() {
  auto it = _singletonObjects.find(std::type_index(typeid(T)));
  if (it != _singletonObjects.end() && it->second.Get() == static_cast<T*>(this)) return;
  _isSceneObjectDestroyed = true;
  engine::Destroy(gameObject());
}

template <typename T>
void SingletonObject<T>::OnDestroy() {
  if (!_isSceneObjectDestroyed) ApplicationIsQuitting = true;
}
