#pragma once
#include <initializer_list>
#include <vector>

// One key of a curve: slopes are value units per time unit.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A curve through keys, evaluated by cubic Hermite interpolation between neighbouring keys
// (the left key's out-slope and the right key's in-slope, scaled by the segment's width) and
// holding the end values outside the first and last key. Keys are kept sorted by time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // 0 without keys.
  float Evaluate(float time) const;
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};
