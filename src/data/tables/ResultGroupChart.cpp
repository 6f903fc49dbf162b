/*
 * Describes the columns of a result group step. RnageSize is a list bounded from 0 to kLength, and
 * DelayTime a single number from 0 to kSeconds. Prob and TargetCount carry no range, and the hit
 * result and projectile are both held as text.
 */
#include "data/tables/ResultGroupChart.h"

#include "data/tables/TableLimits.h"

const CsvColumns<ResultGroupChart>& ResultGroupChart::Columns() {
  static const CsvColumns<ResultGroupChart> columns{
      "ResultGroupChart",
      {
          CSV_COLUMN(ResultGroupChart, Id),
          CSV_COLUMN(ResultGroupChart, Prob),
          CSV_COLUMN(ResultGroupChart, TargetType),
          CSV_COLUMN(ResultGroupChart, TargetDetail),
          CSV_COLUMN(ResultGroupChart, TargetCount),
          CSV_COLUMN(ResultGroupChart, AddDelayTarget),
          CSV_COLUMN(ResultGroupChart, RangeType),
          CSV_COLUMN_IN(ResultGroupChart, RnageSize, 0, table_limits::kLength),
          CSV_COLUMN_IN(ResultGroupChart, DelayTime, 0, table_limits::kSeconds),
          CSV_COLUMN(ResultGroupChart, DelayBeginFx),
          CSV_COLUMN(ResultGroupChart, Hitresult),
          CSV_COLUMN(ResultGroupChart, Projectile),
      }};
  return columns;
}
