#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

// The component of every pooled effect object: ends the effect after its time and returns the
// object to its pool when it is switched off.
class FxController : public engine::Behaviour {
 public:
  engine::Vector3 scale;  // the local scale taken at set-up

  // Remembers the local scale and starts the effect's timer.
  void Setup(float durationTime);
  // Waits the duration (game time), restores the scale and switches the effect off.
  engine::Routine ShowFxSeq(float durationTime);

  void OnDisable() override;
};
