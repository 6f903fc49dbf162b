#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Recognises one-finger swipes: a press, then a release at least 50 pixels away within 30
// degrees of an axis. Direction holds the swipe only in the frame of the release. Created on
// first use by Instance() (not kept across scene changes); a copy placed in a scene logs an error
// and removes itself.
class SwipeManager : public engine::Behaviour {
 public:
  enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

  static SwipeManager* Instance();

  SwipeDirection Direction() const { return Direction_; }
  // True when every bit of dir is set in Direction (so always for None).
  bool IsSwiping(SwipeDirection dir) const;

  void Start() override;
  void Update() override;

 private:
  static inline engine::Ref<SwipeManager> m_instance;

  SwipeDirection Direction_ = SwipeDirection::None;
  engine::Vector3 m_touchPosition;
  // Minimum travel in pixels along each axis.
  float m_swipeResistanceX = 50.0f;
  float m_swipeResistanceY = 50.0f;
  // A press was seen and its release is awaited.
  bool wait = false;
};

constexpr SwipeManager::SwipeDirection operator|(SwipeManager::SwipeDirection a, SwipeManager::SwipeDirection b) {
  return static_cast<SwipeManager::SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SwipeManager::SwipeDirection operator&(SwipeManager::SwipeDirection a, SwipeManager::SwipeDirection b) {
  return static_cast<SwipeManager::SwipeDirection>(static_cast<int>(a) & static_cast<int>(b));
}
