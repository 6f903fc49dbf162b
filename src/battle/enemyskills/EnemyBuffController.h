#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyBase;
class EnemySkillChart;
class HitresultChart;

// One buff or debuff on an enemy: from an enemy skill's row or from a hero's hit-result row.
class EnemyBuff {
 public:
  const EnemySkillChart* Data = nullptr;      // owned by the table registry; null for a hero's debuff
  const HitresultChart* Hitresult = nullptr;  // owned by the table registry; null for a skill's buff
  float DurationTime = 0;                     // seconds
  std::string DurationFx;
};

// An enemy's buffs and debuffs. This one starts none.
class EnemyBuffController : public engine::Behaviour {
 public:
  std::vector<EnemyBuff> Buffs;
  engine::Ref<EnemyBase> me;

  void TakeBuff(EnemyBuff buff);
};
