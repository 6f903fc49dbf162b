/*
 * Turns a press and its release into a direction that other components poll. Each Update clears
 * the last result, stores the position of a new press, and on release compares the two points. A
 * result therefore lasts until the next Update.
 */
#include "foundation/screen/SwipeManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"

using engine::Input;
using engine::Vector2;

SwipeManager* SwipeManager::Instance() {
  if (auto* live = m_instance.Get()) return live;
  auto* go = engine::GameObject::Create("SwipeManager");
  m_instance = go->AddComponent<SwipeManager>();
  return m_instance.Get();
}

bool SwipeManager::IsSwiping(SwipeDirection dir) const { return (Direction_ & dir) == dir; }

void SwipeManager::Start() {
  // Instance() stores its component in m_instance, so one added by other means fails this test and
  // removes itself, leaving its object in place.
  if (m_instance.Get() == this) return;
  engine::Debug::LogError("Don't instantiate SwipeManager manually");
  engine::Destroy(this);
}

void SwipeManager::Update() {
  Direction_ = SwipeDirection::None;
  const bool touchBegan = Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
  if (Input::GetMouseButtonDown(0) || touchBegan) {
    const Vector2 touch = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2{};
    m_touchPosition = Input::GetMouseButton(0) ? Input::mousePosition() : engine::Vector3{touch.x, touch.y, 0};
    wait = true;
  }
  if (!Input::GetMouseButtonUp(0) || !wait) return;
  const engine::Vector3 mouse = Input::mousePosition();
  // Press minus release, so the signs are reversed: from (100, 100) to (100, 200) d is (0, -100),
  // which is Up. The 0.5 limit is the sine of 30 degrees; a 45-degree drag has 0.71 on both axes
  // and stays None.
  const Vector2 d{m_touchPosition.x - mouse.x, m_touchPosition.y - mouse.y};
  const Vector2 n = d.normalized();
  if (n.y < 0 && std::fabs(n.x) < 0.5f && std::fabs(d.y) > m_swipeResistanceY) Direction_ = SwipeDirection::Up;
  if (n.y > 0 && std::fabs(n.x) < 0.5f && std::fabs(d.y) > m_swipeResistanceY) Direction_ = SwipeDirection::Down;
  if (std::fabs(n.y) < 0.5f && n.x < 0 && std::fabs(d.x) > m_swipeResistanceX) Direction_ = SwipeDirection::Right;
  if (std::fabs(n.y) < 0.5f && n.x > 0 && std::fabs(d.x) > m_swipeResistanceX) Direction_ = SwipeDirection::Left;
  wait = false;
}
