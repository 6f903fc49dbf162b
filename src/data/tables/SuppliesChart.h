#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A supply crate that flies over the field, drawn by its weight.
class SuppliesChart {
 public:
  std::string Id;
  std::string Icon;
  float IconSize = 0;
  int32_t Prob = 0;
  bool ShowAd = false;
  ::RewardType RewardType{};
  float RewardValue = 0;

  static const CsvColumns<SuppliesChart>& Columns();
};
