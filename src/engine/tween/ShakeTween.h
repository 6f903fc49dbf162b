#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves a Vector3 along a path of offsets around its start value and back to it: random swings
// (a shake) or swings along one direction with shrinking rebounds (a punch). The path is drawn
// when the tween starts; each leg takes the same time and is walked linearly, the ease acting on
// the whole path. Made by Tween::Shake... and Tween::Punch....
class ShakeTween final : public Tween {
 public:
  struct Settings {
    bool punch = false;
    Vector3 strength{};  // shake: largest offset per axis; punch: the punch itself
    int vibrato = 10;    // swings per second
    float randomness = 90;  // shake: degrees a swing's direction may stray from straight back
    float elasticity = 1;   // punch: rebound relative to the swing before
    bool snapping = false;
    bool fadeOut = true;
  };
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  // A shake or punch of any Vector3 (the Tween::Shake.../Punch... shortcuts bind a transform).
  static TweenPtr Create(Getter getter, Setter setter, float duration, Settings settings);

 private:
  friend class Tween;

  ShakeTween(Getter getter, Setter setter, float duration, Settings settings);

  bool Startup() override;
  void Render(LoopPoint a, LoopPoint b) override;
  void ResetToStart() override;

  void BuildShake(int legs);
  void BuildPunch(int legs);
  void Write(Vector3 value);

  Getter getter_;
  Setter setter_;
  Settings settings_;
  Vector3 start_{};
  std::vector<Vector3> path_;  // offsets from start_, first and last zero
};

}  // namespace engine
