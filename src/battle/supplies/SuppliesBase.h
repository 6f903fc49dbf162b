#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class SuppliesChart;
namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The winged supply crate: it flies back and forth over the upper field for about half a minute
// after a stage start, and a tap on it opens the reward dialog of its row once. Pooled; a hidden
// crate returns to its pool.
class SuppliesBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> IconTrf;       // the icon's holder, bobbing (layout)
  engine::Ref<engine::SpriteRenderer> IconImg;  // the row's icon (layout)
  engine::Ref<engine::Transform> RightWing;     // (layout)
  engine::Ref<engine::Transform> LeftWing;      // (layout)
  const SuppliesChart* data = nullptr;          // the row this crate rewards, owned by the table registry
  engine::Vector2 min;                          // world corners of the screen, taken at set-up
  engine::Vector2 max;
  engine::Coroutine cMove;
  bool isClick = false;  // the reward dialog was opened for this showing

  void Setup(const SuppliesChart& chart);
  void WingsMove();
  void SetPos();
  void Move();
  engine::Routine MoveSequence();
  void StopMove();
  // The tap: opens the reward dialog once per showing and hides the crate.
  void GetReward();

  void OnDisable() override;
};
