#pragma once
#include <string>
#include <vector>

#include "data/tables/HitresultChart.h"
#include "data/tables/ResultGroupChart.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/ScenePort.h"

class CharacterAnchor;
class EnemyBase;
class HeroBase;
class MinionBase;
class ProjectileChart;
namespace engine {
class Transform;
}

// What the battle's units ask of combat resolution. Combat implements each one; the scene
// layout installs it. Callers test Current() for null: a field built without combat shows and
// resolves nothing.

// The full status-effect rebuild.
class StatusRebuild : public ScenePort<StatusRebuild> {
 public:
  virtual ~StatusRebuild() = default;
  virtual void Apply() = 0;
};

// Visual effects by effect-table id.
class EffectDisplay : public ScenePort<EffectDisplay> {
 public:
  virtual ~EffectDisplay() = default;
  virtual void ShowFx(const std::string& id, CharacterAnchor* anchor) = 0;
  virtual void ShowFx(const std::string& id, CharacterAnchor* anchor, float durationTime) = 0;
  virtual void ShowFx(const std::string& id, engine::Transform* trf) = 0;
  virtual void ShowFx(const std::string& id, engine::Vector3 pos) = 0;
  virtual void ShowFx(const std::string& id) = 0;
};

// Floating numbers over the battlefield; the texts are made by the callers.
class DamageNumbers : public ScenePort<DamageNumbers> {
 public:
  virtual ~DamageNumbers() = default;
  virtual void ShowDmg(engine::Vector3 pos, const std::string& text, bool isCrit, bool isCrit2) = 0;
  virtual void ShowHeal(engine::Vector3 pos, const std::string& text) = 0;
  virtual void ShowDungeonDmg(engine::Vector3 pos, const std::string& text, Attr attr) = 0;
};

// The result groups a hero skill fires.
class SkillResults : public ScenePort<SkillResults> {
 public:
  virtual ~SkillResults() = default;
  // The skill sequence of the groups, started by the caller on its skill controller.
  virtual engine::Routine ResultGroupSequence(std::vector<ResultGroupChart> datas, HeroBase* caster,
                                              SkillType type) = 0;
};

// Projectiles fired by what is not a hero: the touch attack and minions.
class ProjectileLauncher : public ScenePort<ProjectileLauncher> {
 public:
  virtual ~ProjectileLauncher() = default;
  // A projectile of the row's pool tag at pos, flying in direction (aimed at target, or none)
  // with the given attack.
  virtual void LaunchTouchAttack(const ProjectileChart& row, engine::Vector3 pos, double attack,
                                 engine::Vector2 direction, EnemyBase* target) = 0;
  // A minion's projectile of the row's pool tag at pos, whose hits are the minion's rows.
  virtual void LaunchMinionAttack(const ProjectileChart& row, engine::Vector3 pos,
                                  const std::vector<HitresultChart>& rows, MinionBase* minion,
                                  engine::Vector2 direction, EnemyBase* target) = 0;
};
