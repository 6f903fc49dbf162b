#pragma once
#include "engine/core/Component.h"

// Base of components that react to swipes: each frame it reads the swipe manager (creating it on
// first use) and calls the hook of the recognised direction.
class SwipeReceiver : public engine::Behaviour {
 public:
  void Update() override;

 protected:
  virtual void OnSwipeLeft() {}
  virtual void OnSwipeRight() {}
  virtual void OnSwipeUp() {}
  virtual void OnSwipeDown() {}
};
