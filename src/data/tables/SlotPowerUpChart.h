#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// One candidate attack upgrade offered to a wall slot at a power-up level; only the first row of a level gives the
// price.
class SlotPowerUpChart {
 public:
  int32_t Lv = 0;
  ::AtkUpgradeType Type{};
  int32_t Prob = 0;
  ::CostType CostType{};
  double Cost = 0;

  static const CsvColumns<SlotPowerUpChart>& Columns();
};
