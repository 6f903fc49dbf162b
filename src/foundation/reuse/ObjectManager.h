#pragma once
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/Error.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/singleton/SingletonObject.h"

// The second pool: engine objects keyed by the template they were made from (the template's
// instance id), apart from the tag-keyed ObjectPooler. Pop an object of a template (a copy is
// made when none is free), push it back when done. Kept across scene changes; a free object
// destroyed with its scene is skipped at the next pop. Templates are copied through
// TemplateInstantiator, so they must come from a registered builder.
class ObjectManager : public SingletonObject<ObjectManager> {
 public:
  // The free and handed-out objects of one template.
  class PoolCollection {
   public:
    enum class PoolExceededActions { None = 0, KillOld = 1, Block = 2 };

    // A pool without a template: it hands out only what was pushed into it.
    PoolCollection(int templateInstanceId, engine::Transform* holder, PoolExceededActions type);
    PoolCollection(engine::Component* template_, engine::Transform* holder);

    // A deactivated copy of the template, pushed on the free stack.
    void CreateDead(engine::Component* template_);
    // A copy of the template (active as the template is), counted as handed out.
    engine::Component* CreateAlive(engine::Component* template_);

    // The last pushed live object, else a new copy; null when no copy can be made. An object
    // that is not a T throws InvalidCastException.
    template <typename T>
    T* Pop() {
      engine::Component* c = PopLive();
      if (!c) return nullptr;
      if (auto* t = dynamic_cast<T*>(c)) return t;
      throw InvalidCastException("Pool object is not of the requested component type");
    }
    // No deactivation here. Pushing an object that is already free is ignored with a warning.
    void Push(engine::Component* obj);
    int TotalCount() const { return static_cast<int>(_deadPool.size() + _alivePool.size()); }
    int InstanceId() const { return _instanceId; }

    engine::Ref<engine::Transform> _holder;
    engine::Ref<engine::Component> _template;

   private:
    engine::Component* PopLive();
    engine::Component* CreateCopy(engine::Component* template_);

    std::vector<engine::Ref<engine::Component>> _alivePool;
    std::vector<engine::Ref<engine::Component>> _deadPool;
    PoolExceededActions _poolLimitHandle = PoolExceededActions::None;
    int _instanceId = 0;
  };

  template <typename T>
    requires std::derived_from<T, engine::Component>
  T* Pop(T* template_, bool isActive) {
    if (!engine::IsAlive(template_)) return RefuseDeadTemplate<T>();
    return PopKeyed<T>(template_->GetInstanceID(), template_, isActive);
  }
  // Keyed by the template object; a new pool takes the object's component T as its template.
  template <typename T>
    requires std::derived_from<T, engine::Component>
  T* Pop(engine::GameObject* template_, bool isActive) {
    if (!engine::IsAlive(template_)) return RefuseDeadTemplate<T>();
    return PopKeyed<T>(template_->GetInstanceID(), template_->GetComponent<T>(), isActive);
  }
  // Keyed by the template's transform (a pool apart from the one of Pop<T>(object)).
  engine::GameObject* Pop(engine::GameObject* template_, bool isActive);

  // Deactivates the object and frees it into its pool. Nothing while the app quits or for a
  // dead object; an object the manager never handed out loses that component instead.
  void Push(engine::Component* obj);
  // Pushes after `duration` seconds of game time (not while the app quits).
  void PushAfter(engine::Component* obj, float duration);
  // Registers an existing object as a pool of itself: it is deactivated and becomes the first
  // free entry of its own pool.
  void Create(engine::Component* template_);

 private:
  template <typename T>
  T* PopKeyed(int key, engine::Component* poolTemplate, bool isActive) {
    auto& pool = PoolOf(key, poolTemplate);
    T* obj = pool.Pop<T>();
    if (!obj) return nullptr;
    _instanceToTemplateId.insert_or_assign(obj->GetInstanceID(), key);
    obj->gameObject()->SetActive(isActive);
    return obj;
  }
  template <typename T>
  static T* RefuseDeadTemplate() {
    engine::Debug::LogError("ObjectManager.Pop: the template is null or destroyed");
    return nullptr;
  }
  PoolCollection& PoolOf(int key, engine::Component* poolTemplate);
  engine::Routine PushLater(engine::Ref<engine::Component> obj, float duration);

  OrderedMap<int, int> _instanceToTemplateId;
  OrderedMap<int, std::shared_ptr<PoolCollection>> _poolGrave;
};

// Shortcuts to the ObjectManager singleton.
struct PoolHelperExtension {
  static void PushToPool(engine::Component* component);
  template <typename T>
  static T* PopFromPool(T* source) {
    if (!engine::IsAlive(source)) return nullptr;
    auto* manager = ObjectManager::Ins();
    return manager ? manager->Pop(source, true) : nullptr;
  }
  // Pushes every element, then empties the list; a failing push leaves the list as it is.
  template <typename T>
  static void PushAll(std::vector<T*>& list) {
    for (auto* e : list) PushToPool(e);
    list.clear();
  }
  template <typename D>
    requires requires(D d) { d.begin()->second; d.clear(); }
  static void PushAll(D& dict) {
    for (auto& entry : dict) PushToPool(entry.second);
    dict.clear();
  }
};
