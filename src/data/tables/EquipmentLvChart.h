#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"

// A level of the equipment gacha: the draws needed to leave it and the weights of grades 1 to 5.
class EquipmentLvChart {
 public:
  std::string Lv;
  int32_t NeedCount = 0;
  std::vector<int32_t> Probs;

  static const CsvColumns<EquipmentLvChart>& Columns();
};
