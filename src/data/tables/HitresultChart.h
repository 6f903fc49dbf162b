#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// One effect that lands on a unit (damage, buff, debuff, push, stun, summon), after its own chance roll.
class HitresultChart {
 public:
  std::string Id;
  float Prob = 0;
  ::HitType Type{};
  std::string HitFx;
  std::string DurationFx;
  ::FactorOwner FactorOwner{};
  ::StatType FactorType{};
  ::StatType StatType{};
  float Value = 0;
  float ValuePercent = 0;
  float DurationTime = 0;
  float StiffTime = 0;
  std::vector<std::string> SummonIds;
  ::SummonPosType SummonPosType{};
  std::vector<float> SummonPosX;
  std::vector<float> SummonPosY;

  static const CsvColumns<HitresultChart>& Columns();
};
