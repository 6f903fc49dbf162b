#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class SuppliesChart;

// The pooled supply crate. This one never flies; a hidden crate returns to its pool.
class SuppliesBase : public engine::Behaviour {
 public:
  const SuppliesChart* data = nullptr;  // the row this crate rewards, owned by the table registry
  engine::Vector2 min;
  engine::Vector2 max;
  engine::Coroutine cMove;
  bool isClick = false;  // the reward dialog was opened for this showing

  void OnDisable() override;
};
