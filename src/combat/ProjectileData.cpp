/*
 * Fills a flight's data by one of two routes: a straight copy of a table row, or a build from a
 * hero's attack upgrades. Neither route resets everything: the basic route leaves the curve
 * points, start effects and plain end effects as they were, so it relies on a fresh object.
 */
#include "combat/ProjectileData.h"

#include "battle/HeroStat.h"
#include "data/records/SlotData.h"
#include "data/tables/ProjectileChart.h"

void ProjectileData::Setup(const ProjectileChart& row) {
  OnlyHitTarget = row.OnlyHitTarget;
  MoveType = row.MoveType;
  PenCount = row.PenCount;
  Bounce = row.Bounce;
  Angle = row.Angle;
  Speed = row.Speed;
  BPos1 = row.BPos1;
  BPos1R = row.BPos1R;
  BPos2 = row.BPos2;
  BPos2R = row.BPos2R;
  Lifetime = row.Lifetime;
  BeginSfx = row.BeginSfx;
  BeginFx = row.BeginFx;
  HitDestroyFx = row.HitDestroyFx;
  DestroyFx = row.DestroyFx;
  HitDestroyResult = row.HitDestroyResult;
  DestroyResult = row.DestroyResult;
  PushProb = 0;
  PushPower = 0;
}

void ProjectileData::Setup(const HeroStat& caster, const AttackData& upgrades, float angle) {
  MoveType = ::MoveType::Direct;
  OnlyHitTarget = false;
  Angle = angle;
  Speed = kBasicSpeed;
  Lifetime = kBasicLifetime;
  PenCount = upgrades.Piercing;
  Bounce = upgrades.Bounce;
  // The upgrade level raises the power but not the chance: Push 0 gives power 2 with probability
  // 0, Push 3 gives power 5 with kBasicPushProb.
  PushPower = static_cast<float>(upgrades.Push + 2);
  PushProb = upgrades.Push >= 1 ? kBasicPushProb : 0;
  // One id serves as both effect and hit result; it is empty without a boom level or a colour.
  HitDestroyFx = HitDestroyResult = BoomId(caster.Attr, upgrades.Boom);
}

std::string ProjectileData::BoomId(Attr attr, int32_t boom) {
  if (boom < 1 || boom > 5) return {};
  switch (attr) {
    case Attr::Red: return "boom_red_" + std::to_string(boom);
    case Attr::Green: return "boom_green_" + std::to_string(boom);
    case Attr::Blue: return "boom_blue_" + std::to_string(boom);
    default: return {};
  }
}
