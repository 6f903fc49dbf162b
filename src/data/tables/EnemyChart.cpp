/*
 * Ties the enemy table's columns to the fields of a row. Size, Weight and Spd are declared with a
 * range from 0 up to a shared table limit; the other columns carry no range.
 */
#include "data/tables/EnemyChart.h"

#include "data/tables/TableLimits.h"

const CsvColumns<EnemyChart>& EnemyChart::Columns() {
  // Built on the first call and shared by reference afterwards.
  static const CsvColumns<EnemyChart> columns{
      "EnemyChart",
      {
          CSV_COLUMN(EnemyChart, Id),
          CSV_COLUMN(EnemyChart, StrName),
          CSV_COLUMN(EnemyChart, StrDesc),
          CSV_COLUMN(EnemyChart, Model),
          CSV_COLUMN(EnemyChart, Shape),
          CSV_COLUMN(EnemyChart, Attr),
          CSV_COLUMN_IN(EnemyChart, Size, 0, table_limits::kLength),
          CSV_COLUMN_IN(EnemyChart, Weight, 0, table_limits::kMass),
          CSV_COLUMN(EnemyChart, Hp),
          CSV_COLUMN_IN(EnemyChart, Spd, 0, table_limits::kSpeed),
          CSV_COLUMN(EnemyChart, Def),
          CSV_COLUMN(EnemyChart, Gold),
          CSV_COLUMN(EnemyChart, Skill),
      }};
  return columns;
}
