#pragma once
#include <string>
#include <vector>

#include "battle/enemyskills/EnemySkill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class EnemyBase;
class EnemyChart;

// An enemy's skills: those used by cool time while it is on the field and those used when its
// death begins. A skill picks its targets among the enemies and summons, grants immunities,
// buffs or debuffs, heals or damages them.
class EnemySkillController : public engine::Behaviour {
 public:
  std::vector<EnemySkill> Skills;     // used by cool time
  std::vector<EnemySkill> DieSkills;  // used when the death begins
  engine::Ref<EnemyBase> me;
  bool usingSkill = false;  // no cool-time skill starts while one runs

  // Builds the skill lists of the enemy's row and starts the skill loop (its first pass runs
  // here).
  void Setup(EnemyBase* enemyBase, const EnemyChart& chart);
  // Starts every die skill at once.
  void UseDieSkill();
  // The skill's targets; for All without range, the field as it stands.
  std::vector<engine::Ref<EnemyBase>> SearchTarget(const EnemySkill& skill) const;
  // The skill's effect on one target.
  void SendHitresult(EnemyBase* target, const EnemySkill& skill);

  // Reads a numeric parameter of a skill row; a text that is no number is reported and reads 0.
  static float Number(const EnemySkill& skill, const std::string& param, const char* column);

 private:
  engine::Routine SkillSequence();
  engine::Routine UseSkill(EnemySkill* skill);
};
