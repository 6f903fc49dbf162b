#pragma once
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "data/tables/HitresultChart.h"
#include "data/tables/ResultGroupChart.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"

class EnemyBase;
class HeroBase;
class MinionBase;

// Result groups and hit results of the main scene: the groups a skill or a spent projectile
// fires and the hit-result rows they deliver (damage with two critical tiers, debuffs, pushes,
// stuns, ally buffs, minion summons), for heroes and for minions. It holds no state: a skill's sequence runs on the hero's skill controller,
// an impact sequence on this manager.
class HitresultManager : public SceneSingleton<HitresultManager>, public SkillResults {
 public:
  // The skill sequence of the groups, started by the hero's skill controller.
  engine::Routine ResultGroupSequence(std::vector<ResultGroupChart> datas, HeroBase* caster, SkillType type) override;
  // The impact sequence of the groups at a point: only enemy groups act.
  engine::Routine ResultGroupSequence(std::vector<ResultGroupChart> datas, engine::Vector2 pos, HeroBase* caster);
  // The impact sequence of a minion's spent projectile.
  engine::Routine ResultGroupSequence(std::vector<ResultGroupChart> datas, engine::Vector2 pos, MinionBase* minion);
  // Starts, on this manager, the impact sequence of the groups at a point.
  void RunResultGroup(const std::vector<ResultGroupChart>& datas, engine::Vector2 pos, HeroBase* caster);
  void RunResultGroup(const std::vector<ResultGroupChart>& datas, engine::Vector2 pos, MinionBase* minion);

  // One enemy group for one target (or none): a direct hit, or its projectiles.
  void SendResultGroup(const ResultGroupChart& data, HeroBase* caster, SkillType type, EnemyBase* target);
  void SendResultGroup(const ResultGroupChart& data, MinionBase* minion, SkillType type, EnemyBase* target);
  // A hero's hit-result rows on an enemy.
  void SendHitresult(const std::vector<HitresultChart>& datas, EnemyBase* target, HeroBase* caster);
  // A minion's hit-result rows on an enemy: damage with one critical tier, pushes and stuns.
  void SendHitresult(const std::vector<HitresultChart>& datas, EnemyBase* target, MinionBase* minion);
  // An ally group's rows on one hero: buffs, debuffs and minion summons.
  void SendHitresult(const ResultGroupChart& data, HeroBase* caster, HeroBase* target);
  // The minions of a summon row beside (or at the fixed places of) the hero.
  static void Summon(const HitresultChart& row, HeroBase* target);

  static std::vector<HeroBase*> SearchHeroTargets(const ResultGroupChart& data, HeroBase* caster);
  // From the caster's range, nearest first.
  static std::vector<engine::Ref<EnemyBase>> SearchEnemyTargets(const ResultGroupChart& data, HeroBase* caster);
  // In the group's circle around the point.
  static std::vector<engine::Ref<EnemyBase>> SearchEnemyTargets(const ResultGroupChart& data, engine::Vector2 pos);

 private:
  // The forms above for a hero and for a minion (Who), which differ only where noted.
  template <typename Who>
  engine::Routine ImpactSequence(std::vector<ResultGroupChart> datas, engine::Vector2 pos, Who* who);
  template <typename Who>
  void SendGroup(const ResultGroupChart& data, Who* who, SkillType type, EnemyBase* target);
  template <typename Who>
  void SendHits(const std::vector<HitresultChart>& datas, EnemyBase* target, Who* who);

  // The enemies overlapping a circle, in the physics query's order.
  static std::vector<engine::Ref<EnemyBase>> InCircle(engine::Vector2 centre, float radius);
};
