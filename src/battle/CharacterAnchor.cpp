#include "battle/CharacterAnchor.h"

#include "engine/core/Transform.h"

// Goes through the list in order, so the earliest of duplicate keys wins.
engine::Transform* CharacterAnchor::GetAnchor(const std::string& key) const {
  for (const auto& anchor : Anchors)
    if (anchor.Key == key) return anchor.Trf.Get();
  return nullptr;
}
