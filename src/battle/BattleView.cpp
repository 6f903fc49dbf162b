/*
 * Serves the main camera's world rectangle from a cache that is refreshed at the first read of
 * each frame.
 */
#include "battle/BattleView.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"

namespace {
struct CachedView {
  // No real frame count is -1, so the first read after a reset looks the view up.
  int frame = -1;
  engine::Vector2 min, max;
  float topInset = 0;
};

CachedView& Cache() {
  static CachedView view;
  static const bool resetRegistered = [] {
    engine::StaticReset::Add([] { Cache() = CachedView{}; });
    return true;
  }();
  (void)resetRegistered;
  return view;
}

const CachedView& View() {
  // Only this path refreshes the corners; topInset is kept from frame to frame.
  CachedView& view = Cache();
  if (view.frame != engine::Time::frameCount) {
    const engine::Camera* cam = engine::Camera::main();
    if (cam) {
      view.min = cam->ViewportToWorldPoint({0, 0, 0});
      view.max = cam->ViewportToWorldPoint({1, 1, 0});
    } else {
      view.min = {-5, -10};
      view.max = {5, 10};
    }
    view.frame = engine::Time::frameCount;
  }
  return view;
}
}  // namespace

engine::Vector2 BattleView::Min() { return View().min; }
engine::Vector2 BattleView::Max() { return View().max; }

float BattleView::FieldTop() {
  const CachedView& view = View();
  // With a view from y -10 to 10 and an inset of 0.1, the field's top is 10 - 20 * 0.1 = 8.
  return view.max.y - (view.max.y - view.min.y) * view.topInset;
}

void BattleView::SetTopInset(float fraction) { Cache().topInset = std::clamp(fraction, 0.0f, 1.0f); }
