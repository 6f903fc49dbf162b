#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Conversions between world points, screen pixels and a rectangle's local space through a
// camera; a null camera means the engine's default view (half-height 10 at the origin).
struct ScreenSpace {
  static engine::Vector3 WorldToScreenPoint(const engine::Camera* camera, engine::Vector3 world);
  // The screen point on the rectangle's plane, in the rectangle's local space (from its pivot).
  static engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::RectTransform* rect, engine::Vector2 screen,
                                                            const engine::Camera* camera);
};
