/*
 * Converts positions between world, screen and canvas space, and computes positions that keep a
 * rectangle or point inside a boundary. Canvas conversions go through a viewport position, where 0
 * to 1 spans the screen, and then scale it to the canvas. Nothing is moved here: the transforms
 * are const, and the caller applies the result.
 */
#include "foundation/colour/ComponentHelper.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
// Above the maximum first, then below the minimum.
float Clamp(float v, float min, float max) {
  if (v > max) return max;
  if (v < min) return min;
  return v;
}

// The result is measured from the canvas pivot. With a canvas 1920 wide and pivot 0.5, viewport x
// 0.75 gives 1440 - 960 = 480.
Vector2 ViewportToCanvas(const RectTransform* canvas, Vector3 viewport) {
  const Vector2 size = canvas->rect().size();
  const Vector2 pivot = canvas->pivot();
  return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

Vector3 ScreenToViewport(Vector3 screen) {
  return {screen.x / static_cast<float>(engine::Screen::width), screen.y / static_cast<float>(engine::Screen::height),
          screen.z};
}
}  // namespace

// Position y grows upwards but the result's y grows downwards, hence the subtraction from the
// screen height. With height 1080, position y 100, h 50 and pivot 0.5, y is 1080 - 100 - 25 = 955.
Rect ComponentHelper::CanvasRectToScreenRect(const RectTransform* rt) {
  const Rect r = rt->rect();
  const Vector3 scale = rt->lossyScale(), pos = rt->position();
  const float w = r.width * scale.x, h = r.height * scale.y;
  return {pos.x - w * rt->pivot().x, static_cast<float>(engine::Screen::height) - pos.y - h * (1 - rt->pivot().y), w, h};
}

Vector2 ComponentHelper::ScreenToCanvasPosition(const RectTransform* canvas, const engine::Camera* /*camera*/,
                                                Vector3 screenPos) {
  // The viewport spans the whole game area for every camera.
  return ViewportToCanvas(canvas, ScreenToViewport(screenPos));
}

Vector2 ComponentHelper::WorldToCanvasPosition(const RectTransform* canvas, const engine::Camera* camera,
                                               Vector3 worldPos) {
  return ViewportToCanvas(canvas, ScreenToViewport(engine::Camera::WorldToScreen(camera, worldPos)));
}

Rect ComponentHelper::GetWorldRect(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

Vector3 ComponentHelper::CorrectBoundaryWorldPos(const RectTransform* boundary, const RectTransform* target) {
  const Rect b = GetWorldRect(boundary), t = GetWorldRect(target);
  Vector2 c = t.center();
  // At most one edge per axis is corrected. With a boundary from 0 to 100 and a target from 90 to
  // 110, the centre becomes 100 - 10 = 90.
  if (t.xMax() > b.xMax())
    c.x = b.xMax() - t.width / 2;
  else if (t.xMin() < b.xMin())
    c.x = b.xMin() + t.width / 2;
  if (t.yMax() > b.yMax())
    c.y = b.yMax() - t.height / 2;
  else if (t.yMin() < b.yMin())
    c.y = b.yMin() + t.height / 2;
  // This is a centre, which differs from the target's pivot position unless its pivot is centred.
  return {c.x, c.y, boundary->position().z};
}

Vector3 ComponentHelper::CorrectBoundaryWorldPos(const RectTransform* boundary, Vector2 point) {
  const Rect b = GetWorldRect(boundary);
  return {Clamp(point.x, b.xMin(), b.xMax()), Clamp(point.y, b.yMin(), b.yMax()), boundary->position().z};
}

Vector2 ComponentHelper::CorrectBoundaryScreenPos(const RectTransform* boundary, Vector2 point) {
  const Rect b = boundary->rect();
  return {Clamp(point.x, b.xMin(), b.xMax()), Clamp(point.y, b.yMin(), b.yMax())};
}
