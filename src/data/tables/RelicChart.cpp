/*
 * Describes the columns of relics and castles and computes the price of their next level from the
 * row's cost fields.
 */
#include "data/tables/RelicChart.h"

#include <cmath>

const CsvColumns<RelicChart>& RelicChart::Columns() {
  static const CsvColumns<RelicChart> columns{
      "RelicChart",
      {
          CSV_COLUMN(RelicChart, Id),
          CSV_COLUMN(RelicChart, Name),
          CSV_COLUMN(RelicChart, Desc),
          CSV_COLUMN(RelicChart, Type),
          CSV_COLUMN(RelicChart, Icon),
          CSV_COLUMN(RelicChart, MaxLv),
          CSV_COLUMN(RelicChart, Effect),
          CSV_COLUMN(RelicChart, PriceCostType),
          CSV_COLUMN(RelicChart, Price),
          CSV_COLUMN(RelicChart, LvUpCostType),
          CSV_COLUMN(RelicChart, LvUpCost),
          CSV_COLUMN(RelicChart, LvUpCostIncValue),
          CSV_COLUMN(RelicChart, LvUpCostIncRate),
      }};
  return columns;
}

double RelicChart::GetLvUpCost(int32_t lv) const {
  // With LvUpCost 100, LvUpCostIncValue 10 and a rate of 1.5, level 3 costs (100 + 20) × (2.25 +
  // 1) = 390. At level 1 the power is 1, so m is 2; a rate of exactly 1 gives m = 1.
  const float m = LvUpCostIncRate > 1 ? std::pow(LvUpCostIncRate, static_cast<float>(lv - 1)) + 1.0f : 1.0f;
  return (LvUpCost + LvUpCostIncValue * (lv - 1)) * static_cast<double>(m);
}
