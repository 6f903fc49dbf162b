#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// One pointer's state as the event system hands it to handlers. Positions are screen pixels
// (origin lower-left of the game area); worldPosition is the same point in world units.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector3 worldPosition;
  Vector2 scrollDelta;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  Ref<GameObject> pointerEnter;     // topmost raycast target under the pointer
  Ref<GameObject> pointerPress;     // the object that took pointer-down (gets pointer-up)
  Ref<GameObject> pointerDrag;      // the object that takes drag events
  Ref<GameObject> rawPointerPress;  // the raycast hit at press time
};

// Handler interfaces: a component implements the ones it wants. The event system sends an event
// to every enabled component of the chosen object that implements its interface, whether or not
// a Selectable on that object is interactable (the Selectable itself checks that).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine
