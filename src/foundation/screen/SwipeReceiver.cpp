/*
 * Turns the polled direction into hook calls; the bit tests are independent, so a combined value
 * would call several hooks.
 */
#include "foundation/screen/SwipeReceiver.h"

#include "foundation/screen/SwipeManager.h"

void SwipeReceiver::Update() {
  using D = SwipeManager::SwipeDirection;
  const D dir = SwipeManager::Instance()->Direction();
  if ((dir & D::Right) == D::Right) OnSwipeRight();
  if ((dir & D::Left) == D::Left) OnSwipeLeft();
  if ((dir & D::Up) == D::Up) OnSwipeUp();
  if ((dir & D::Down) == D::Down) OnSwipeDown();
}
