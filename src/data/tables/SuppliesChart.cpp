#include "data/tables/SuppliesChart.h"

const CsvColumns<SuppliesChart>& SuppliesChart::Columns() {
  static const CsvColumns<SuppliesChart> columns{
      "SuppliesChart",
      {
          CSV_COLUMN(SuppliesChart, Id),
          CSV_COLUMN(SuppliesChart, Icon),
          CSV_COLUMN(SuppliesChart, IconSize),
          CSV_COLUMN(SuppliesChart, Prob),
          CSV_COLUMN(SuppliesChart, ShowAd),
          CSV_COLUMN(SuppliesChart, RewardType),
          CSV_COLUMN(SuppliesChart, RewardValue),
      }};
  return columns;
}
