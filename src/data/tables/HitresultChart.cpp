/*
 * Describes the columns of a hit result row and the ranges of its times and summon positions. Both
 * times run from 0 to kSeconds, while summon offsets may be negative.
 */
#include "data/tables/HitresultChart.h"

#include "data/tables/TableLimits.h"

// FactorType and StatType are two columns of the same enum, StatType, so swapping them would still
// compile. SummonPosX and SummonPosY are separate lists; nothing here ties their lengths together.
const CsvColumns<HitresultChart>& HitresultChart::Columns() {
  static const CsvColumns<HitresultChart> columns{
      "HitresultChart",
      {
          CSV_COLUMN(HitresultChart, Id),
          CSV_COLUMN(HitresultChart, Prob),
          CSV_COLUMN(HitresultChart, Type),
          CSV_COLUMN(HitresultChart, HitFx),
          CSV_COLUMN(HitresultChart, DurationFx),
          CSV_COLUMN(HitresultChart, FactorOwner),
          CSV_COLUMN(HitresultChart, FactorType),
          CSV_COLUMN(HitresultChart, StatType),
          CSV_COLUMN(HitresultChart, Value),
          CSV_COLUMN(HitresultChart, ValuePercent),
          CSV_COLUMN_IN(HitresultChart, DurationTime, 0, table_limits::kSeconds),
          CSV_COLUMN_IN(HitresultChart, StiffTime, 0, table_limits::kSeconds),
          CSV_COLUMN(HitresultChart, SummonIds),
          CSV_COLUMN(HitresultChart, SummonPosType),
          CSV_COLUMN_IN(HitresultChart, SummonPosX, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(HitresultChart, SummonPosY, -table_limits::kLength, table_limits::kLength),
      }};
  return columns;
}
