#include "data/tables/SkillChart.h"

const CsvColumns<SkillChart>& SkillChart::Columns() {
  static const CsvColumns<SkillChart> columns{
      "SkillChart",
      {
          CSV_COLUMN(SkillChart, Id),
          CSV_COLUMN(SkillChart, Name),
          CSV_COLUMN(SkillChart, Desc),
          CSV_COLUMN(SkillChart, Type),
          CSV_COLUMN(SkillChart, Grade),
          CSV_COLUMN(SkillChart, CoolTime),
          CSV_COLUMN(SkillChart, CoolDealy),
          CSV_COLUMN(SkillChart, Anim),
          CSV_COLUMN(SkillChart, CastFx),
          CSV_COLUMN(SkillChart, CastSfx),
          CSV_COLUMN(SkillChart, BeginFx),
          CSV_COLUMN(SkillChart, TotalFrame),
          CSV_COLUMN(SkillChart, FireFrame),
          CSV_COLUMN(SkillChart, ResultGroup),
      }};
  return columns;
}
