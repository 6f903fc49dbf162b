/*
 * Builds a queue of inactive objects per tag in Start, then lends them through Take and gets them
 * back through Return. Queued objects are tracked by id, which is how a repeated return is told
 * from a first one. Disabling an object is expected to call back into ReturnToPool, so creation
 * and return both allow for that re-entry. An object returned while under another parent stays
 * queued but is passed over until LateUpdate brings it home.
 */
#include "foundation/pool/ObjectPooler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

using engine::GameObject;
using engine::Ref;

namespace {
[[noreturn]] void ThrowUnknownTag(const std::string& tag) {
  throw std::runtime_error("Pool with tag " + tag + " doesn't exist.");
}
}  // namespace

// The instance is visible from here on, but until Start has filled poolDictionary every spawn
// throws as for an unknown tag.
void ObjectPooler::Awake() { ins_ = this; }

void ObjectPooler::Start() {
  spawnObjects.clear();
  poolDictionary.clear();
  builtTags.clear();
  for (const Pool& pool : pools) {
    if (poolDictionary.count(pool.tag)) {
      engine::Debug::LogError("ObjectPooler: the pool tag '" + pool.tag + "' is set up twice; the repeat is skipped");
      continue;
    }
    if (!engine::Resources::HasPrefab(pool.templatePath)) {
      engine::Debug::LogError("ObjectPooler: the pool '" + pool.tag + "' has no template at '" + pool.templatePath +
                              "'; it gets no pool");
      continue;
    }
    if (pool.size < 0)
      engine::Debug::LogWarning("ObjectPooler: the pool '" + pool.tag + "' has a negative size; it starts empty");
    // The entry must exist before any object is built, because CreateNewObject and the disable
    // hook both look it up by tag.
    ReadyQueue& queue = poolDictionary[pool.tag];
    queue.templatePath = pool.templatePath;
    builtTags.push_back(pool.tag);
    // Each pool has its own guarded step, and its tag is already registered, so a pool left short
    // here can still grow in Take.
    engine::Guarded(("building the pool '" + pool.tag + "'").c_str(), [&] {
      for (int i = 0; i < pool.size; ++i) ArrangePool(CreateNewObject(pool.tag, pool.templatePath));
    });
  }
}

void ObjectPooler::LateUpdate() { ReHomeStrays(); }

ObjectPooler& ObjectPooler::Require(const std::string& tag) {
  ObjectPooler* pooler = Ins();
  if (!pooler || !pooler->poolDictionary.count(tag)) ThrowUnknownTag(tag);
  return *pooler;
}

ObjectPooler::ReadyQueue& ObjectPooler::QueueOf(const std::string& tag) {
  const auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end()) ThrowUnknownTag(tag);
  return it->second;
}

GameObject* ObjectPooler::SpawnFromPool(const std::string& tag, engine::Vector3 position, float rotationZ) {
  return Require(tag).Take(tag, position, rotationZ);
}

GameObject* ObjectPooler::Take(const std::string& tag, engine::Vector3 position, float rotationZ) {
  ReadyQueue& queue = QueueOf(tag);
  GameObject* obj = TakeReady(queue);
  if (!obj) {
    // Reached when the queue is empty or holds only objects that are not home yet. CreateNewObject
    // queues the new object through Deactivate, which is why it is fetched with a second TakeReady
    // rather than used directly.
    ArrangePool(CreateNewObject(tag, queue.templatePath));
    obj = TakeReady(queue);
  }
  if (!obj) throw std::runtime_error("Pool with tag " + tag + " could not make an object");
  // Placed while still inactive, so code that runs on activation sees the final position and
  // rotation.
  obj->transform()->set_position(position);
  obj->transform()->set_rotationZ(rotationZ);
  obj->SetActive(true);
  return obj;
}

// The longest-queued object that is alive and back under the pooler, taken out of the queue.
// Destroyed objects are dropped on the way.
GameObject* ObjectPooler::TakeReady(ReadyQueue& queue) {
  for (auto it = queue.ready.begin(); it != queue.ready.end();) {
    GameObject* obj = it->Get();
    if (!obj) {
      it = queue.ready.erase(it);
      continue;
    }
    if (!AtHome(obj)) {
      // An object still under another parent keeps its place in the queue for a later call.
      ++it;
      continue;
    }
    // Without clearing the flag, the object's next return would be taken for a duplicate and
    // ignored.
    queue.queued[obj->GetInstanceID()] = false;
    queue.ready.erase(it);
    return obj;
  }
  return nullptr;
}

void ObjectPooler::ReturnToPool(GameObject* obj) {
  if (!engine::IsAlive(obj)) return;
  if (ObjectPooler* pooler = Ins()) pooler->Return(obj);
}

void ObjectPooler::Return(GameObject* obj) {
  ReadyQueue& queue = QueueOf(obj->name());
  const int id = obj->GetInstanceID();
  // This is the disable hook calling back from the SetActive(false) below; it ends quietly here
  // instead of logging the duplicate warning.
  if (id == returningId) return;
  if (queue.IsQueued(id)) {
    engine::Debug::LogWarning("ObjectPooler: '" + obj->name() + "' is already in its pool; the second return is ignored");
    return;
  }
  Enqueue(queue, obj);
  obj->transform()->set_localScale(queue.templateScale);
  if (obj->activeSelf()) {
    // The previous id is restored because a hook may return another object: returning 7, whose
    // hook returns 9, takes returningId through 7, 9, 7 and back to 0.
    const int outer = returningId;
    returningId = id;
    obj->SetActive(false);
    returningId = outer;
  }
  if (!AtHome(obj)) strays.push_back(obj);
}

void ObjectPooler::Enqueue(ReadyQueue& queue, GameObject* obj) {
  queue.queued[obj->GetInstanceID()] = true;
  queue.ready.push_back(obj);
}

// Deactivates an object the pooler holds; one whose disable hook did not return it is queued
// here, and its pool's set-up fault is reported once.
void ObjectPooler::Deactivate(GameObject* obj) {
  // The hook normally reaches Return and queues the object during this call, so the check below
  // finds it queued. The object's name must already be its tag, or the lookup throws.
  obj->SetActive(false);
  ReadyQueue& queue = QueueOf(obj->name());
  if (queue.IsQueued(obj->GetInstanceID())) return;
  if (!queue.reportedNoReturn) {
    queue.reportedNoReturn = true;
    engine::Debug::LogError("ObjectPooler: objects of the pool '" + obj->name() +
                            "' do not call ReturnToPool when disabled; they will not come back by themselves");
  }
  Enqueue(queue, obj);
}

GameObject* ObjectPooler::CreateNewObject(const std::string& tag, const std::string& templatePath) {
  GameObject* obj = engine::Resources::Instantiate(templatePath, transform());
  if (!obj) throw std::runtime_error("Pool with tag " + tag + " has no template at '" + templatePath + "'");
  ReadyQueue& queue = QueueOf(tag);
  // Scale and name are set before Deactivate because the hook's Return finds the queue by name and
  // writes templateScale back to the object.
  queue.templateScale = obj->transform()->localScale();
  obj->set_name(tag);
  Deactivate(obj);
  return obj;
}

// Places a new object (the pooler's last child) right after the last object of its tag, or at
// the end when the tag has none yet.
void ObjectPooler::ArrangePool(GameObject* obj) {
  // Destroyed entries go first, so the scan below can read each name without a null check.
  std::erase_if(spawnObjects, [](const Ref<GameObject>& o) { return !o; });
  size_t at = spawnObjects.size();
  // Testing before decrementing lets the unsigned index reach 0 without wrapping. With A A B B, a
  // new A stops the scan at index 1 and goes in at 2; if one of those A's is under another parent,
  // its sibling index is 1.
  for (size_t i = spawnObjects.size(); i-- > 0;)
    if (spawnObjects[i]->name() == obj->name()) {
      at = i + 1;
      break;
    }
  obj->transform()->SetSiblingIndex(SiblingIndexFor(at));
  spawnObjects.insert(spawnObjects.begin() + static_cast<std::ptrdiff_t>(at), obj);
}

// The sibling index of the object that stands at spawnIndex: handed-out objects that now live
// under other parents hold no place among the pooler's children.
int ObjectPooler::SiblingIndexFor(size_t spawnIndex) const {
  int index = 0;
  for (size_t i = 0; i < spawnIndex && i < spawnObjects.size(); ++i)
    if (GameObject* o = spawnObjects[i].Get(); o && AtHome(o)) ++index;
  return index;
}

void ObjectPooler::ReHomeStrays() {
  if (strays.empty()) return;
  // The list is taken over first, so a return made while objects are being moved joins the fresh
  // list and does not disturb this loop.
  const auto pending = std::move(strays);
  strays.clear();
  for (const auto& ref : pending) {
    GameObject* obj = ref.Get();
    // An entry may be out of date by now: the object can have been destroyed, activated again or
    // already moved home.
    if (!obj || obj->activeSelf() || AtHome(obj)) continue;
    const auto queue = poolDictionary.find(obj->name());
    if (queue == poolDictionary.end()) continue;
    obj->transform()->SetParent(transform(), false);
    obj->transform()->set_localScale(queue->second.templateScale);
    const auto it = std::find_if(spawnObjects.begin(), spawnObjects.end(),
                                 [obj](const Ref<GameObject>& o) { return o.Get() == obj; });
    if (it != spawnObjects.end())
      obj->transform()->SetSiblingIndex(SiblingIndexFor(static_cast<size_t>(it - spawnObjects.begin())));
  }
}

// An unknown tag throws, while a known tag with no live objects gives an empty list.
std::vector<GameObject*> ObjectPooler::GetAllPools(const std::string& tag) {
  const ObjectPooler& pooler = Require(tag);
  std::vector<GameObject*> objects;
  for (const auto& ref : pooler.spawnObjects)
    if (GameObject* obj = ref.Get(); obj && obj->name() == tag) objects.push_back(obj);
  return objects;
}

void ObjectPooler::GetSpawnObjectsInfo() const {
  // Goes through builtTags because the unordered map has no fixed order; a pool with no live
  // objects still logs 0.
  for (const std::string& tag : builtTags) {
    const auto count = std::count_if(spawnObjects.begin(), spawnObjects.end(),
                                     [&tag](const Ref<GameObject>& o) { return o && o->name() == tag; });
    engine::Debug::Log(tag + " count : " + std::to_string(count));
  }
}
