#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"

class AttackData;
class HeroStat;
class ProjectileChart;

// One flight's data, made new at every set-up: from a projectile-table row, or for a basic
// attack from the slot's attack upgrades.
class ProjectileData {
 public:
  bool OnlyHitTarget = false;
  ::MoveType MoveType = ::MoveType::None;
  int32_t PenCount = 0;  // further enemies passed through after the first hit
  int32_t Bounce = 0;    // wall bounces allowed
  float PushProb = 0;    // compared with a whole-number roll 0..99
  float PushPower = 0;
  float Angle = 0;       // degrees the start direction is turned, counter-clockwise
  float Speed = 0;       // world units per second
  std::vector<float> BPos1, BPos1R, BPos2, BPos2R;
  float Lifetime = 0;    // seconds of flight
  std::string BeginSfx, BeginFx, HitDestroyFx, DestroyFx, HitDestroyResult, DestroyResult;

  static constexpr float kBasicSpeed = 20;
  static constexpr float kBasicLifetime = 5;
  static constexpr float kBasicPushProb = 2.5f;

  void Setup(const ProjectileChart& row);
  // A basic-attack shot of a hero with the stats given, shaped by the slot's upgrades.
  void Setup(const HeroStat& caster, const AttackData& upgrades, float angle);
  // "boom_<colour>_<Boom>" for a coloured hero with Boom 1 to 5, else empty.
  static std::string BoomId(Attr attr, int32_t boom);
};
