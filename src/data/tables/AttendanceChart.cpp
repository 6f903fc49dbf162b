/*
 * Maps the attendance table's columns and scales a day's reward by attendance level.
 */
#include "data/tables/AttendanceChart.h"

#include <algorithm>
#include <cmath>

const CsvColumns<AttendanceChart>& AttendanceChart::Columns() {
  static const CsvColumns<AttendanceChart> columns{
      "AttendanceChart",
      {
          CSV_COLUMN(AttendanceChart, No),
          CSV_COLUMN(AttendanceChart, RewardType),
          CSV_COLUMN(AttendanceChart, Amount),
      }};
  return columns;
}

double AttendanceChart::GetAmount(int32_t checkLv) const {
  // The bonus stops at 3.0, reached at level 31. Amount 100 gives 120 at level 3.
  const float f = std::min(static_cast<float>(checkLv - 1) * 0.1f, 3.0f);
  return std::nearbyint(Amount + Amount * static_cast<double>(f));
}
