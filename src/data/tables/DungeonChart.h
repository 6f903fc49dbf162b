#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A floor of the dungeon mode with its boss and reward. The key is the floor number as text.
class DungeonChart {
 public:
  std::string Id;
  std::string Name;
  std::string AppearEnemy;
  ::Attr Attr{};
  double Hp = 0;
  double RewardSoulStone = 0;
  double RewardEnchantStone = 0;

  // A won floor's payout of a reward: reward × (1 + 0.5 × secondsLeft / 30), rounded half to even;
  // secondsLeft is the whole seconds left of the 30 s fight.
  static double GetWinReward(double reward, int32_t secondsLeft);

  static const CsvColumns<DungeonChart>& Columns();
};
