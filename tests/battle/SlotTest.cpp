/*
 * Checks how a battle slot spends gold on hero levels, queues power-ups and keeps its buttons in
 * step with the purse. The fixture starts the main scene on a planted save and holds the stage
 * loop. A test then sets the gold, calls the slot or the stage, and compares the saved record, the
 * live hero and the slot's widgets. Gold changes go through the stage's gold event, which makes
 * the slots re-evaluate their buttons.
 */
#include "support/BattleTestKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/bars/TopBar.h"

namespace {
// Price of going from level lv to lv + 1; in the fixture table Cost(1) is 15.
double Cost(int lv) { return ConstantData::GetLvUpCost(lv); }
}  // namespace

class SlotTest : public BattleTest {
 protected:
  void SetUp() override {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
  }
  // Slot numbers run from 1 while the list starts at 0, so number 3 reads index 2. A number of 0
  // would wrap to a huge index: pass 1 to 5.
  Slot& SlotNo(int no) { return *Stage().Slots[static_cast<size_t>(no - 1)]; }
  SlotData& Record(int no) { return *Stage().PlayerData.Slots[static_cast<size_t>(no - 1)]; }
  HeroBase* HeroIn(int no) {
    // An entry may be an empty reference, so it is tested before its data is read.
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data->SlotNo == no) return h.Get();
    return nullptr;
  }
  void SetGold(double gold) {
    // Sends the difference through ChangeGold instead of writing the field, so the gold event
    // fires: holding 100, SetGold(15) sends -85.
    Stage().ChangeGold(gold - Stage().PlayerData.Gold);
  }
};

TEST_F(SlotTest, ALevelUpWithExactlyEnoughGoldPaysRaisesTheHeroAndGreysTheButton) {
  SetGold(Cost(1));
  ASSERT_TRUE(SlotNo(3).LvUpBtn->interactable);
  EXPECT_EQ(SlotNo(3).LvUpCostText->text, "15");
  const double atkBefore = HeroIn(3)->Stat.Atk;
  SlotNo(3).LevelUp();
  EXPECT_EQ(Record(3).Lv, 2);
  EXPECT_EQ(Stage().PlayerData.Gold, 0);
  EXPECT_EQ(HeroIn(3)->Stat.lv, 2);
  EXPECT_GT(HeroIn(3)->Stat.Atk, atkBefore);
  EXPECT_EQ(SlotNo(3).LvText->text, "2");
  EXPECT_EQ(SlotNo(3).LvUpCostText->text, "31");  // 15 + 15 x 1.09 rounded half to even
  EXPECT_FALSE(SlotNo(3).LvUpBtn->interactable);
  EXPECT_EQ(SlotNo(3).lvUpBtnMat->GetFloat("_GreyscaleBlend"), 1);
  // Every other slot was re-evaluated by the gold event as well.
  EXPECT_FALSE(SlotNo(1).LvUpBtn->interactable);
  EXPECT_EQ(Record(1).Lv, 1);
}

TEST_F(SlotTest, ALevelUpWithoutTheGoldChangesNothing) {
  SetGold(Cost(1) - 1);
  Record(2).Lv = 2;  // a power-up level of the fixture table is 3: nothing may queue it
  SlotNo(2).LevelUp();
  EXPECT_EQ(Record(2).Lv, 2);
  EXPECT_EQ(Stage().PlayerData.Gold, Cost(1) - 1);
  EXPECT_TRUE(Record(2).PowerUpStackDatas.empty());
  EXPECT_FALSE(SlotNo(2).PowerUpBtn->gameObject()->activeSelf());
}

TEST_F(SlotTest, PowerUpLevelsQueueOnceAndTheButtonStaysUntilTheLastIsUsed) {
  SetGold(1e6);
  for (int i = 0; i < 2; ++i) SlotNo(1).LevelUp();  // level 3: a power-up level
  ASSERT_EQ(Record(1).PowerUpStackDatas, std::vector<int32_t>{3});
  EXPECT_TRUE(SlotNo(1).PowerUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(engine::Tween::IsTweening("SF1"));
  // Level 3 is already queued by the level-up, so queueing it again must leave a single entry.
  Record(1).IncUpgradeStack(3);
  EXPECT_EQ(Record(1).PowerUpStackDatas.size(), 1u);
  for (int i = 0; i < 2; ++i) SlotNo(1).LevelUp();  // level 5: another
  ASSERT_EQ(Record(1).PowerUpStackDatas, (std::vector<int32_t>{3, 5}));
  // PowerUp uses up the queued level in the record and AfterPowerUp then refreshes the button, so
  // they run in this order. With 5 still queued the button stays.
  Record(1).PowerUp(3, AtkUpgradeType::Front);
  SlotNo(1).AfterPowerUp();
  EXPECT_TRUE(SlotNo(1).PowerUpBtn->gameObject()->activeSelf());
  Record(1).PowerUp(5, AtkUpgradeType::Multi);
  SlotNo(1).AfterPowerUp();
  EXPECT_FALSE(SlotNo(1).PowerUpBtn->gameObject()->activeSelf());
  EXPECT_FALSE(engine::Tween::IsTweening("SF1"));
}

TEST_F(SlotTest, GoldChangesElsewhereToggleTheButtonThroughOneSubscriptionPerSlot) {
  SetGold(0);
  EXPECT_FALSE(SlotNo(4).LvUpBtn->interactable);
  Stage().ChangeGold(Cost(1));
  EXPECT_TRUE(SlotNo(4).LvUpBtn->interactable);
  Stage().RestartStage();
  Stage().RestartStage();
  for (int no = 1; no <= 5; ++no) EXPECT_TRUE(Stage().GoldChanged.HasOwner(&SlotNo(no)));
  // Five slots, the top bar and the tutorial: one listener each, however often the stage
  // restarted.
  EXPECT_EQ(Stage().GoldChanged.Count(), 7u);
}

TEST_F(SlotTest, TheLevelUpButtonPaysAndStoresTheRecord) {
  SetGold(Cost(1));
  const int before = store->saveCount();
  SlotNo(5).LvUpBtn->onClick.Invoke();
  EXPECT_EQ(Record(5).Lv, 2);
  EXPECT_GT(store->saveCount(), before);
  const auto slots = StoredPlayer()["Slots"];
  EXPECT_EQ(slots[4]["Lv"].get<int>(), 2);
  EXPECT_EQ(StoredPlayer()["Gold"].get<double>(), 0);
}

TEST_F(SlotTest, EnchantLabelShowsOnlyForEnchantedHeroes) {
  HeroData hero;
  hero.EnchantLv = 0;
  SlotNo(1).SetEnchantLabel(&hero);
  EXPECT_FALSE(SlotNo(1).EnchantLabelObj->activeSelf());
  hero.EnchantLv = 3;
  SlotNo(1).SetEnchantLabel(&hero);
  EXPECT_TRUE(SlotNo(1).EnchantLabelObj->activeSelf());
  EXPECT_EQ(SlotNo(1).EnchantLvText->text, "+3");
}

TEST_F(SlotTest, AutomaticLevelUpRaisesAllFiveSlotsTogetherOrNone) {
  // Five levels at 15 cost 75. With 74 four slots could pay singly, so levels still at 1 show that
  // the purchase is all or nothing.
  const double total = 5 * Cost(1);
  SetGold(total - 1);
  // Switched on twice here and off twice below: repeated calls must leave no second sequence
  // behind that goes on buying.
  Stage().OnAutoLvUp();
  Stage().OnAutoLvUp();
  eng.RunFor(0.1);
  for (int no = 1; no <= 5; ++no) EXPECT_EQ(Record(no).Lv, 1);
  Stage().ChangeGold(1);
  eng.RunFor(1);
  for (int no = 1; no <= 5; ++no) EXPECT_EQ(Record(no).Lv, 2) << no;
  EXPECT_EQ(Stage().PlayerData.Gold, 0);
  Stage().OffAutoLvUp();
  Stage().OffAutoLvUp();
  SetGold(1e9);
  eng.RunFor(2);
  EXPECT_EQ(Record(1).Lv, 2);
}

TEST_F(SlotTest, TheSavedAutomaticLevelUpSwitchIsFollowedWhenTheEffectGrantsIt) {
  Stage().PlayerData.AutoLvUp = true;
  engine::FindObjectOfType<TopBar>()->IsOnAutoLvUp = true;
  SetGold(1e6);
  Stage().RestartStage();
  eng.RunFor(0.1);
  EXPECT_TRUE(Stage().cAutoLvUpSeq.valid());
  EXPECT_GT(Record(1).Lv, 1);
}
