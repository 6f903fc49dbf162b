#pragma once
#include "engine/core/Math.h"

// The main camera's view in world units, looked up once per frame: every walking enemy reads
// the side edges each frame, and finding the camera walks the whole world.
struct BattleView {
  static engine::Vector2 Min();  // lower-left corner
  static engine::Vector2 Max();  // upper-right corner
  // World y of the lower edge of the bar across the top of the view: the battle shows below
  // it. The layout gives the bar's height as a fraction of the view's height (0 by default).
  static float FieldTop();
  static void SetTopInset(float fractionOfViewHeight);
};
