#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One floating number: rises from where it was shown and fades over its lifetime (game time).
// Its manager moves every live number in one pass (a crowded fight shows them by the hundred)
// and keeps the ended ones, switched off, for reuse.
class FloatingNumber : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Label;
  float Lifetime = 0.8f;  // seconds
  float Rise = 1.2f;      // world units per second

  // The opacity at an age in seconds of a lifetime: full for the first half, then fading out.
  static float AlphaAt(float age, float lifetime) {
    const float t = age / lifetime;
    return t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
  }
};
