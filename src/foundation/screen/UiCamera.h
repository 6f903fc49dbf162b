#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

// Holds the UI canvas and the camera that draws it, filled by the layout.
class UiCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> MainCanvas;
  engine::Ref<engine::Camera> Camera;
};
