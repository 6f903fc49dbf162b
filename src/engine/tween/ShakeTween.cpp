/*
 * Swings a Vector3 around the value it had when the tween started, along a path of offsets built
 * once. Startup reads that value and fills path_ with random or punch-like corners; Render turns
 * eased loop time into a place on the path and writes start_ plus the offset there. Later loops
 * and restarts reuse the same path.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "engine/tween/TweenValue.h"

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Settings settings)
    : getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {
  duration_ = duration > 0 ? duration : 0;
  ease_ = Ease::Linear;
  settings_.vibrato = std::max(settings_.vibrato, 1);
  settings_.randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
  settings_.elasticity = std::clamp(settings_.elasticity, 0.0f, 1.0f);
}

TweenPtr ShakeTween::Create(Getter getter, Setter setter, float duration, Settings settings) {
  return Make<ShakeTween>(std::move(getter), std::move(setter), duration, settings);
}

bool ShakeTween::Startup() {
  // A failing getter has already killed the tween inside TouchValue; false only tells Goto to
  // stop.
  if (!TouchValue("tween getter", [&] { start_ = getter_(); })) return false;
  // At least two legs, so there is one swing away and one back.
  const int legs = std::max(2, static_cast<int>(std::lround(settings_.vibrato * duration_)));
  // Vibrato 10 over 0.5 s gives 5 legs, so 6 path points; a zero duration still gives 2 legs.
  if (settings_.punch)
    BuildPunch(legs);
  else
    BuildShake(legs);
  return true;
}

void ShakeTween::BuildShake(int legs) {
  path_.assign(legs + 1, Vector3{});
  const Vector3 s = settings_.strength;
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < legs; ++i) {
    if (i > 1) {
      angle += 180;
      if (settings_.randomness > 0) angle += Random::Range(-settings_.randomness, settings_.randomness);
    }
    const float decay = settings_.fadeOut ? static_cast<float>(legs - i) / legs : 1.0f;
    const float r = angle * Mathf::Deg2Rad;
    const float zSign = i % 2 == 1 ? 1.0f : -1.0f;
    path_[i] = Vector3{std::cos(r) * s.x, std::sin(r) * s.y, zSign * s.z} * decay;
  }
}

void ShakeTween::BuildPunch(int legs) {
  path_.assign(legs + 1, Vector3{});
  float swing = 1;
  for (int i = 1; i < legs; ++i) {
    const float decay = settings_.fadeOut ? static_cast<float>(legs - i) / legs : 1.0f;
    path_[i] = settings_.strength * (swing * decay);
    // Elasticity applies once, so later rebounds differ only by decay: with 5 legs and elasticity
    // 0.5 the factors are 0.8, -0.3, 0.2, -0.1.
    swing = -swing * (i == 1 ? settings_.elasticity : 1.0f);
  }
}

void ShakeTween::Render(LoopPoint, LoopPoint b) {
  const bool backwards = loopType_ == LoopType::Yoyo && b.loop % 2 == 1;
  // An overshooting ease would index outside the path.
  const double p = std::clamp(static_cast<double>(EaseAt(backwards ? 1 - b.t : b.t)), 0.0, 1.0);
  const int legs = static_cast<int>(path_.size()) - 1;
  if (legs < 1) return;
  const double along = p * legs;
  // With 5 legs, p = 0.5 lies halfway between points 2 and 3; p = 1 stays on leg 4, keeping i + 1
  // in range.
  const int i = std::min(static_cast<int>(along), legs - 1);
  const Vector3 offset = tweenvalue::Lerp(path_[i], path_[i + 1], static_cast<float>(along - i));
  Vector3 v = start_ + offset;
  if (settings_.snapping) v = {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
  Write(v);
}

void ShakeTween::ResetToStart() {
  // Before the start start_ has not been read, and writing it would move the value to zero.
  if (IsStarted()) Write(start_);
}

void ShakeTween::Write(Vector3 value) {
  TouchValue("tween setter", [&] { setter_(value); });
}

}  // namespace engine
