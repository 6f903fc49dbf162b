#pragma once
#include <cstdint>
#include <vector>

#include "data/tables/EnemyChart.h"
#include "data/tables/TableEnums.h"

// An enemy's stats for one life: hit points and gold grown by the real stage number, speed and
// defence from its row, each changed by the player-wide modifiers of its class (boss or normal)
// for its attribute.
class EnemyStat {
 public:
  double MaxHp = 0;
  double CurHp = 0;   // at or below 0 the enemy dies
  float Spd = 0;      // world units per second
  float AddSpd = 0;   // buff term, percent
  float Def = 0;
  float AddDef = 0;   // buff term, percent
  double Gold = 0;    // kill gold
  double AddGold = 0;
  std::vector<::Attr> Immunes;  // attributes whose damage is ignored
  ::Attr Attr = ::Attr::None;
  const EnemyChart* data = nullptr;  // the enemy's row, owned by the table registry
  bool isBoss = false;

  // Keeps pointing at row, which must outlive the stats.
  void SetStat(const EnemyChart& row, int32_t stageNo, bool boss);
  void SetStat(EnemyChart&& row, int32_t stageNo, bool boss) = delete;
  // Speed and defence back to their values without buffs, immunities cleared; hit points and
  // gold kept.
  void InitStat();

 private:
  const EnemyChart& Row() const;
  float SpdModifier() const;
  float DefModifier() const;
};
