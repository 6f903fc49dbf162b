#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class RectTransform;

namespace detail {
// dynamic_cast<T*> of a component, remembered per concrete type: a failed cast compares type
// names, and lookups by type run for every component of every object asked, every frame.
template <typename T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else if constexpr (std::is_same_v<T, Behaviour>) {
    return c->behaviour_;
  } else {
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    // One asker mostly meets one type again and again (every enemy, every effect of a pool).
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = kNone;
    const std::type_info* type = &typeid(*c);
    if (type != lastType) {
      const auto [it, added] = offsets.try_emplace(type, kNone);
      if (added)
        if (T* t = dynamic_cast<T*>(c)) it->second = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
      lastType = type;
      lastOffset = it->second;
    }
    return lastOffset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + lastOffset);
  }
}
}  // namespace detail

// A node of the scene tree: name, tag, layer, active flag, a Transform (a RectTransform for UI
// objects) and components. Owned by the world; Destroy marks it dead at once and frees it at
// the end of the frame.
class GameObject : public Object {
 public:
  // Creates an active object under parent (a root of the active scene when parent is null).
  static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
  // Same, with a RectTransform.
  static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const;

  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_ && IsAlive(); }
  // Whether a behaviour here overrides a contact "stay" hook (those are raised only then).
  bool hasContactStayReceivers() const { return stayReceivers_ > 0; }
  void SetActive(bool value);

  // The scene this object belongs to (kDontDestroyScene once kept across loads).
  int sceneHandle() const { return scene_; }
  static constexpr int kDontDestroyScene = -1;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(raw)->hooks_ = Behaviour::HooksOf<T>();
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = detail::ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // The first active object whose name path matches ("Ui Canvas/Dialog"); a path starting with
  // "/" must start at a root.
  static GameObject* Find(const std::string& path);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }

 private:
  friend class World;
  friend class Transform;
  friend struct HookCaller;
  GameObject(const std::string& name, bool ui);
  void Attach(std::unique_ptr<Component> c);
  // Recomputes the kept active-in-hierarchy state of this object and its subtree after its own
  // flag or its parent changed.
  void RefreshHierarchyActive();
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : children_) child->CollectInChildren(out, includeInactive);
  }

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // activeSelf_ here and on every parent
  int stayReceivers_ = 0;
  int scene_ = 0;
  GameObject* parent_ = nullptr;  // valid while this object lives: children die with parents
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_->GetComponentInChildren<T>(inc);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return gameObject_->GetComponentsInChildren<T>(inc);
}

// Destroys an object (with its children) or a component: dead at once, freed at frame end.
void Destroy(GameObject* obj);
void Destroy(Component* c);
template <typename T>
void Destroy(const Ref<T>& r) {
  if (auto* p = r.Get()) Destroy(p);
}
// Keeps a root object (and its children) across single scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
