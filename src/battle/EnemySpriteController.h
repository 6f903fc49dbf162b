#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class EnemyBase;
class EnemyChart;
namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

// An enemy's picture: model, frame and background by shape and attribute, the red hit flash
// with its shake, and the fade of a death.
class EnemySpriteController : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> Model;
  engine::Ref<engine::SpriteRenderer> Frame;
  engine::Ref<engine::SpriteRenderer> Bg;
  std::shared_ptr<engine::Material> frameMat;
  std::shared_ptr<engine::Material> modelMat;
  std::shared_ptr<engine::Material> bgMat;
  engine::Vector2 originPos;
  engine::Ref<EnemyBase> me;

  // Sprites for the row and a fully visible picture (a reused enemy shows again).
  void Setup(EnemyBase* enemy, const EnemyChart& chart);
  // The hit flash, 0.5 s; the enemy keeps its handle while it runs.
  engine::Routine Hit(bool isCrit, float stiffTime);
  // Fades the picture out over 1.5 s and stops its shakes.
  void Die();

 private:
  // The id of this enemy's material tweens, killed when the pooled object is set up again.
  std::string FxId() const { return "EnemyFx" + std::to_string(GetInstanceID()); }
};
