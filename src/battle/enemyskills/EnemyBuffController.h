#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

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

  // From the enemy-skill row of the id (an id the table lacks is reported and gives no buff).
  void SetEnemyBuff(const std::string& id);
  // From a hero's hit-result row, which must be the table's own.
  void SetHitresult(const HitresultChart& chart);

 private:
  friend class EnemyBuffController;
  uint64_t serial = 0;  // tells two buffs of one row apart when one of them ends
};

// An enemy's buffs and debuffs, each timed on its own; every change of the list recomputes the
// enemy's speed, defence and immunities from all of them.
class EnemyBuffController : public engine::Behaviour {
 public:
  std::vector<EnemyBuff> Buffs;  // in the order given
  std::vector<Attr> Immunes;     // kept empty: the recompute fills the enemy's stat
  std::map<Attr, float> DmgReductions;
  engine::Ref<EnemyBase> me;

  void Setup(EnemyBase* enemyBase) { me = enemyBase; }
  // Starts the buff's timed sequence: listed now, shown, removed when its time is up.
  void TakeBuff(EnemyBuff buff);
  void AddBuff(EnemyBuff& buff);
  void RemoveBuff(const EnemyBuff& buff);
  // Speed, defence and immunities from the values without buffs and every listed buff.
  void CalcStat();

 private:
  engine::Routine BuffSequence(EnemyBuff buff);
  uint64_t nextSerial = 0;
};
