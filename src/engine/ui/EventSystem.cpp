/*
 * Turns each frame's touches, mouse position and scrolling into calls on UI handler components.
 * InputPhase refreshes input, then canvas placement, then layout, because the raycasts read the
 * world positions those steps set. ProcessPointer then raycasts for each pointer and runs hover,
 * press, drag and release in that order. What a pointer hovers, pressed or drags is kept between
 * frames in its pointers_ entry; FindHandler picks the object for most events and Execute calls
 * its components.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// The nearest object at or above go with an enabled component implementing I.
template <typename I>
GameObject* FindHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    for (auto* b : g->GetComponents<Behaviour>())
      if (b->isActiveAndEnabled() && dynamic_cast<I*>(b)) return g;
  return nullptr;
}

// Sends an event to every enabled component of go implementing I. A handler may destroy objects
// or components; the dead ones are skipped.
template <typename I, typename F>
void Execute(GameObject* go, F&& call) {
  if (!IsAlive(go)) return;
  // The list is fixed before the first call, so a component that a handler adds misses this event.
  const auto behaviours = go->GetComponents<Behaviour>();
  std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
  for (auto& r : refs) {
    Behaviour* b = r.Get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(b)) Guarded("UI event handler", [&] { call(*h); });
  }
}

// From the object up to its root; null gives an empty chain, so ProcessHover needs no special case
// for hitting nothing.
std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> out;
  for (GameObject* g = go; g; g = g->parent()) out.push_back(g);
  return out;
}

bool Contains(const std::vector<GameObject*>& v, GameObject* g) { return std::find(v.begin(), v.end(), g) != v.end(); }

}  // namespace

EventSystem* EventSystem::current() {
  auto* eng = Engine::Current();
  return eng ? &eng->System<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.data.pointerEnter;
}

bool EventSystem::IsPressOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pressOverUI;
}

GameObject* EventSystem::PointerHit(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.data.pointerEnter.Get();
}

// A screen 1080 pixels high gives 20 * 1080 / 2160 = 10 pixels.
float EventSystem::dragThreshold() { return 20.0f * float(Screen::height) / 2160.0f; }

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
  std::vector<UiDrawItem> items;
  for (auto* c : Canvas::DrawBatches()) c->CollectGraphics(items);
  std::vector<Graphic*> out;
  out.reserve(items.size());
  for (auto& i : items) out.push_back(i.graphic);
  return out;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) {
  std::vector<UiDrawItem> items;
  for (auto* c : Canvas::DrawBatches()) c->CollectGraphics(items);
  std::vector<Graphic*> hits;
  // Walks the draw list backwards, since what is drawn last lies on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget) continue;
    const Canvas* canvas = g->canvas();
    // Canvases may use different cameras, so the screen point is converted to world units
    // separately for each graphic.
    const Camera* cam = canvas ? canvas->rootCanvas()->viewCamera() : Camera::main();
    Vector3 world = Camera::ScreenToWorld(cam, {screen.x, screen.y, 0});
    const Rect& c = it->clip;
    if (it->clipped && (world.x < c.xMin() || world.x > c.xMax() || world.y < c.yMin() || world.y > c.yMax()))
      continue;
    if (!CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
    if (g->RaycastHit(world)) hits.push_back(g);
  }
  return hits;
}

void EventSystem::InputPhase() {
  Input::BeginFrame();
  Canvas::PlaceAll();
  LayoutRebuilder::RebuildAll();

  // Pointers that ended last frame are forgotten (pointer 0, the mouse, keeps hovering).
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // The flag outlives the release by the rest of that frame, since ProcessRelease clears only
    // down; it drops here at the start of the next one.
    it->second.pressOverUI = it->second.down && it->second.pressOverUI;
    if (!it->second.down && it->first != 0) {
      // Leaving everything first sends the exit events that a plain erase would lose.
      ProcessHover(it->second, nullptr);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
  bool sawPointer0 = false;
  for (const Touch& t : Input::touches()) {
    sawPointer0 = sawPointer0 || t.fingerId == 0;
    const bool began = t.phase == TouchPhase::Began;
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(t.fingerId, pointers_[t.fingerId], began, ended, true, t.position, t.deltaPosition);
  }
  // Hovering needs a pointer somewhere over the screen.
  if (!sawPointer0 && Input::mousePresent()) {
    const Vector3 m = Input::mousePosition();
    // The mouse position only hovers here: with no press, release or presence passed in,
    // ProcessPointer can't start or continue a drag.
    ProcessPointer(0, pointers_[0], false, false, false, {m.x, m.y}, {});
  }
  // Scrolling goes to whatever pointer 0 is over, so it has to follow the hover updates above. The
  // delta is cleared afterwards, so later events don't carry it.
  if (Input::mouseScrollDelta() != Vector2{}) {
    Pointer& p = pointers_[0];
    p.data.scrollDelta = Input::mouseScrollDelta();
    if (auto* target = FindHandler<IScrollHandler>(p.data.pointerEnter.Get()))
      Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(p.data); });
    p.data.scrollDelta = {};
  }
}

void EventSystem::ProcessPointer(int id, Pointer& p, bool pressed, bool released, bool present, Vector2 pos,
                                 Vector2 delta) {
  p.data.pointerId = id;
  p.data.position = pos;
  p.data.delta = delta;
  const auto hits = RaycastAll(pos);
  GameObject* hit = hits.empty() ? nullptr : hits.front()->gameObject();
  const Canvas* canvas = hits.empty() ? nullptr : hits.front()->canvas();
  const Camera* cam = canvas ? canvas->rootCanvas()->viewCamera() : Camera::main();
  p.data.worldPosition = Camera::ScreenToWorld(cam, {pos.x, pos.y, 0});
  // Hover comes first, so pointerEnter already names the new hit when the down, drag and up
  // handlers run.
  ProcessHover(p, hit);
  if (pressed) ProcessPress(p, hit);
  // A resting pointer sends no drag, nor does the frame of the release.
  if (present && p.down && !released && delta != Vector2{}) ProcessDrag(p);
  if (released && p.down) ProcessRelease(p, hit);
}

void EventSystem::ProcessHover(Pointer& p, GameObject* hit) {
  GameObject* old = p.data.pointerEnter.Get();
  if (old == hit) return;
  // Objects in both chains get neither event: moving from one child to its sibling exits the first
  // and enters the second, while their parent stays entered.
  const auto oldChain = Chain(old), newChain = Chain(hit);
  // Stored before the events go out, so a handler that asks PointerHit gets the new object.
  p.data.pointerEnter = hit;
  for (auto* g : oldChain)
    if (!Contains(newChain, g)) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
  for (auto* g : newChain)
    if (!Contains(oldChain, g))
      Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::ProcessPress(Pointer& p, GameObject* hit) {
  p.down = true;
  p.pressOverUI = hit != nullptr;
  p.data.pressPosition = p.data.position;
  p.data.eligibleForClick = true;
  p.data.dragging = false;
  p.data.rawPointerPress = hit;
  // A down handler at or above the hit is preferred; only without one does the nearest click
  // handler capture the press.
  GameObject* target = FindHandler<IPointerDownHandler>(hit);
  if (target)
    Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  else
    target = FindHandler<IPointerClickHandler>(hit);
  p.data.pointerPress = target;
  // The drag target is looked up separately, so a button in a scrolling list can take the press
  // while the list takes the drag.
  p.data.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::ProcessDrag(Pointer& p) {
  GameObject* drag = p.data.pointerDrag.Get();
  if (!drag) return;
  if (!p.data.dragging) {
    // With a threshold of 10 pixels, a move by (3, 4) is 5 long and waits; (6, 8) is exactly 10
    // and starts the drag.
    if ((p.data.position - p.data.pressPosition).magnitude() < dragThreshold()) return;
    p.data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    // A drag of a list that began on a row's button cancels that button's press.
    if (GameObject* press = p.data.pointerPress.Get(); press && press != drag) {
      // An object that takes both press and drag doesn't get here: it keeps its press and can
      // still be clicked after dragging.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
      p.data.pointerPress = nullptr;
      p.data.eligibleForClick = false;
    }
  }
  // Also sent in the frame the drag begins, right after OnBeginDrag, and wherever the pointer has
  // moved since.
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::ProcessRelease(Pointer& p, GameObject* hit) {
  p.down = false;
  GameObject* press = p.data.pointerPress.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  // The click depends only on where the release lands: sliding off a button and back still clicks
  // it, provided no drag has cancelled the press.
  if (press && p.data.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
    ++p.data.clickCount;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  // An object that could be dragged but never passed the threshold gets no end event, matching the
  // missing begin.
  if (GameObject* drag = p.data.pointerDrag.Get(); drag && p.data.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  // Cleared last, because the up, click and end-drag handlers above may still read these fields.
  p.data.pointerPress = nullptr;
  p.data.pointerDrag = nullptr;
  p.data.rawPointerPress = nullptr;
  p.data.dragging = false;
  p.data.eligibleForClick = false;
}

// Drops the pointers silently: no exit or up events are sent.
void EventSystem::OnShutdown() { pointers_.clear(); }

}  // namespace engine
