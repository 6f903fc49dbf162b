#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The component of every pooled effect object: remembers its scale for the end of the effect and
// returns the object to its pool when it is switched off. Its time is kept by the effect manager,
// which ends every due effect in one pass.
class FxController : public engine::Behaviour {
 public:
  engine::Vector3 scale;  // the local scale taken at set-up

  // Remembers the local scale and gives the effect's time (game seconds) to the manager.
  void Setup(float durationTime);
  // The time is up: restores the scale and switches the effect off.
  void End();
  // Counts the times the effect was switched off, so that a timer of an earlier showing ends nothing.
  int Showing() const { return showing; }

  void OnDisable() override;

 private:
  int showing = 0;
};
