#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Keeps an enemy's hit-point label above its body. The labels of all enemies share one
// world-space canvas instead of one canvas per enemy, which keeps the UI passes of a crowded
// field cheap; the enemy shows and hides its label with itself.
class EnemyHpLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector2 offset{0, 0.35f};  // world units above the body, per unit of its scale

  void LateUpdate() override;
};
