#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. A root canvas in camera space sizes its RectTransform to the reference
// resolution (height 2160, width from the screen's aspect: 1080 at 1:2) and scales and places it
// so that it covers the camera's view exactly: canvas units and world units then describe the
// same points (1 world unit = 108 canvas units at half-height 10). A nested canvas only changes
// the draw order when overrideSorting is set.
class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  Ref<Camera> worldCamera;        // null: the main camera
  float planeDistance = 100.0f;   // in front of the camera, world units
  Vector2 referenceResolution{1080, 2160};
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;
  // The camera whose view this canvas maps onto (worldCamera, the main camera or null).
  Camera* viewCamera() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;

  // Places a root camera-space canvas over its camera's view; the event system and the renderer
  // call it before they read positions.
  void UpdatePlacement();
  // Every root canvas, placed.
  static void PlaceAll();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace engine
