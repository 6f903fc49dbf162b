#include "data/tables/ProjectileChart.h"

const CsvColumns<ProjectileChart>& ProjectileChart::Columns() {
  static const CsvColumns<ProjectileChart> columns{
      "ProjectileChart",
      {
          CSV_COLUMN(ProjectileChart, Id),
          CSV_COLUMN(ProjectileChart, OnlyHitTarget),
          CSV_COLUMN(ProjectileChart, MoveType),
          CSV_COLUMN(ProjectileChart, PenCount),
          CSV_COLUMN(ProjectileChart, Bounce),
          CSV_COLUMN(ProjectileChart, PosX),
          CSV_COLUMN(ProjectileChart, Angle),
          CSV_COLUMN(ProjectileChart, Speed),
          CSV_COLUMN(ProjectileChart, BPos1),
          CSV_COLUMN(ProjectileChart, BPos1R),
          CSV_COLUMN(ProjectileChart, BPos2),
          CSV_COLUMN(ProjectileChart, BPos2R),
          CSV_COLUMN(ProjectileChart, Lifetime),
          CSV_COLUMN(ProjectileChart, Model),
          CSV_COLUMN(ProjectileChart, BeginSfx),
          CSV_COLUMN(ProjectileChart, BeginFx),
          CSV_COLUMN(ProjectileChart, HitDestroyFx),
          CSV_COLUMN(ProjectileChart, DestroyFx),
          CSV_COLUMN(ProjectileChart, HitDestroyResult),
          CSV_COLUMN(ProjectileChart, DestroyResult),
          CSV_COLUMN(ProjectileChart, PoolingCount),
      }};
  return columns;
}
