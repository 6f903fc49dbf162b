#pragma once
#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Graphic;

// Turns the frame's touches into UI pointer events, in the input phase of every frame: canvases
// are placed and laid out, each pointer is raycast against the graphics (the topmost raycast
// target under it wins, CanvasGroups that don't block raycasts are skipped, masks clip), and
// down / up / click / enter / exit / drag / scroll go to the handlers. Pointer-down goes to the
// nearest object at or above the hit with a down (or else a click) handler; that object captures
// the pointer: it gets pointer-up wherever the pointer is released, and a click when the release
// hits it again. A drag that starts cancels the press.
class EventSystem : public EngineSystem {
 public:
  // The running engine's event system, created on first use; null without an engine.
  static EventSystem* current();

  // True when the pointer is over a UI raycast target (this frame's raycast).
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // True while the pointer's current press began over a UI raycast target (also in the frame of
  // its release): the battlefield ignores such touches.
  bool IsPressOverUI(int pointerId = 0) const;
  // The topmost UI raycast target under the pointer, or null.
  GameObject* PointerHit(int pointerId = 0) const;
  // All raycast targets under a screen point, topmost first.
  static std::vector<Graphic*> RaycastAll(Vector2 screen);
  // The graphics of every canvas in draw order (bottom first), with their masks applied.
  static std::vector<Graphic*> GraphicsInDrawOrder();
  // Drag threshold in screen pixels, scaled from 20 canvas units.
  static float dragThreshold();

  void InputPhase() override;
  void OnShutdown() override;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressOverUI = false;
    bool down = false;
  };
  void ProcessPointer(int id, Pointer& p, bool pressed, bool released, bool present, Vector2 pos, Vector2 delta);
  void ProcessPress(Pointer& p, GameObject* hit);
  void ProcessRelease(Pointer& p, GameObject* hit);
  void ProcessDrag(Pointer& p);
  void ProcessHover(Pointer& p, GameObject* hit);
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
