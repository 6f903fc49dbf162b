#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking along +z. orthographicSize is half the visible height in world
// units; the visible width follows from the screen's aspect (1:2 gives 10 x 20 units). Screen
// points are pixels of the game area (see Screen); viewport points are (0,0)..(1,1) across it.
class Camera : public Behaviour {
 public:
  float orthographicSize = 10.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = true;
  int depth = 0;
  // Viewport in fractions of the game area, set by letterboxing code. The window already keeps
  // the game area at 1:2, so the renderer and the conversions use the whole area.
  Rect rect{0, 0, 1, 1};

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  float aspect() const;
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // World size of the view.
  Vector2 viewSize() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // The same conversions for the view of `camera`, or the default view (half-height 10 at the
  // origin) when it is null, so UI maths work before any camera exists.
  static Vector3 ScreenToWorld(const Camera* camera, Vector3 screen);
  static Vector3 WorldToScreen(const Camera* camera, Vector3 world);

  void Awake() override;
};

}  // namespace engine
