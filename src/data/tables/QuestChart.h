#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A quest for dispatched heroes: its level, length in minutes, requirements and reward.
class QuestChart {
 public:
  std::string Id;
  int32_t Lv = 0;
  std::string Name;
  int32_t Time = 0;
  int32_t NeedGrade = 0;
  int32_t NeedGradeCount = 0;
  std::vector<::Attr> NeedAttr;
  ::RewardType RewardType{};
  float RewardValue = 0;

  // Minutes a dispatch takes with the stat sheet's quest-time modifier (percentage points):
  // Time plus Time × modifier / 100 in single precision, that term cut toward zero.
  int32_t GetDurationMin(float questTime) const;

  static const CsvColumns<QuestChart>& Columns();
};
