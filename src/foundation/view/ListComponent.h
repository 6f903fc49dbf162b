#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticReset.h"

// A component base that lists its enabled instances per type T (T derives from
// ListComponent<T>), in the order they were enabled.
template <typename T>
class ListComponent : public engine::Behaviour {
 public:
  static const std::vector<engine::Ref<T>>& InstanceList() { return List(); }

  void OnEnable() override { List().push_back(engine::Ref<T>(static_cast<T*>(this))); }
  void OnDisable() override {
    auto& list = List();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const engine::Ref<T>& r) { return r.RawUnchecked() == static_cast<T*>(this); });
    if (it != list.end()) list.erase(it);
  }

 private:
  static std::vector<engine::Ref<T>>& List() {
    static std::vector<engine::Ref<T>> list;
    static const bool registered = (engine::StaticReset::Add([] { list.clear(); }), true);
    (void)registered;
    return list;
  }
};
