#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

// One graphic to draw or hit, with the world rectangle the masks above it clip it to.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  bool clipped = false;
  Rect clip;  // world units, axis-aligned
};

// The root of a UI tree. A root canvas in camera space sizes its RectTransform to the reference
// resolution (height 2160, width from the screen's aspect: 1080 at 1:2) and scales and places it
// so that it covers the camera's view exactly: canvas units and world units then describe the
// same points (1 world unit = 108 canvas units at half-height 10). A nested canvas only changes
// the draw order when overrideSorting is set.
// Canvases sort with the world's sprite renderers by sorting layer and order first; at equal
// layer and order the canvas's plane (planeDistance in front of the camera) lies behind sprites
// standing at z = 0, so UI meant to cover the battlefield needs a higher sortingOrder.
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

  // Canvases that start a draw batch (root canvases and nested ones with overrideSorting), back
  // to front: by sorting layer, sorting order, distance from the camera (farther first), then
  // creation.
  static std::vector<Canvas*> DrawBatches();
  // This batch's graphics in draw order (depth-first; nested sorting canvases excluded).
  void CollectGraphics(std::vector<UiDrawItem>& out) const;
  int effectiveSortingLayer() const;
  int effectiveSortingOrder() const;
  // Distance along z from the view camera.
  float depth() const;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace engine
