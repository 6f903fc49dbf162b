#pragma once
#include "engine/core/Math.h"

// A normalised rectangle range: two corners with every component clamped to 0..1 (anchor boxes,
// for one). Nothing keeps min below max.
struct MinMax {
  engine::Vector2 min;
  engine::Vector2 max;

  MinMax() = default;
  MinMax(engine::Vector2 min_, engine::Vector2 max_) : MinMax(min_.x, min_.y, max_.x, max_.y) {}
  MinMax(float minx, float miny, float maxx, float maxy)
      : min(engine::Mathf::Clamp01(minx), engine::Mathf::Clamp01(miny)),
        max(engine::Mathf::Clamp01(maxx), engine::Mathf::Clamp01(maxy)) {}

  bool operator==(const MinMax& o) const { return min == o.min && max == o.max; }
};
