#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The tag-keyed pool of everything that enters and leaves the battlefield in numbers (enemies,
// minions, projectiles, drops, supply crates, effects): objects are made up front, handed out
// first-in-first-out, made one more at a time when a queue runs dry, and never destroyed.
//
// Contract for pooled objects: each carries a component whose OnDisable calls ReturnToPool with
// its own object exactly once and cancels its own pending delayed calls there. A returned object
// is deactivated, gets its template's scale back and, when it was left under another parent, is
// moved back under the pooler in the pooler's LateUpdate (not at once: the other parent may be
// in the middle of being destroyed); until then it is not handed out.
//
// One pooler per scene; it goes with its scene. Misuse (an unknown tag, a missing component)
// throws std::runtime_error, which the engine's guards log for the calling chain.
class ObjectPooler : public engine::Behaviour {
 public:
  // One pool of the scene's set-up. The engine copies objects by building them, so a pool names
  // its template by the prefab path of a registered builder.
  struct Pool {
    std::string tag;           // the pool's key and the name of each of its objects
    std::string templatePath;  // prefab path of the template
    int size = 0;              // objects made when the pooler starts
  };

  // The pools to build, in order; filled by the scene's layout before the pooler wakes.
  std::vector<Pool> pools;

  // The pooler of the loaded scene, set when it wakes; null once it is destroyed.
  static ObjectPooler* Ins() { return ins_.Get(); }

  // The next ready object of the tag, placed at the position with the given rotation (degrees
  // about z), activated. Throws "Pool with tag <tag> doesn't exist." for a tag without a pool.
  static engine::GameObject* SpawnFromPool(const std::string& tag, engine::Vector3 position, float rotationZ = 0);
  // The same, giving the object's component T. When the object has none it is deactivated
  // again (back into its queue) and "Component not found" is thrown.
  template <typename T>
  static T* SpawnFromPool(const std::string& tag, engine::Vector3 position, float rotationZ = 0);

  // Puts the object at the back of the queue of the tag equal to its name. A second return of a
  // queued object is ignored with a warning; with no pooler left (the scene is being torn down)
  // the return is ignored. Throws for a name without a pool.
  static void ReturnToPool(engine::GameObject* obj);

  // Every live object the pooler made for the tag, handed out or not, in the pool's order.
  static std::vector<engine::GameObject*> GetAllPools(const std::string& tag);
  // Their components T; throws "Component not found" when the first object has none.
  template <typename T>
  static std::vector<T*> GetAllPools(const std::string& tag);

  // Logs "<tag> count : <n>" for each pool.
  void GetSpawnObjectsInfo() const;

  void Awake() override;
  // Validates the set-up (repeated tags, missing templates, negative sizes) and builds the pools.
  void Start() override;
  void LateUpdate() override;

 private:
  struct ReadyQueue {
    std::deque<engine::Ref<engine::GameObject>> ready;
    // By instance id, whether the object is in `ready`; kept once known, so the pool's objects
    // going round cost no allocation.
    std::unordered_map<int, bool> queued;
    bool IsQueued(int id) const {
      const auto it = queued.find(id);
      return it != queued.end() && it->second;
    }
    std::string templatePath;
    engine::Vector3 templateScale{1, 1, 1};
    bool reportedNoReturn = false;
  };

  // Whether the object stands directly under the pooler; asked of every pooled object when a
  // new one is placed, so it reads the object's own parent link.
  bool AtHome(const engine::GameObject* obj) const { return obj->parent() == gameObject(); }
  static ObjectPooler& Require(const std::string& tag);
  ReadyQueue& QueueOf(const std::string& tag);
  engine::GameObject* Take(const std::string& tag, engine::Vector3 position, float rotationZ);
  engine::GameObject* TakeReady(ReadyQueue& queue);
  void Return(engine::GameObject* obj);
  void Enqueue(ReadyQueue& queue, engine::GameObject* obj);
  void Deactivate(engine::GameObject* obj);
  engine::GameObject* CreateNewObject(const std::string& tag, const std::string& templatePath);
  void ArrangePool(engine::GameObject* obj);
  int SiblingIndexFor(size_t spawnIndex) const;
  void ReHomeStrays();

  static inline engine::Ref<ObjectPooler> ins_;

  // Every object made, grouped by tag in the order the tags' first objects were made; the
  // pooler's children stand in this order.
  std::vector<engine::Ref<engine::GameObject>> spawnObjects;
  std::unordered_map<std::string, ReadyQueue> poolDictionary;
  std::vector<std::string> builtTags;  // poolDictionary's keys in set-up order
  // Returned objects still under another parent, moved home in LateUpdate.
  std::vector<engine::Ref<engine::GameObject>> strays;
  int returningId = 0;  // the object being deactivated by Return, whose hook calls back
};

template <typename T>
T* ObjectPooler::SpawnFromPool(const std::string& tag, engine::Vector3 position, float rotationZ) {
  engine::GameObject* obj = SpawnFromPool(tag, position, rotationZ);
  if (T* component = obj->GetComponent<T>()) return component;
  Require(tag).Deactivate(obj);
  throw std::runtime_error("Component not found");
}

template <typename T>
std::vector<T*> ObjectPooler::GetAllPools(const std::string& tag) {
  const auto objects = GetAllPools(tag);
  std::vector<T*> components;
  if (objects.empty()) return components;
  if (!objects.front()->GetComponent<T>()) throw std::runtime_error("Component not found");
  for (auto* obj : objects) components.push_back(obj->GetComponent<T>());
  return components;
}
