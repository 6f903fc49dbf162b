/*
 * Passes world points to the engine's screen projection, and brings pixels back through world
 * space into a rectangle's local x and y.
 */
#include "foundation/layout/ScreenSpace.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"

using engine::Vector2;
using engine::Vector3;

Vector3 ScreenSpace::WorldToScreenPoint(const engine::Camera* camera, Vector3 world) {
  return engine::Camera::WorldToScreen(camera, world);
}

Vector2 ScreenSpace::ScreenPointToLocalPointInRectangle(const engine::RectTransform* rect, Vector2 screen,
                                                        const engine::Camera* camera) {
  Vector3 world = engine::Camera::ScreenToWorld(camera, {screen.x, screen.y, 0});
  // Replaces the unprojected depth before the inverse transform, where z can affect x and y.
  world.z = rect->position().z;
  const Vector3 local = rect->InverseTransformPoint(world);
  return {local.x, local.y};
}
