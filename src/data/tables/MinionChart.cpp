/*
 * Describes the columns of a summoned minion and the ranges of its size, reach, speeds and
 * position lists. MoveSpd and Spd are different columns that share the limit kSpeed.
 */
#include "data/tables/MinionChart.h"

#include "data/tables/TableLimits.h"

// BPos1, BPos1R, BPos2 and BPos2R are lists of floats, yet they pass the same kind of bounds as a
// single number. Their range includes negative values; Size and Range start at 0.
const CsvColumns<MinionChart>& MinionChart::Columns() {
  static const CsvColumns<MinionChart> columns{
      "MinionChart",
      {
          CSV_COLUMN(MinionChart, Id),
          CSV_COLUMN(MinionChart, Model),
          CSV_COLUMN_IN(MinionChart, Size, 0, table_limits::kLength),
          CSV_COLUMN(MinionChart, MoveType),
          CSV_COLUMN_IN(MinionChart, MoveSpd, 0, table_limits::kSpeed),
          CSV_COLUMN_IN(MinionChart, BPos1, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(MinionChart, BPos1R, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(MinionChart, BPos2, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(MinionChart, BPos2R, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(MinionChart, Range, 0, table_limits::kLength),
          CSV_COLUMN(MinionChart, AtkP),
          CSV_COLUMN_IN(MinionChart, Spd, 0, table_limits::kSpeed),
          CSV_COLUMN(MinionChart, PenCount),
          CSV_COLUMN(MinionChart, Attr),
          CSV_COLUMN(MinionChart, Hitresult),
          CSV_COLUMN(MinionChart, Projectile),
      }};
  return columns;
}
