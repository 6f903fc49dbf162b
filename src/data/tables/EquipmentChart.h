#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A weapon or accessory of the equipment gacha at one grade and level (level 1 is the highest of a grade).
class EquipmentChart {
 public:
  std::string Id;
  std::string Name;
  ::EquipmentType Type{};
  std::string Icon;
  int32_t Grade = 0;
  int32_t Level = 0;
  std::string EquipEffect;
  std::string EquipEffectDesc;
  std::string CollectionEffect;
  std::string CollectionEffectDesc;
  double EnchantCost = 0;
  float CostIncRate = 0;

  static const CsvColumns<EquipmentChart>& Columns();
};
