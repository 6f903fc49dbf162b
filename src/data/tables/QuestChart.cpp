/*
 * Describes the quest columns and works out how long a dispatch lasts from a row's Time and a
 * modifier.
 */
#include "data/tables/QuestChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

const CsvColumns<QuestChart>& QuestChart::Columns() {
  static const CsvColumns<QuestChart> columns{
      "QuestChart",
      {
          CSV_COLUMN(QuestChart, Id),
          CSV_COLUMN(QuestChart, Lv),
          CSV_COLUMN(QuestChart, Name),
          CSV_COLUMN(QuestChart, Time),
          CSV_COLUMN(QuestChart, NeedGrade),
          CSV_COLUMN(QuestChart, NeedGradeCount),
          CSV_COLUMN(QuestChart, NeedAttr),
          CSV_COLUMN(QuestChart, RewardType),
          CSV_COLUMN(QuestChart, RewardValue),
      }};
  return columns;
}

int32_t QuestChart::GetDurationMin(float questTime) const {
  // Time 50 with a modifier of -33 gives -16.5, cut to -16, so the result is 34 minutes.
  const float extra = questTime / 100.0f * static_cast<float>(Time);
  const float limit = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
  // The finite check comes first because clamp would pass a NaN through, and converting that or an
  // oversized float to int32_t is undefined. A non-finite term counts as 0, leaving Time alone.
  return Time + static_cast<int32_t>(std::clamp(std::isfinite(extra) ? extra : 0.0f, -limit, limit));
}
