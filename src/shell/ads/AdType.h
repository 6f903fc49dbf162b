#pragma once
#include <cstdint>

// The purposes of ads. QuestReward2 and QuestRefresh are full-screen ads, the rest rewarded.
enum class AdType : int32_t {
  SuppliesReward = 0,
  QuestReward = 1,
  QuestReward2 = 2,
  QuestRefresh = 3,
  AscensionReward = 4,
  OfflineReward = 5
};
