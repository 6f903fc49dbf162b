#pragma once
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "data/tables/HitresultChart.h"
#include "data/tables/ResultGroupChart.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"

class EnemyBase;
class HeroBase;

// Result groups and hit results of the main scene: the groups a skill or a spent projectile
// fires and the hit-result rows they deliver. This one runs no group and delivers no row.
class HitresultManager : public SceneSingleton<HitresultManager>, public SkillResults {
 public:
  // The skill sequence of the groups, started by the hero's skill controller.
  engine::Routine ResultGroupSequence(std::vector<ResultGroupChart> datas, HeroBase* caster, SkillType type) override;
  // Starts, on this manager, the impact sequence of the groups at a point.
  void RunResultGroup(const std::vector<ResultGroupChart>& datas, engine::Vector2 pos, HeroBase* caster);
  // A hero's hit-result rows on an enemy.
  void SendHitresult(const std::vector<HitresultChart>& datas, EnemyBase* target, HeroBase* caster);
};
