/*
 * Describes the columns of a hero row. Spd is the one column with a range, from 0 to kSpeed;
 * attack, cost and pierce count are taken without one.
 */
#include "data/tables/HeroChart.h"

#include "data/tables/TableLimits.h"

// Attr and CostType columns start as None in a fresh record, because both enums give None the
// value 0.
const CsvColumns<HeroChart>& HeroChart::Columns() {
  static const CsvColumns<HeroChart> columns{
      "HeroChart",
      {
          CSV_COLUMN(HeroChart, Id),
          CSV_COLUMN(HeroChart, StrName),
          CSV_COLUMN(HeroChart, StrDesc),
          CSV_COLUMN(HeroChart, Model),
          CSV_COLUMN(HeroChart, Attr),
          CSV_COLUMN(HeroChart, Grade),
          CSV_COLUMN(HeroChart, Atk),
          CSV_COLUMN_IN(HeroChart, Spd, 0, table_limits::kSpeed),
          CSV_COLUMN(HeroChart, PenCount),
          CSV_COLUMN(HeroChart, BasicAtkProjectile),
          CSV_COLUMN(HeroChart, Skill),
          CSV_COLUMN(HeroChart, CostType),
          CSV_COLUMN(HeroChart, Cost),
          CSV_COLUMN(HeroChart, CollectionEffect),
          CSV_COLUMN(HeroChart, CEDesc),
      }};
  return columns;
}
