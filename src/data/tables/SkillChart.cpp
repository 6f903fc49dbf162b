/*
 * Describes the columns of a hero skill and the ranges of its times and frames. CoolTime and
 * CoolDealy are limited in seconds, TotalFrame and FireFrame in frames. FireFrame and ResultGroup
 * are lists, and nothing here compares their lengths.
 */
#include "data/tables/SkillChart.h"

#include "data/tables/TableLimits.h"

const CsvColumns<SkillChart>& SkillChart::Columns() {
  static const CsvColumns<SkillChart> columns{
      "SkillChart",
      {
          CSV_COLUMN(SkillChart, Id),
          CSV_COLUMN(SkillChart, Name),
          CSV_COLUMN(SkillChart, Desc),
          CSV_COLUMN(SkillChart, Type),
          CSV_COLUMN(SkillChart, Grade),
          CSV_COLUMN_IN(SkillChart, CoolTime, 0, table_limits::kSeconds),
          CSV_COLUMN_IN(SkillChart, CoolDealy, 0, table_limits::kSeconds),
          CSV_COLUMN(SkillChart, Anim),
          CSV_COLUMN(SkillChart, CastFx),
          CSV_COLUMN(SkillChart, CastSfx),
          CSV_COLUMN(SkillChart, BeginFx),
          CSV_COLUMN_IN(SkillChart, TotalFrame, 0, table_limits::kFrames),
          CSV_COLUMN_IN(SkillChart, FireFrame, 0, table_limits::kFrames),
          CSV_COLUMN(SkillChart, ResultGroup),
      }};
  return columns;
}
