#include "data/tables/HitresultChart.h"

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
          CSV_COLUMN(HitresultChart, DurationTime),
          CSV_COLUMN(HitresultChart, StiffTime),
          CSV_COLUMN(HitresultChart, SummonIds),
          CSV_COLUMN(HitresultChart, SummonPosType),
          CSV_COLUMN(HitresultChart, SummonPosX),
          CSV_COLUMN(HitresultChart, SummonPosY),
      }};
  return columns;
}
