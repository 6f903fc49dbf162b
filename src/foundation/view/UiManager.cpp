/*
 * Finds or creates the UI camera, caches it with the main camera, and builds on both to convert
 * positions and to place view copies under the UI canvas.
 */
#include "foundation/view/UiManager.h"

#include "engine/core/World.h"
#include "foundation/physics3d/Physics3D.h"

UiCamera* UiManager::UiCam() {
  // Tested first so that shutdown neither searches for nor instantiates a camera.
  if (ApplicationIsQuitting) return nullptr;
  if (_uiCamCache) return _uiCamCache.Get();
  UiCamera* cam = engine::FindObjectOfType<UiCamera>();
  if (!cam) {
    auto* registry = UiTemplates();
    UiCamera* templ = registry ? registry->CameraTemplate.Get() : nullptr;
    if (!templ) {
      engine::Debug::LogError("UiManager: no UI camera in the scene and no camera template");
      return nullptr;
    }
    auto* copy = TemplateInstantiator::Instantiate(templ->gameObject());
    // Instantiate yields a game object; Counterpart finds in it the component matching the
    // template's.
    cam = copy ? static_cast<UiCamera*>(TemplateInstantiator::Counterpart(templ, copy)) : nullptr;
  }
  _uiCamCache = cam;
  return cam;
}

engine::Camera* UiManager::MainCam() {
  // Looked up again whenever the cached reference tests empty.
  if (!_mainCamCache) _mainCamCache = engine::Camera::main();
  return _mainCamCache.Get();
}

engine::Vector3 UiManager::GetMainCameraWorldPos(engine::Vector3 uiPosotion) {
  UiCamera* ui = UiCam();
  const engine::Camera* uiCamera = ui ? ui->Camera.Get() : nullptr;
  const engine::Vector3 screen = engine::Camera::WorldToScreen(uiCamera, uiPosotion);
  // Returns where the ray starts, not a point further along it.
  return CameraRays::ScreenPointToRay(MainCam(), screen).origin;
}

// Needs a non-null template. The canvas is checked before instantiating, so a failure there leaves
// no stray copy behind.
UiViewBase* UiManager::MakeCopy(UiViewBase* templ) {
  UiCamera* ui = UiCam();
  engine::Canvas* canvas = ui ? ui->MainCanvas.Get() : nullptr;
  if (!canvas) {
    engine::Debug::LogError("UiManager.SetView: the UI camera has no canvas to hold " + templ->gameObject()->name());
    return nullptr;
  }
  auto* copy = TemplateInstantiator::Instantiate(templ->gameObject(), canvas->transform());
  return copy ? static_cast<UiViewBase*>(TemplateInstantiator::Counterpart(templ, copy)) : nullptr;
}
