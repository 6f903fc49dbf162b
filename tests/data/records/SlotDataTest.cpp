/*
 * Checks how a slot spends gold to level up and how it handles stacked power-ups and their
 * lotteried upgrade choices. The gold test goes through the installed hub, while the power-up test
 * works on slots of its own.
 */
#include "RecordFixture.h"
#include "data/constants/ConstantData.h"

TEST_F(RecordTest, SlotLevelUpWithExactlyEnoughGold) {
  hub.player.Load();
  SlotData& slot = *hub.player.Slots[0];
  const double cost = ConstantData::GetLvUpCost(1);
  // One below the cost must refuse and change nothing. Exactly the cost must succeed, leave 0 gold
  // and send a single event.
  hub.player.Gold = cost - 1;
  EXPECT_FALSE(slot.LevelUp());
  EXPECT_EQ(slot.Lv, 1);
  hub.player.Gold = cost;
  EXPECT_TRUE(slot.LevelUp());
  EXPECT_EQ(slot.Lv, 2);
  EXPECT_EQ(hub.player.Gold, 0);
  EXPECT_EQ(hub.goldEvents, (std::vector<double>{-cost}));
}

TEST_F(RecordTest, PowerUpStacksAndCounters) {
  SlotData slot;
  slot.Init(1);
  slot.IncUpgradeStack(25);
  // A level already stacked is not added twice.
  slot.IncUpgradeStack(25);
  EXPECT_EQ(slot.PowerUpStackDatas, (std::vector<int32_t>{25}));
  slot.PowerUpStackDatas = {5, 25};
  slot.PowerUp(0, AtkUpgradeType::Piercing);
  EXPECT_EQ(slot.PowerUpStackDatas, (std::vector<int32_t>{25}));
  EXPECT_EQ(slot.AtkData.Piercing, 2);
  slot.PowerUp(1, AtkUpgradeType::Front);
  EXPECT_EQ(slot.AtkData.Front, 1);
  slot.PowerUp(2, static_cast<AtkUpgradeType>(42));  // outside the enumeration: no counter
  EXPECT_EQ(slot.Power, 3);
  EXPECT_TRUE(slot.PowerUpStackDatas.empty());
  slot.SetLotteriedUpgradeBars(2, {AtkUpgradeType::Boom});
  // A second draw for the same level replaces the first instead of adding another.
  slot.SetLotteriedUpgradeBars(2, {AtkUpgradeType::Size});
  EXPECT_EQ(slot.PowerUpListLvs, (std::vector<int32_t>{2}));
  EXPECT_EQ(slot.PowerUpLists, (std::vector<AtkUpgradeType>{AtkUpgradeType::Size}));

  SlotData read;
  read.ReadJson(nlohmann::json{{"No", 3}});
  EXPECT_EQ(read.AtkData, AttackData{});
}
