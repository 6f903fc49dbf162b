#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rects. A null camera means the default view (see
// Camera::ScreenToWorld), which is where a camera-space canvas without a camera maps.
struct RectTransformUtility {
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The screen point on the rect's plane, in world units; false when the rect is null.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                 Vector3& world);
  // The screen point in the rect's own space (measured from its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
};

}  // namespace engine
