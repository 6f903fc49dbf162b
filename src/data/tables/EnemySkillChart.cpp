/*
 * Describes the columns of an enemy skill row, pairing the table name with one entry per data
 * member of EnemySkillChart. Target range and both frame columns carry bounds starting at 0, while
 * the condition value, target count and text parameters carry none.
 */
#include "data/tables/EnemySkillChart.h"

#include "data/tables/TableLimits.h"

// A record's HitType starts as Summon, the member with value 0; UseConType and Target start as
// None.
const CsvColumns<EnemySkillChart>& EnemySkillChart::Columns() {
  static const CsvColumns<EnemySkillChart> columns{
      "EnemySkillChart",
      {
          CSV_COLUMN(EnemySkillChart, Id),
          CSV_COLUMN(EnemySkillChart, UseConType),
          CSV_COLUMN(EnemySkillChart, UseConValue),
          CSV_COLUMN(EnemySkillChart, Target),
          CSV_COLUMN_IN(EnemySkillChart, TargetRange, 0, table_limits::kLength),
          CSV_COLUMN(EnemySkillChart, TargetCount),
          CSV_COLUMN(EnemySkillChart, BeginFx),
          CSV_COLUMN_IN(EnemySkillChart, TotalFrame, 0, table_limits::kFrames),
          CSV_COLUMN_IN(EnemySkillChart, FireFrame, 0, table_limits::kFrames),
          CSV_COLUMN(EnemySkillChart, HitFx),
          CSV_COLUMN(EnemySkillChart, HitType),
          CSV_COLUMN(EnemySkillChart, Param1),
          CSV_COLUMN(EnemySkillChart, Param2),
          CSV_COLUMN(EnemySkillChart, Param3),
          CSV_COLUMN(EnemySkillChart, DurationFx),
      }};
  return columns;
}
