#include "data/tables/EnemyChart.h"

const CsvColumns<EnemyChart>& EnemyChart::Columns() {
  static const CsvColumns<EnemyChart> columns{
      "EnemyChart",
      {
          CSV_COLUMN(EnemyChart, Id),
          CSV_COLUMN(EnemyChart, StrName),
          CSV_COLUMN(EnemyChart, StrDesc),
          CSV_COLUMN(EnemyChart, Model),
          CSV_COLUMN(EnemyChart, Shape),
          CSV_COLUMN(EnemyChart, Attr),
          CSV_COLUMN(EnemyChart, Size),
          CSV_COLUMN(EnemyChart, Weight),
          CSV_COLUMN(EnemyChart, Hp),
          CSV_COLUMN(EnemyChart, Spd),
          CSV_COLUMN(EnemyChart, Def),
          CSV_COLUMN(EnemyChart, Gold),
          CSV_COLUMN(EnemyChart, Skill),
      }};
  return columns;
}
