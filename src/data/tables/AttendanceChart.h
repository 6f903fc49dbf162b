#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// The reward of one day of the 15-day attendance round.
class AttendanceChart {
 public:
  std::string No;
  ::RewardType RewardType{};
  double Amount = 0;

  // The amount shown and paid at an attendance level: 10 % more per completed round, at most four
  // times the base, rounded half to even.
  double GetAmount(int32_t checkLv) const;

  static const CsvColumns<AttendanceChart>& Columns();
};
