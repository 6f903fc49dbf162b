/*
 * Converts points between world, viewport and screen space for an orthographic camera, and finds
 * the active cameras. The conversions work on a View, a small copy of position and half height,
 * and go through viewport space, where 0 to 1 spans the visible area. Screen size is read on each
 * call, so a resize takes effect at once.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {
// These defaults are the view used when the camera pointer is null.
struct View {
  Vector3 position{0, 0, -10};
  float halfHeight = 10;
};

View ViewOf(const Camera* c) {
  if (!c) return {};
  return {c->transform()->position(), c->orthographicSize};
}

// The casts avoid integer division, which would turn 1080 by 1920 into 0 instead of 0.5625.
float ScreenAspect() { return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 0.5f; }

Vector2 ViewSize(const View& v) { return {2 * v.halfHeight * ScreenAspect(), 2 * v.halfHeight}; }

// With the default view and an aspect of 0.5 the area is 10 by 20, so viewport (1, 1, 10) maps to
// world (5, 10, 0). z is a distance from the camera.
Vector3 ViewportToWorld(const View& v, Vector3 vp) {
  const Vector2 size = ViewSize(v);
  return {v.position.x + (vp.x - 0.5f) * size.x, v.position.y + (vp.y - 0.5f) * size.y, v.position.z + vp.z};
}

Vector3 WorldToViewport(const View& v, Vector3 w) {
  const Vector2 size = ViewSize(v);
  return {(w.x - v.position.x) / size.x + 0.5f, (w.y - v.position.y) / size.y + 0.5f, w.z - v.position.z};
}

Vector3 ScreenToViewport(Vector3 s) { return {s.x / float(Screen::width), s.y / float(Screen::height), s.z}; }
Vector3 ViewportToScreen(Vector3 v) { return {v.x * float(Screen::width), v.y * float(Screen::height), v.z}; }

// A window resizes the screen; a new engine starts from the windowless size again.
const bool kScreenReset = (StaticReset::Add([] { Screen::Reset(); }), true);
}  // namespace

// The first active camera with the tag wins; otherwise the first active one found is returned, or
// null if there is none.
Camera* Camera::main() {
  Camera* any = nullptr;
  for (auto* c : World::FindObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!any) any = c;
  }
  return any;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (auto* c : World::FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void Camera::Awake() { EventSystem::current(); }

float Camera::aspect() const { return ScreenAspect(); }
Rect Camera::pixelRect() const { return {0, 0, float(Screen::width), float(Screen::height)}; }
int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
Vector2 Camera::viewSize() const { return ViewSize(ViewOf(this)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const { return ViewportToWorld(ViewOf(this), vp); }
Vector3 Camera::WorldToViewportPoint(Vector3 w) const { return WorldToViewport(ViewOf(this), w); }
Vector3 Camera::ScreenToViewportPoint(Vector3 s) const { return ScreenToViewport(s); }
Vector3 Camera::ViewportToScreenPoint(Vector3 v) const { return ViewportToScreen(v); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ScreenToWorld(this, s); }
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return WorldToScreen(this, w); }

Vector3 Camera::ScreenToWorld(const Camera* camera, Vector3 screen) {
  return ViewportToWorld(ViewOf(camera), ScreenToViewport(screen));
}

Vector3 Camera::WorldToScreen(const Camera* camera, Vector3 world) {
  return ViewportToScreen(WorldToViewport(ViewOf(camera), world));
}

}  // namespace engine
