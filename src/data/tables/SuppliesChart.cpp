/*
 * Describes the columns of a supply crate row. IconSize is the one bounded column, from 0 to
 * kLength; the integer Prob and the float RewardValue carry no range.
 */
#include "data/tables/SuppliesChart.h"

#include "data/tables/TableLimits.h"

const CsvColumns<SuppliesChart>& SuppliesChart::Columns() {
  static const CsvColumns<SuppliesChart> columns{
      "SuppliesChart",
      {
          CSV_COLUMN(SuppliesChart, Id),
          CSV_COLUMN(SuppliesChart, Icon),
          CSV_COLUMN_IN(SuppliesChart, IconSize, 0, table_limits::kLength),
          CSV_COLUMN(SuppliesChart, Prob),
          CSV_COLUMN(SuppliesChart, ShowAd),
          CSV_COLUMN(SuppliesChart, RewardType),
          CSV_COLUMN(SuppliesChart, RewardValue),
      }};
  return columns;
}
