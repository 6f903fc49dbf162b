/*
 * Describes the columns of a visual effect row and the ranges of its placement values. Spawn
 * offsets and the angle may be negative, so their bounds are symmetric around 0, while Size starts
 * at 0. PoolCount has no bounds here.
 */
#include "data/tables/FxChart.h"

#include "data/tables/TableLimits.h"

const CsvColumns<FxChart>& FxChart::Columns() {
  static const CsvColumns<FxChart> columns{
      "FxChart",
      {
          CSV_COLUMN(FxChart, Id),
          CSV_COLUMN(FxChart, FxResource),
          CSV_COLUMN_IN(FxChart, Size, 0, table_limits::kLength),
          CSV_COLUMN(FxChart, SpawnAnchor),
          CSV_COLUMN_IN(FxChart, SpawnPosX, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(FxChart, SpawnPosY, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(FxChart, SpawnAngle, -table_limits::kAngle, table_limits::kAngle),
          CSV_COLUMN(FxChart, Binding),
          CSV_COLUMN(FxChart, SoundResource),
          CSV_COLUMN(FxChart, PoolCount),
      }};
  return columns;
}
