/*
 * Shrinks the camera's viewport once, at start, along whichever axis the screen has in excess.
 */
#include "foundation/screen/CameraResolution.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

void CameraResolution::Start() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Debug::LogError("CameraResolution on '" + gameObject()->name() + "' has no camera");
    return;
  }
  // The screen's width-to-height ratio over the target ratio 0.5.
  const float s = 2.0f * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  engine::Rect rect = camera->rect;
  // A 1080x2400 screen gives s = 0.9: height 0.9, y 0.05. A 1200x1600 screen gives s = 1.5: width
  // 0.667, x 0.167.
  if (s < 1.0f) {
    rect.height = s;
    rect.y = (1.0f - s) * 0.5f;
  } else {
    rect.width = 1.0f / s;
    rect.x = (1.0f - 1.0f / s) * 0.5f;
  }
  camera->rect = rect;
}
