#pragma once
#include "engine/core/Component.h"

// Keeps the picture of the camera on its object at 1:2 (width to height) with black bars: on its
// first frame it narrows the camera's viewport to that ratio, centred. The black clear of the
// whole screen before each frame is the renderer's own (it fills the window black, then the game
// area).
class CameraResolution : public engine::Behaviour {
 public:
  void Start() override;
};
