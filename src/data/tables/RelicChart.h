#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A relic or a castle, bought and levelled for its status effect.
class RelicChart {
 public:
  std::string Id;
  std::string Name;
  std::string Desc;
  ::RelicType Type{};
  std::string Icon;
  int32_t MaxLv = 0;
  std::string Effect;
  ::CostType PriceCostType{};
  double Price = 0;
  ::CostType LvUpCostType{};
  double LvUpCost = 0;
  double LvUpCostIncValue = 0;
  float LvUpCostIncRate = 0;

  // The cost of a level-up at level lv: (LvUpCost + LvUpCostIncValue × (lv − 1)) × m, with
  // m = LvUpCostIncRate^(lv − 1) + 1 in single precision when the rate is above 1, else 1.
  double GetLvUpCost(int32_t lv) const;

  static const CsvColumns<RelicChart>& Columns();
};
