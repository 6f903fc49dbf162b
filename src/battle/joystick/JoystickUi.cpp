/*
 * Turns a drag on a UI area into a direction. The drag handlers show the base at the point kept in
 * startPos and call Report, which places the lever and invokes JoystickControlledDelegate.
 * JoystickManager subscribes in its Start and keeps the last direction and state. Until
 * JoystickUi's Start has found a canvas the handlers do nothing, because touch positions are
 * converted through its rectangle.
 */
#include "battle/joystick/JoystickUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

void JoystickUi::Awake() {
  SceneSingleton<JoystickUi>::Awake();
  rectTransform = gameObject()->rectTransform();
}

void JoystickUi::Start() {
  engine::Transform* root = transform()->root();
  engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
  // The canvas may sit one level below the root; the first direct child that has one is taken, and
  // deeper levels are not searched.
  if (!canvas)
    for (int i = 0; i < root->childCount() && !canvas; ++i) canvas = root->GetChild(i)->GetComponent<engine::Canvas>();
  if (!canvas) {
    engine::Debug::LogError("Required at lest one canvas for joystick work.!");
    set_enabled(false);
    return;
  }
  m_Canvas = canvas;
  if (joystick) joystick->gameObject()->SetActive(false);
}

engine::Vector3 JoystickUi::TouchPosition() const {
  engine::Vector3 world;
  if (engine::Input::touchCount() == 0 || !m_Canvas) return world;
  const engine::Vector2 screen = engine::Input::GetTouch(0).position;
  engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(m_Canvas->gameObject()->rectTransform(), screen,
                                                                   m_Canvas->viewCamera(), world);
  return world;
}

void JoystickUi::OnBeginDrag(const engine::PointerEventData&) {
  if (!enabled() || !m_Canvas) return;
  // Set before Report, which measures the drag as an offset from this point.
  startPos = TouchPosition();
  if (joystick) {
    joystick->gameObject()->SetActive(true);
    joystick->set_position(startPos);
  }
  Report(JoystickState::BeginDrag);
}

void JoystickUi::OnDrag(const engine::PointerEventData&) {
  if (!enabled() || !m_Canvas) return;
  Report(JoystickState::OnDrag);
}

void JoystickUi::OnEndDrag(const engine::PointerEventData&) {
  if (!enabled() || !m_Canvas) return;
  if (lever) lever->set_position({0, 0, 0});
  Report(JoystickState::EndDrag);
  if (joystick) joystick->gameObject()->SetActive(false);
}

void JoystickUi::Report(JoystickState state) {
  const engine::Vector3 p = TouchPosition();
  const engine::Vector3 offset = p - startPos;
  const engine::Vector2 flat{offset.x, offset.y};
  const engine::Vector2 d = flat.normalized();
  engine::Vector3 at = p;
  // Beyond radio the lever is held on the circle round startPos: with radio 1 and an offset of (3,
  // 4), d is (0.6, 0.8) and the lever sits that far from the base. Listeners receive d, so they
  // learn the direction but not how far the finger has gone.
  if (flat.magnitude() > radio) at = startPos + engine::Vector3{d.x, d.y, 0} * radio;
  if (lever) lever->set_position(at);
  JoystickControlledDelegate.Invoke(d, state);
}

int JoystickUi::GetTouchID() const {
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (engine::Input::GetTouch(i).fingerId == lastId) return i;
  return -1;
}

void JoystickManager::Start() {
  if (_joystick)
    _joystick->JoystickControlledDelegate.Add(this, [this](engine::Vector2 d, JoystickState s) { MoveOrder(d, s); });
}

void JoystickManager::OnDestroy() {
  // The subscribed callback captures this, so it has to be removed before the object goes.
  if (_joystick) _joystick->JoystickControlledDelegate.RemoveOwner(this);
}

void JoystickManager::MoveOrder(engine::Vector2 direction, JoystickState newState) {
  dir = direction;
  state = newState;
}

engine::Routine JoystickManager::MoveSequence() {
  while (true) co_await engine::NextFrame{};
}
