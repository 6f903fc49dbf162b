/*
 * Maps the dungeon table's columns and works out the payout for a won floor.
 */
#include "data/tables/DungeonChart.h"

#include <cmath>

const CsvColumns<DungeonChart>& DungeonChart::Columns() {
  static const CsvColumns<DungeonChart> columns{
      "DungeonChart",
      {
          CSV_COLUMN(DungeonChart, Id),
          CSV_COLUMN(DungeonChart, Name),
          CSV_COLUMN(DungeonChart, AppearEnemy),
          CSV_COLUMN(DungeonChart, Attr),
          CSV_COLUMN(DungeonChart, Hp),
          CSV_COLUMN(DungeonChart, RewardSoulStone),
          CSV_COLUMN(DungeonChart, RewardEnchantStone),
      }};
  return columns;
}

double DungeonChart::GetWinReward(double reward, int32_t secondsLeft) {
  // The 0.5 comes first so the division is not done in integers: reward 100 with 15 seconds left
  // gives 125.
  return std::nearbyint(reward * (1 + 0.5 * secondsLeft / 30));
}
