/*
 * Fills a buff from a row it only points to, so the row must outlive it.
 */
#include "battle/skills/BuffData.h"

#include "data/tables/HitresultChart.h"

void BuffData::SetData(const HitresultChart& row) {
  Data = &row;
  DurationTime = row.DurationTime <= 0 ? 99999.0f : row.DurationTime;
}
