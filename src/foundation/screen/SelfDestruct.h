#pragma once
#include "engine/core/Component.h"

// Destroys its object selfdestruct_in seconds of game time after its first frame, also when the
// object is deactivated meanwhile.
class SelfDestruct : public engine::Behaviour {
 public:
  float selfdestruct_in = 4.0f;

  void Start() override;
};
