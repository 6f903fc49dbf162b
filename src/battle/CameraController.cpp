/*
 * Changes the orthographic size of the camera on its own object, directly or by a tween; without a
 * camera both calls do nothing.
 */
#include "battle/CameraController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"

void CameraController::SetLobbyCam() {
  if (auto* cam = GetComponent<engine::Camera>()) cam->orthographicSize = LobbySize;
}

void CameraController::SetStageCam() {
  if (auto* cam = GetComponent<engine::Camera>())
    engine::Tween::OrthoSize(cam, StageSize, 1)->SetEase(engine::Ease::Linear);
}
