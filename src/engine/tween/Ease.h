#pragma once
#include <functional>

namespace engine {

// Easing curves: each maps normalised time 0..1 to progress, 0 at 0 and 1 at 1. Back and
// Elastic overshoot on the way; Bounce stays within 0..1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// A custom curve: normalised time in, progress out (an animation curve's Evaluate, for one).
using EaseFunction = std::function<float(float)>;

struct Easing {
  // Progress of `ease` at normalised time t; t outside 0..1 is clamped first.
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
};

}  // namespace engine
