#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Starts the game-services back end with the build's environment name on its first frame.
// Nothing waits for it, and a failure is dropped.
class GameServicesInit : public engine::Behaviour {
 public:
  // The environment from the settings ("gameServices.environment").
  GameServicesInit();

  std::string environment;

  void Start() override;

 private:
  engine::Routine Initialize();
};
