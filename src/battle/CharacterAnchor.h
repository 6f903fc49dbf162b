#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Named points on a unit where effects are placed, filled in the layout.
class CharacterAnchor : public engine::Behaviour {
 public:
  struct Anchor {
    std::string Key;
    engine::Ref<engine::Transform> Trf;
  };
  std::vector<Anchor> Anchors;

  // The first anchor with exactly this key, or null.
  engine::Transform* GetAnchor(const std::string& key) const;
};
