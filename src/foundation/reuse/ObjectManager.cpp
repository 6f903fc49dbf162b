/*
 * Hands out copies of template objects and takes them back, using two maps: one from a component's
 * instance id to a pool key, one from that key to the pool. A pop finds or makes the pool, takes a
 * free object or builds a copy, and records the component's id under the key. A push follows that
 * record back to the same pool, so callers must push the very component they popped: another
 * component of the same object is looked up under its own id.
 */
#include "foundation/reuse/ObjectManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "foundation/reuse/TemplateInstantiator.h"

using PoolCollection = ObjectManager::PoolCollection;

PoolCollection::PoolCollection(int templateInstanceId, engine::Transform* holder, PoolExceededActions type)
    : _holder(holder), _poolLimitHandle(type), _instanceId(templateInstanceId) {}

// The id kept here is the game object's, while the manager may file the pool under a component's
// id, so InstanceId() need not equal the map key.
PoolCollection::PoolCollection(engine::Component* template_, engine::Transform* holder)
    : _holder(holder),
      _template(template_),
      _instanceId(template_ ? template_->gameObject()->GetInstanceID() : 0) {}

void PoolCollection::CreateDead(engine::Component* template_) {
  auto* copy = CreateCopy(template_);
  if (!copy) return;
  copy->gameObject()->SetActive(false);
  _deadPool.emplace_back(copy);
}

engine::Component* PoolCollection::CreateAlive(engine::Component* template_) {
  auto* copy = CreateCopy(template_);
  if (copy) _alivePool.emplace_back(copy);
  return copy;
}

engine::Component* PoolCollection::CreateCopy(engine::Component* template_) {
  if (!engine::IsAlive(template_)) {
    engine::Debug::LogError("ObjectManager: the pool's template is missing or destroyed");
    return nullptr;
  }
  auto* go = TemplateInstantiator::Instantiate(template_->gameObject(), _holder.Get());
  return go ? TemplateInstantiator::Counterpart(template_, go) : nullptr;
}

// Entries whose object was destroyed while free are dropped on the way: with A live and B
// destroyed on top of it, B is discarded and A returned.
engine::Component* PoolCollection::PopLive() {
  while (!_deadPool.empty()) {
    auto top = _deadPool.back();
    _deadPool.pop_back();
    if (top) return top.Get();
  }
  // A pool built without a template has an empty reference here, so CreateCopy logs an error and
  // the pop gives null.
  return CreateAlive(_template.Get());
}

void PoolCollection::Push(engine::Component* obj) {
  // An object listed twice would be handed to two users by two later pops, hence the scan of the
  // whole free stack.
  const bool queued = std::any_of(_deadPool.begin(), _deadPool.end(), [obj](const auto& r) { return r.Get() == obj; });
  if (queued) {
    engine::Debug::LogWarning("ObjectManager: '" + obj->gameObject()->name() + "' is already free; the second push is ignored");
    return;
  }
  _deadPool.emplace_back(obj);
}

engine::GameObject* ObjectManager::Pop(engine::GameObject* template_, bool isActive) {
  if (!engine::IsAlive(template_)) return RefuseDeadTemplate<engine::GameObject>();
  auto* t = Pop<engine::Transform>(template_->transform(), isActive);
  return t ? t->gameObject() : nullptr;
}

void ObjectManager::Push(engine::Component* obj) {
  // PushLater relies on this test: its reference may have died during the wait and then arrives
  // here as null.
  if (ApplicationIsQuitting || !engine::IsAlive(obj)) return;
  obj->gameObject()->SetActive(false);
  auto mapping = _instanceToTemplateId.find(obj->GetInstanceID());
  if (mapping == _instanceToTemplateId.end()) {
    // A transform cannot be taken off its object, so this case is only logged. The object stays
    // deactivated in both branches.
    if (obj == obj->transform())
      engine::Debug::LogError("ObjectManager: a transform that was never handed out cannot be destroyed");
    else
      engine::Destroy(obj);
    return;
  }
  auto pool = _poolGrave.find(mapping->second);
  if (pool == _poolGrave.end()) {
    engine::Debug::LogError("ObjectManager: no pool for '" + obj->gameObject()->name() + "'");
    return;
  }
  pool->second->Push(obj);
}

void ObjectManager::PushAfter(engine::Component* obj, float duration) {
  if (ApplicationIsQuitting) return;
  StartCoroutine(PushLater(engine::Ref<engine::Component>(obj), duration));
}

engine::Routine ObjectManager::PushLater(engine::Ref<engine::Component> obj, float duration) {
  co_await engine::WaitForSeconds{duration};
  Push(obj.Get());
}

void ObjectManager::Create(engine::Component* template_) {
  if (!engine::IsAlive(template_)) return;
  const int id = template_->GetInstanceID();
  // The record must exist before Push below, which would otherwise treat the template as unknown
  // and destroy the component. An id already recorded keeps its old pool.
  _instanceToTemplateId.try_emplace(id, id);
  PoolOf(id, template_);
  Push(template_);
}

PoolCollection& ObjectManager::PoolOf(int key, engine::Component* poolTemplate) {
  auto it = _poolGrave.find(key);
  // The template counts only when the pool is made; later calls with the same key keep the first
  // one. The null holder means copies are built without a parent.
  if (it == _poolGrave.end())
    it = _poolGrave.try_emplace(key, std::make_shared<PoolCollection>(poolTemplate, nullptr)).first;
  return *it->second;
}

void PoolHelperExtension::PushToPool(engine::Component* component) {
  if (auto* manager = ObjectManager::Ins()) manager->Push(component);
}
