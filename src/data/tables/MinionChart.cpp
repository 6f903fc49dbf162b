#include "data/tables/MinionChart.h"

const CsvColumns<MinionChart>& MinionChart::Columns() {
  static const CsvColumns<MinionChart> columns{
      "MinionChart",
      {
          CSV_COLUMN(MinionChart, Id),
          CSV_COLUMN(MinionChart, Model),
          CSV_COLUMN(MinionChart, Size),
          CSV_COLUMN(MinionChart, MoveType),
          CSV_COLUMN(MinionChart, MoveSpd),
          CSV_COLUMN(MinionChart, BPos1),
          CSV_COLUMN(MinionChart, BPos1R),
          CSV_COLUMN(MinionChart, BPos2),
          CSV_COLUMN(MinionChart, BPos2R),
          CSV_COLUMN(MinionChart, Range),
          CSV_COLUMN(MinionChart, AtkP),
          CSV_COLUMN(MinionChart, Spd),
          CSV_COLUMN(MinionChart, PenCount),
          CSV_COLUMN(MinionChart, Attr),
          CSV_COLUMN(MinionChart, Hitresult),
          CSV_COLUMN(MinionChart, Projectile),
      }};
  return columns;
}
