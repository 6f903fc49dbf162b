#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Conversions between screen, world and canvas coordinates, and keeping rectangles and points
// inside a boundary rectangle. A null camera means the engine's default view.
struct ComponentHelper {
  // The rectangle's screen area measured from the top-left of the screen, for a canvas whose
  // world units are screen pixels.
  static engine::Rect CanvasRectToScreenRect(const engine::RectTransform* rt);
  // The viewport position of the point times the canvas size, minus the canvas size times its
  // pivot.
  static engine::Vector2 ScreenToCanvasPosition(const engine::RectTransform* canvas, const engine::Camera* camera,
                                                engine::Vector3 screenPos);
  static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform* canvas, const engine::Camera* camera,
                                               engine::Vector3 worldPos);
  // From the bottom-left world corner to the top-right one.
  static engine::Rect GetWorldRect(const engine::RectTransform* rt);
  // The target's world centre moved so that its rectangle lies inside the boundary's (the right
  // and top edges win for a target larger than the boundary); z is the boundary's.
  static engine::Vector3 CorrectBoundaryWorldPos(const engine::RectTransform* boundary,
                                                 const engine::RectTransform* target);
  // The point clamped into the boundary's world rectangle; z is the boundary's.
  static engine::Vector3 CorrectBoundaryWorldPos(const engine::RectTransform* boundary, engine::Vector2 point);
  // The point clamped into the boundary's local rectangle.
  static engine::Vector2 CorrectBoundaryScreenPos(const engine::RectTransform* boundary, engine::Vector2 point);
};
