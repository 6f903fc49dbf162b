#include "data/tables/FxChart.h"

const CsvColumns<FxChart>& FxChart::Columns() {
  static const CsvColumns<FxChart> columns{
      "FxChart",
      {
          CSV_COLUMN(FxChart, Id),
          CSV_COLUMN(FxChart, FxResource),
          CSV_COLUMN(FxChart, Size),
          CSV_COLUMN(FxChart, SpawnAnchor),
          CSV_COLUMN(FxChart, SpawnPosX),
          CSV_COLUMN(FxChart, SpawnPosY),
          CSV_COLUMN(FxChart, SpawnAngle),
          CSV_COLUMN(FxChart, Binding),
          CSV_COLUMN(FxChart, SoundResource),
          CSV_COLUMN(FxChart, PoolCount),
      }};
  return columns;
}
