/*
 * Converts points between the screen, the world and a rect's own space through the given camera.
 * The tests build on one another: screen to world on the rect's plane, then world to local or a
 * containment check, so a null rect fails in one place.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  const Vector3 s = Camera::WorldToScreen(camera, world);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  if (!rect) return false;
  world = Camera::ScreenToWorld(camera, {screen.x, screen.y, 0});
  world.z = rect->position().z;  // orthographic: the ray meets the rect's plane straight ahead
  return true;
}

// Writes local only on success; after a false return the caller's value is unchanged.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  const Vector3 l = rect->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

// The short circuit keeps a null rect, and the world point left unset for it, away from the
// containment test.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector3 world;
  return ScreenPointToWorldPointInRectangle(rect, screen, camera, world) && rect->ContainsWorldPoint(world);
}

}  // namespace engine
