/*
 * Fits root canvases over their camera's view and flattens canvas trees into a back-to-front list
 * of graphics with clip rectangles. UpdatePlacement sets the size, scale and position that world
 * corners depend on, so placement has to come before collecting. DrawBatches picks and sorts the
 * canvases that start a batch; CollectGraphics then walks one canvas's subtree, leaving out nested
 * canvases that sort for themselves because they come up as batches of their own.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  auto* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (!c->isRootCanvas()) c = c->gameObject()->parent()->GetComponentInParent<Canvas>();
  return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

Camera* Canvas::viewCamera() const {
  if (auto* c = worldCamera.Get()) return c;
  return Camera::main();
}

float Canvas::scaleFactor() const {
  // A screen 1080 pixels high with a reference height of 2160 gives 0.5 pixels per unit.
  return referenceResolution.y > 0 ? float(Screen::height) / referenceResolution.y : 1.0f;
}

void Canvas::UpdatePlacement() {
  auto* rt = rectTransform();
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  // An overlay canvas, or one that finds no camera, is laid over a default view: half-height 10,
  // seen from z = -10.
  const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? viewCamera() : nullptr;
  const float aspect = Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 0.5f;
  const float height = referenceResolution.y > 0 ? referenceResolution.y : 2160.0f;
  const float viewHeight = 2.0f * (cam ? cam->orthographicSize : 10.0f);
  const Vector3 camPos = cam ? cam->transform()->position() : Vector3{0, 0, -10};
  // Half-height 10 and height 2160 give 20 / 2160, about 0.00926 world units per canvas unit.
  const float scale = viewHeight / height;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta({height * aspect, height});
  rt->set_rotationZ(0);
  // Dividing by the parent's world scale cancels it, so the canvas ends up at the wanted world
  // scale under a scaled parent too.
  const Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  rt->set_localScale({scale / parentScale.x, scale / parentScale.y, scale / parentScale.z});
  rt->set_position({camPos.x, camPos.y, camPos.z + planeDistance});
}

void Canvas::PlaceAll() {
  for (auto* c : World::FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdatePlacement();
}

namespace {
bool StartsBatch(const Canvas* c) { return c->isRootCanvas() || c->overrideSorting; }

// The box around all four corners: for a rotated rect it is larger than the rect itself.
Rect WorldBounds(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that don't meet give size 0, not a negative one: x ranges 0..4 and 6..9 give x0 = 6, x1 =
// 4, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The clip is passed by value, so narrowing it for one subtree leaves the siblings' clip alone.
void Collect(const GameObject* go, bool clipped, Rect clip, std::vector<UiDrawItem>& out) {
  const auto* mask = go->GetComponent<Mask>();
  const bool masks = (mask && mask->enabled()) || [&] {
    auto* m2 = go->GetComponent<RectMask2D>();
    return m2 && m2->enabled();
  }();
  // An object's own graphics go in before its children, which puts them behind, and before its
  // mask narrows the clip, so a mask never clips its own graphic.
  for (auto* g : go->GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    if (mask && mask->enabled() && !mask->showMaskGraphic) continue;
    out.push_back({g, clipped, clip});
  }
  if (masks && go->rectTransform()) {
    const Rect own = WorldBounds(go->rectTransform());
    clip = clipped ? Intersect(clip, own) : own;
    clipped = true;
  }
  for (auto* child : go->children()) {
    if (!child->IsAlive() || !child->activeSelf()) continue;
    // A disabled sorting canvas is not skipped: DrawBatches leaves it out, so its graphics have to
    // be drawn with this batch.
    if (auto* c = child->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) continue;
    Collect(child, clipped, clip, out);
  }
}
}  // namespace

std::vector<Canvas*> Canvas::DrawBatches() {
  std::vector<Canvas*> out;
  for (auto* c : World::FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && StartsBatch(c)) out.push_back(c);
  // The stable sort keeps canvases that tie on layer, order and depth in the order the world
  // listed them.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->effectiveSortingLayer() != b->effectiveSortingLayer())
      return a->effectiveSortingLayer() < b->effectiveSortingLayer();
    if (a->effectiveSortingOrder() != b->effectiveSortingOrder())
      return a->effectiveSortingOrder() < b->effectiveSortingOrder();
    return a->depth() > b->depth();
  });
  return out;
}

void Canvas::CollectGraphics(std::vector<UiDrawItem>& out) const {
  if (!gameObject()->activeInHierarchy()) return;
  bool clipped = false;
  Rect clip;
  // A nested batch is still clipped by the masks above it.
  for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) {
    const bool masks = g->GetComponent<Mask>() || g->GetComponent<RectMask2D>();
    if (masks && g->rectTransform()) {
      const Rect own = WorldBounds(g->rectTransform());
      clip = clipped ? Intersect(clip, own) : own;
      clipped = true;
    }
  }
  Collect(gameObject(), clipped, clip, out);
}

int Canvas::effectiveSortingLayer() const {
  // A nested canvas without overrideSorting has no say of its own and reports the root's layer.
  const Canvas* c = StartsBatch(this) ? this : rootCanvas();
  return SortingLayer::IndexOf(c->sortingLayerName);
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* c = StartsBatch(this) ? this : rootCanvas();
  return c->sortingOrder;
}

float Canvas::depth() const {
  const Camera* cam = viewCamera();
  const float camZ = cam ? cam->transform()->position().z : -10.0f;
  return transform()->position().z - camZ;
}

// Called for its side effect: the event system is created on first use.
void Canvas::Awake() { EventSystem::current(); }

// Places the canvas at once, so its positions can be read before the next PlaceAll.
void Canvas::OnEnable() { UpdatePlacement(); }

}  // namespace engine
