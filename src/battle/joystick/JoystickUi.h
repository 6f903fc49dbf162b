#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/singleton/SceneSingleton.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

enum class JoystickState : int32_t { None = 0, BeginDrag = 1, OnDrag = 2, EndDrag = 3 };

// A floating on-screen joystick: a drag on its area shows the base at the finger and a lever
// that follows the finger within `radio`, and reports the drag's direction with its state.
class JoystickUi : public SceneSingleton<JoystickUi>,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::Event<engine::Vector2, JoystickState> JoystickControlledDelegate;
  float radio = 1;  // the lever's largest distance from the base, world units
  engine::Ref<engine::RectTransform> joystick;  // the base (layout)
  engine::Ref<engine::RectTransform> lever;     // (layout)
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector3 startPos;
  engine::Ref<engine::Canvas> m_Canvas;
  int32_t lastId = -2;

  void Awake() override;
  void Start() override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

  // Places the lever for the touch and reports the direction with the state.
  void Report(JoystickState state);
  // The index of the current touch whose finger is lastId, or -1.
  int GetTouchID() const;

 private:
  // The first touch's screen position on the canvas, in world units.
  engine::Vector3 TouchPosition() const;
};

// The joystick's listener: keeps the last direction and state it reported.
class JoystickManager : public SceneSingleton<JoystickManager> {
 public:
  engine::Ref<JoystickUi> _joystick;
  float speed = 0;
  engine::Vector2 dir;
  JoystickState state = JoystickState::None;

  void Start() override;
  void OnDestroy() override;
  void MoveOrder(engine::Vector2 direction, JoystickState newState);
  engine::Routine MoveSequence();
};
