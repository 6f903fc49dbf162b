#pragma once
#include "engine/core/Component.h"

// Two orthographic sizes for the main camera, for a layout that switches between a lobby view
// and the stage view.
class CameraController : public engine::Behaviour {
 public:
  float LobbySize = 10;
  float StageSize = 10;

  // At once.
  void SetLobbyCam();
  // Over 1 s, linear.
  void SetStageCam();
};
