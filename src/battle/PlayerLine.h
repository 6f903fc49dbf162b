#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class Material;
class SpriteRenderer;
}  // namespace engine

// One line of the castle wall: a trigger tagged "Player" that an enemy breaks by reaching it.
// Intact (count 1) or broken (count 0, collider off, faded out and hidden).
class PlayerLine : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> Img;
  std::shared_ptr<engine::Material> mat;  // the line's own material; "_FadeAmount" fades it
  int32_t count = 1;

  void Awake() override;
  // Restores the line: intact, collider on, fading in over 2 s.
  void Refresh();
  // Breaks an intact line: collider off, fading out over 1 s, then hidden.
  void Destroy();

 private:
  engine::BoxCollider2D* Collider() const;
  std::string TweenId() const;
};
