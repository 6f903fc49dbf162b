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
  return std::nearbyint(Amount * (1 + std::min((checkLv - 1) * 0.1, 3.0)));
}
