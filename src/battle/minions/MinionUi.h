#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MinionChart;
namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

// A minion's portrait: background and frame by attribute, the picture of its row, one material
// for all three, so the fade and the hologram act on the whole portrait.
class MinionUi : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> Bg;
  engine::Ref<engine::SpriteRenderer> MinionImg;
  engine::Ref<engine::SpriteRenderer> Frame;
  std::shared_ptr<engine::Material> mat;

  void Setup(const MinionChart& chart);
  // Fades in over 2 s, the hologram look going in the second of them.
  void Summon();
  // Fades out over 2 s as a hologram.
  void Unsummon();

 private:
  std::string TweenId() const { return "MinionUi" + std::to_string(GetInstanceID()); }
};
