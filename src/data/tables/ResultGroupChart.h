#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// One step of a result group: which units it works on and the hit results it delivers, directly or by projectile.
class ResultGroupChart {
 public:
  std::string Id;
  float Prob = 0;
  ::TargetType TargetType{};
  ::TargetDetail TargetDetail{};
  int32_t TargetCount = 0;
  bool AddDelayTarget = false;
  ::RangeType RangeType{};
  std::vector<float> RnageSize;
  float DelayTime = 0;
  std::string DelayBeginFx;
  std::string Hitresult;
  std::string Projectile;

  static const CsvColumns<ResultGroupChart>& Columns();
};
