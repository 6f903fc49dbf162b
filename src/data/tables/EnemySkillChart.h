#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// What an enemy does besides walking. Frames are 1/30 s; Param1 to Param3 hold numbers as text where the hit type needs
// them.
class EnemySkillChart {
 public:
  std::string Id;
  ::EnemySkillUseConType UseConType{};
  float UseConValue = 0;
  ::EnemySkillTargetType Target{};
  float TargetRange = 0;
  int32_t TargetCount = 0;
  std::string BeginFx;
  float TotalFrame = 0;
  float FireFrame = 0;
  std::string HitFx;
  ::EnemySkillHitType HitType{};
  std::string Param1;
  std::string Param2;
  std::string Param3;
  std::string DurationFx;

  static const CsvColumns<EnemySkillChart>& Columns();
};
