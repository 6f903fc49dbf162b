/*
 * Turns name paths into objects and screen points, and injects input there, stepping the engine
 * after it so the event is handled before the call returns. Each lookup scans the world's objects
 * afresh, so a path finds whatever stands there now, not what an earlier call found. The reads
 * step no frame and see the state the last action left.
 */
#include "support/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Empty parts are dropped, so "/A//B" gives A and B, and "" or "/" gives no parts, which TryFind
// answers with null.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Compares from the object up through its parents, last part first. The path need not start at a
// root: "A/B" matches a B under an A that itself sits under R. Running out of parents before parts
// is a mismatch.
bool Matches(const GameObject* g, const std::vector<std::string>& parts) {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!g || g->name() != *it) return false;
    g = g->parent();
  }
  return true;
}

template <typename T>
T* OnOrBelow(GameObject* go) {
  if (!go) return nullptr;
  if (auto* t = go->GetComponent<T>()) return t;
  auto all = go->GetComponentsInChildren<T>(true);
  return all.empty() ? nullptr : all.front();
}
}  // namespace

GameObject* UiDriver::TryFind(const std::string& path) {
  const auto parts = Split(path);
  if (parts.empty()) return nullptr;
  // The first inactive match is only a fallback, and an active one found later wins. With two
  // objects on the same path, the first closed and the second open, the open one is returned.
  GameObject* inactive = nullptr;
  for (auto* g : World::Objects()) {
    if (!g->IsAlive() || !Matches(g, parts)) continue;
    if (g->activeInHierarchy()) return g;
    if (!inactive) inactive = g;
  }
  return inactive;
}

GameObject* UiDriver::Find(const std::string& path) {
  GameObject* g = TryFind(path);
  if (!g) ADD_FAILURE() << "no UI object at '" << path << "'";
  return g;
}

Vector2 UiDriver::ScreenCenter(const std::string& path) { return ScreenCenter(Find(path)); }

Vector2 UiDriver::ScreenCenter(GameObject* g) {
  if (!g) return {};
  Vector3 world = g->transform()->position();
  if (auto* rt = g->rectTransform()) {
    const Rect r = rt->rect();
    // Aims at the middle of the rect, because the transform's position may lie elsewhere: a local
    // rect from x 0 to 100 is hit at 50, not at the origin.
    world = rt->TransformPoint({r.center().x, r.center().y, 0});
  }
  const Canvas* canvas = g->GetComponentInParent<Canvas>();
  // The root canvas decides the camera, so a nested canvas projects as its root does; objects
  // outside a canvas use the main camera.
  const Camera* cam = canvas ? canvas->rootCanvas()->viewCamera() : Camera::main();
  const Vector3 s = Camera::WorldToScreen(cam, world);
  return {s.x, s.y};
}

void UiDriver::PressAt(Vector2 screen) {
  Input::InjectPress(screen);
  engine_.Step();
}

void UiDriver::ReleaseAt(Vector2 screen) {
  Input::InjectRelease(screen);
  engine_.Step();
}

void UiDriver::MoveTo(Vector2 screen) {
  Input::InjectMove(screen);
  engine_.Step();
}

void UiDriver::Press(const std::string& path) { PressAt(ScreenCenter(path)); }
void UiDriver::Release(const std::string& path) { ReleaseAt(ScreenCenter(path)); }

void UiDriver::Click(const std::string& path) {
  // Taken once, so press and release hit the same point even if the press frame moves or hides the
  // widget.
  const Vector2 p = ScreenCenter(path);
  PressAt(p);
  ReleaseAt(p);
}

void UiDriver::Click(GameObject* go) {
  if (!go) ADD_FAILURE() << "no object to click";
  const Vector2 p = ScreenCenter(go);
  PressAt(p);
  ReleaseAt(p);
}

void UiDriver::TapScreen(Vector2 screen) {
  PressAt(screen);
  ReleaseAt(screen);
}

void UiDriver::TapWorld(Vector3 world) {
  const Vector3 s = Camera::WorldToScreen(Camera::main(), world);
  TapScreen({s.x, s.y});
}

void UiDriver::Back() {
  Input::InjectKey(KeyCode::Escape);
  engine_.Step();
  engine_.Step();
}

std::string UiDriver::Text(const std::string& path) {
  auto* t = OnOrBelow<engine::Text>(Find(path));
  // Find has already failed the test for a missing object, so this adds a failure only when the
  // object exists but has no Text.
  if (!t && TryFind(path)) ADD_FAILURE() << "no Text at or below '" << path << "'";
  return t ? t->text : std::string();
}

std::string UiDriver::SpriteName(const std::string& path) {
  auto* i = OnOrBelow<Image>(Find(path));
  if (!i && TryFind(path)) ADD_FAILURE() << "no Image at or below '" << path << "'";
  return i && i->sprite ? i->sprite->name : std::string();
}

float UiDriver::Fill(const std::string& path) {
  auto* i = OnOrBelow<Image>(Find(path));
  if (!i && TryFind(path)) ADD_FAILURE() << "no Image at or below '" << path << "'";
  return i ? i->clampedFillAmount() : 0.0f;
}

bool UiDriver::Visible(const std::string& path) {
  GameObject* g = Find(path);
  if (!g || !g->activeInHierarchy()) return false;
  // An object without a Graphic passes on being active with a group alpha above zero; its
  // children's graphics are not looked at.
  if (CanvasGroup::GroupAlpha(g) <= 0) return false;
  if (auto* gr = g->GetComponent<Graphic>()) return gr->enabled() && gr->DrawColor().a > 0;
  return true;
}

bool UiDriver::Interactable(const std::string& path) {
  GameObject* g = Find(path);
  auto* s = g ? g->GetComponent<Selectable>() : nullptr;
  return s && s->IsInteractable();
}

bool UiDriver::ReceivesPointerAt(const std::string& path) {
  GameObject* g = Find(path);
  if (!g) return false;
  const auto hits = EventSystem::RaycastAll(ScreenCenter(path));
  // Something drawn in front takes the first hit and makes this false, as does a point that hits
  // nothing.
  return !hits.empty() && hits.front()->transform()->IsChildOf(g->transform());
}
