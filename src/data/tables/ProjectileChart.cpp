/*
 * Describes the columns of a projectile row: its flight, its looks and what follows when it ends.
 * Start offset, angle and the four position lists may be negative, whereas Speed and Lifetime
 * start at 0.
 */
#include "data/tables/ProjectileChart.h"

#include "data/tables/TableLimits.h"

// The end of a projectile has two sets of text columns, HitDestroyFx with HitDestroyResult and
// DestroyFx with DestroyResult. All four are strings, so mixing them up would not be caught by the
// compiler. PenCount, Bounce and PoolingCount carry no range.
const CsvColumns<ProjectileChart>& ProjectileChart::Columns() {
  static const CsvColumns<ProjectileChart> columns{
      "ProjectileChart",
      {
          CSV_COLUMN(ProjectileChart, Id),
          CSV_COLUMN(ProjectileChart, OnlyHitTarget),
          CSV_COLUMN(ProjectileChart, MoveType),
          CSV_COLUMN(ProjectileChart, PenCount),
          CSV_COLUMN(ProjectileChart, Bounce),
          CSV_COLUMN_IN(ProjectileChart, PosX, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(ProjectileChart, Angle, -table_limits::kAngle, table_limits::kAngle),
          CSV_COLUMN_IN(ProjectileChart, Speed, 0, table_limits::kSpeed),
          CSV_COLUMN_IN(ProjectileChart, BPos1, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(ProjectileChart, BPos1R, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(ProjectileChart, BPos2, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(ProjectileChart, BPos2R, -table_limits::kLength, table_limits::kLength),
          CSV_COLUMN_IN(ProjectileChart, Lifetime, 0, table_limits::kSeconds),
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
