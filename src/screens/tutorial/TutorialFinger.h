#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// The pointing finger of a step overlay; it bobs up and back for as long as it lives.
class TutorialFinger : public engine::Behaviour {
 public:
  static constexpr float kBob = 0.15f;         // world units
  static constexpr float kBobDuration = 0.5f;  // seconds of game time, each way

  engine::Ref<engine::Transform> FingerTrf;

  void Start() override;
  // Puts the overlay at the position; the direction is not used.
  void SetPos(engine::Vector2 pos, engine::Vector2 dir);
};
