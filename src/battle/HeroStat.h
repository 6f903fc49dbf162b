#pragma once
#include <cstdint>
#include <string>

#include "data/tables/HeroChart.h"
#include "data/tables/TableEnums.h"

class HeroData;

// A deployed hero's combat stats: base values from the hero-table row of its grade, grown by the
// slot level and the enchant level, with the increase and decrease terms that the status
// effects write (percent points unless noted).
class HeroStat {
 public:
  double Atk = 0;          // per hit
  float Spd = 0;           // attacks per second at Multi 0
  float CritChance = 0;    // percent
  float CritChance2 = 0;   // percent
  float CritDmg = 0;       // extra damage percent (100 = double)
  float CritDmg2 = 0;
  ::Attr Attr = ::Attr::None;
  float AtkInc = 0;
  float AtkDec = 0;
  float AtkIncRate = 100;
  float AtkDecRate = 0;
  float AtkIncRateE = 100;
  float AtkDecRateE = 0;
  float SpdInc = 0;
  float SpdDec = 0;
  float CritChanceInc = 0;
  float CritChanceDec = 0;
  float CritChance2Inc = 0;
  float CritChance2Dec = 0;
  float CritDmgInc = 0;
  float CritDmgDec = 0;
  float CritDmg2Inc = 0;
  float CritDmg2Dec = 0;
  float CoolTimeAdd = 0;
  float CoolTimeInc = 0;
  float CoolTimeDec = 0;
  int32_t PenCount = 0;
  int32_t PenCountInc = 0;
  int32_t PenCountDec = 0;
  int32_t lv = 0;
  int32_t enchantLv = 0;
  const HeroChart* chart = nullptr;  // the row of the record's grade, owned by the table registry
  HeroData* data = nullptr;          // not owned

  // The table row of a hero id and grade: the last matching row, or null (logged).
  static const HeroChart* FindChart(const std::string& id, int32_t grade);

  // Takes the row of the record's grade, resets every modifier and computes the stats.
  void InitData(HeroData* record, int32_t level);
  // Recomputes from the row, the levels and the modifiers, and shows the attack on the slot.
  void CalcStat();
  void ChangeEnchantLv(int32_t n);
  void ChangeLv(int32_t n);
  // The row, or an empty one for a hero without a row.
  const HeroChart& Row() const;
};
